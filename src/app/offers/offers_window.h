// Loan offers side by side: up to four, each worked out as it is typed,
// the cheapest by its effective rate marked and the verdict said in words;
// an offer's monthly cash flows as a table to copy or save.
#pragma once

#include <QDate>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/shared/reports.h"
#include "loan/methods.h"
#include "loan/offers.h"
#include "present/offer_sheet.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace vamcalc {

class ExportBar;
class FigureTableModel;
class HelpWindow;
class OfferColumn;

class OffersWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::size_t kMaxOffers = 4;

  // Builds the window, hidden, with one empty offer of equal instalments,
  // or holding `start`'s amount, count and rate when given; the cash flows
  // are dated from `loanDate`. Errors of its buttons go to `reports`.
  OffersWindow(const std::optional<LoanTerms>& start, QDate loanDate,
               Reports& reports, QWidget* parent = nullptr);
  ~OffersWindow() override;

 private slots:
  void AddOffer();
  void RemoveOffer(OfferColumn* column);
  void Compare();
  void ShowFlows();
  void CopyComparison();
  void ShowHelp();

 private:
  QWidget* BuildFlowsBar();
  void OrderTabs();
  std::vector<SheetOffer> Offers() const;
  // The offer whose flows are shown, as an index into the offers.
  std::size_t PickedOffer() const;
  QByteArray FlowsPdf() const;

  QDate loanDate_;
  Reports& reports_;
  std::vector<OfferColumn*> columns_;
  QHBoxLayout* columnsRow_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* help_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;  // made when first asked for
  QWidget* flowsBar_ = nullptr;
  QLabel* verdict_ = nullptr;
  QComboBox* flowsOffer_ = nullptr;
  FigureTableModel* flows_ = nullptr;
  ExportBar* exports_ = nullptr;
  QTableView* table_ = nullptr;
};

}  // namespace vamcalc
