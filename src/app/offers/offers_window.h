// Loan offers side by side: up to four, each worked out as it is typed,
// the cheapest by its effective rate marked and the verdict said in words;
// an offer's monthly cash flows as a table to copy or save.
#pragma once

#include <QDate>
#include <QWidget>
#include <memory>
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

  // Shows the window, brought forward, the flows dated from `loanDate`.
  // Offer 1 takes `start` when no box of any offer holds anything.
  void Open(const std::optional<LoanTerms>& start, QDate loanDate);

 private slots:
  void AddOffer();
  void RemoveOffer(OfferColumn* column);
  // Puts the offer removed last back in its place.
  void UndoRemove();
  // A change after a removal: the removed offer is gone for good.
  void ForgetRemoved();
  void Compare();
  void ShowFlows();
  void CopyComparison();

 private:
  QWidget* BuildFlowsBar();
  void OrderTabs();
  std::vector<SheetOffer> Offers() const;
  // The offer whose flows are shown, as an index into the offers.
  std::size_t PickedOffer() const;
  QByteArray FlowsPdf() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QDate loanDate_;
  Reports& reports_;
  std::vector<OfferColumn*> columns_;
  // The offer removed last, out of the window, while it can still be put
  // back.
  std::unique_ptr<OfferColumn> removed_;
  std::size_t removedAt_ = 0;
  QPushButton* undo_ = nullptr;
  QHBoxLayout* columnsRow_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* copy_ = nullptr;
  QWidget* flowsBar_ = nullptr;
  QLabel* verdict_ = nullptr;
  QComboBox* flowsOffer_ = nullptr;
  FigureTableModel* flows_ = nullptr;
  ExportBar* exports_ = nullptr;
  QTableView* table_ = nullptr;
};

}  // namespace vamcalc
