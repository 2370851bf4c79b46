// The borrower's whole picture of a loan: the three methods side by side,
// the schedule of the one picked with its due dates, and ways to take it
// away (clipboard, CSV, PDF).
#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/shared/reports.h"
#include "loan/loan.h"
#include "present/figures.h"
#include "present/loan_details.h"
#include "present/schedule_table.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;

namespace vamcalc {

class ExportBar;
class FigureTableModel;
class MethodPanel;
class StandingWindow;

class DetailsWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window, hidden, for the texts the main window calculated
  // with; inputs outside what the methods serve give a window with one line
  // saying which and why. The loan is dated today. Errors of its buttons go
  // to `reports`. Throws what SummarizeLoan throws.
  DetailsWindow(const LoanInputs& inputs, char16_t decimalSeparator,
                Reports& reports, QWidget* parent = nullptr);
  ~DetailsWindow() override;

 signals:
  // The offers command: the offers window is to show, offer 1 holding
  // `start` if nothing is typed in it, its flows dated from `loanDate`.
  void OffersAsked(const std::optional<LoanTerms>& start, QDate loanDate);

 private slots:
  void ShowPickedSchedule();
  void ShowDigits();
  void UseChequeUnit();
  // Asks for the offers window with this loan and its loan date.
  void OpenOffers();
  // Opens the standing window for this loan by the method shown, or brings
  // forward the one already open.
  void OpenStanding();

 private:
  void BuildRejection(const QString& message);
  void BuildDetails();
  QWidget* BuildOptions();
  QWidget* BuildScheduleBar();
  QByteArray SchedulePdfShown() const;

  // The method whose schedule is shown, as an index into kMethods.
  std::size_t PickedMethod() const;
  Figures PickedFigures() const;

  Reports& reports_;
  std::optional<LoanDetails> details_;
  std::vector<MethodPanel*> panels_;
  QLabel* inputs_ = nullptr;
  QDateEdit* loanDate_ = nullptr;
  QCheckBox* latinDigits_ = nullptr;
  QComboBox* chequeUnit_ = nullptr;
  QComboBox* scheduleMethod_ = nullptr;
  std::shared_ptr<const ScheduleTable> schedule_;
  QTableView* table_ = nullptr;
  FigureTableModel* model_ = nullptr;
  ExportBar* exports_ = nullptr;
  QLabel* note_ = nullptr;
  QPointer<StandingWindow> standing_;
};

}  // namespace vamcalc
