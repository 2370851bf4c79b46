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

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace vamcalc {

class OfferColumn;
class OfferFlowsModel;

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

  // Saves the cash flows shown as CSV or PDF at `path`, reporting a
  // failure; returns whether it was saved. The buttons ask for the path.
  bool SaveCsv(const QString& path);
  bool SavePdf(const QString& path);

 private slots:
  void AddOffer();
  void RemoveOffer(OfferColumn* column);
  void Compare();
  void ShowFlows();
  void CopyComparison();
  void CopyFlows();
  void AskAndSaveCsv();
  void AskAndSavePdf();

 private:
  QWidget* BuildFlowsBar();
  void OrderTabs();
  std::vector<const OfferResult*> Results() const;
  QString AskPath(const QString& suffix, const QString& filter);

  QDate loanDate_;
  Reports& reports_;
  std::vector<OfferColumn*> columns_;
  QHBoxLayout* columnsRow_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* copy_ = nullptr;
  QWidget* flowsBar_ = nullptr;
  QLabel* verdict_ = nullptr;
  QComboBox* flowsOffer_ = nullptr;
  OfferFlowsModel* flows_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace vamcalc
