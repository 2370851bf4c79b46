// Where a running loan stands on a day: the boxes of the question (method,
// instalments paid, the day, the penalty's percent), the figures worked out
// at every key, the late instalments as a table to copy or save, and the
// settlement in words for a cheque.
#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/shared/reports.h"
#include "present/loan_details.h"
#include "present/loan_standing.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace vamcalc {

class ExportBar;
class FigureTableModel;
class LoanDateEdit;

class StandingWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window, hidden, for `details`'s loan made on `loanDate`, by
  // kMethods[`method`] to begin with, the day today (within the loan's
  // days) and the instalments due by then paid. The settlement's words end
  // in `chequeUnit` ("" for none). Errors of its buttons go to `reports`.
  StandingWindow(const LoanDetails& details, std::size_t method,
                 QDate loanDate, const QString& chequeUnit, Reports& reports,
                 QWidget* parent = nullptr);
  ~StandingWindow() override;

  // The word that follows the settlement in words ("" for none).
  void SetChequeUnit(const QString& unit);

 private slots:
  void UseMethod();
  void WorkOut();
  void CopyWords();
  void ShowHelp();

 private:
  // A box with its caption and the line under it that says what is wrong.
  struct Box {
    QWidget* edit;
    QLabel* mistake;
  };

  QWidget* BuildQuestion(QWidget* parent);
  QWidget* BuildFigures(QWidget* parent);
  Box AddBox(QFormLayout* form, QWidget* edit, const QString& caption,
             const QString& tip);
  void ShowSheet();
  QByteArray Pdf() const;

  LoanDetails details_;
  QDate loanDate_;
  QString chequeUnit_;
  Reports& reports_;
  std::optional<LoanStanding> loan_;
  std::optional<StandingSheet> sheet_;
  QComboBox* method_ = nullptr;
  QLineEdit* paid_ = nullptr;
  LoanDateEdit* day_ = nullptr;
  QLineEdit* extra_ = nullptr;
  std::array<Box, 3> boxes_{};  // by StandingBox
  std::vector<QString> captions_;
  std::vector<QLabel*> figures_;
  QLabel* words_ = nullptr;
  FigureTableModel* model_ = nullptr;
  ExportBar* exports_ = nullptr;
};

}  // namespace vamcalc
