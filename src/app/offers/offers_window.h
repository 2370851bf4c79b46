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
#include "present/offer_input.h"
#include "present/offer_sheet.h"

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QHBoxLayout;
class QKeySequence;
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
  // Builds the window, hidden, with one empty offer of equal instalments,
  // or holding `start`'s amount, count and rate when given; the cash flows
  // are dated from `loanDate`. Errors of its buttons go to `reports`.
  OffersWindow(const std::optional<LoanTerms>& start, QDate loanDate,
               Reports& reports, QWidget* parent = nullptr);
  ~OffersWindow() override;

  // Saves the offers as typed in a comparison file at `path`, whole (see
  // SaveWhole), and says so on the status line; a failure, with its
  // reason, also goes to the reports. Returns whether it was saved. The
  // buttons and Ctrl+S ask for the path first.
  bool SaveComparison(const QString& path);

  // Shows the offers of the comparison file at `path` in place of those
  // shown, once the whole file is read; a file refused leaves the offers
  // as they were, and its reason goes to the status line and the reports.
  // Returns whether it was opened.
  bool OpenComparison(const QString& path);

  // Whether the offers changed since they were last saved or opened (or
  // since the window was made).
  bool Unsaved() const;

  // Whether the program may close: when the offers are unsaved, shows the
  // window and asks whether to save them, discard them or stay. True once
  // they are saved or discarded; false for staying or a save not made.
  bool MayClose();

  // Shows the window, brought forward, the flows dated from `loanDate`.
  // Offer 1 takes `start` when no box of any offer holds anything.
  void Open(const std::optional<LoanTerms>& start, QDate loanDate);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  void ShowHelp();

 private:
  // A button of the top bar that `keys` press too.
  QPushButton* AddFileButton(QHBoxLayout* bar, const QString& name,
                             const QString& text, const QString& tip,
                             const QKeySequence& keys);
  QWidget* BuildFlowsBar();
  void OrderTabs();
  // The results table as high as its lines.
  void FitResults();
  // The same line of every offer as high as the highest of them.
  void LevelOffers();
  std::vector<SheetOffer> Offers() const;
  // The offer whose flows are shown, as an index into the offers.
  std::size_t PickedOffer() const;
  QByteArray FlowsPdf() const;
  std::vector<OfferTexts> Texts() const;
  // Asks where to save and saves there; returns whether it was saved.
  bool AskAndSave();
  void AskAndOpen();
  // Tells on the status line and in the reports that `what` failed, and
  // why.
  void TellFailure(const QString& what, const QString& why);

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
  QPushButton* save_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* help_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;  // made when first asked for
  QWidget* flowsBar_ = nullptr;
  FigureTableModel* results_ = nullptr;
  QTableView* resultsTable_ = nullptr;
  QLabel* verdict_ = nullptr;
  QComboBox* flowsOffer_ = nullptr;
  FigureTableModel* flows_ = nullptr;
  ExportBar* exports_ = nullptr;
  QTableView* table_ = nullptr;
  // The offers as last saved or opened; what Unsaved compares with.
  std::vector<OfferTexts> kept_;
  QString path_;  // where they were last saved or opened from
};

}  // namespace vamcalc
