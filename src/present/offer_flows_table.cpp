/*
 * Turns a list of cash flows into table cells. The constructor converts the dates and adds up the
 * totals once, and the cell methods then only look up a figure and write it in the digits asked
 * for.
 */
#include "present/offer_flows_table.h"

#include <QString>
#include <utility>

#include "present/due_dates.h"

namespace vamcalc {

OfferFlowsTable::OfferFlowsTable(std::vector<CashFlow> flows, QDate loanDate)
    : flows_(std::move(flows)) {
  dates_.reserve(flows_.size());
  for (const CashFlow& flow : flows_) {
    // Month 0 is the loan's own day, which DueDate does not count.
    const QDate date =
        flow.month == 0 ? loanDate : DueDate(loanDate, flow.month);
    // One date is pushed per flow, in the same order, so dates_[at] belongs to flows_[at]; RowCell
    // indexes both with one number.
    dates_.push_back(JalaliText(date).toStdU16String());
    totals_.paid += flow.paid;
    totals_.received += flow.received;
  }
}

std::u16string OfferFlowsTable::RowCell(std::size_t at, int column,
                                        Figures figures) const {
  const CashFlow& flow = flows_[at];
  switch (column) {
    case 0:
      return DigitsIn(FigureText(flow.month, Figures::Plain), figures);
    case 1:
      return DigitsIn(dates_[at], figures);
    case 2:
      return FigureText(flow.paid, figures);
    case 3:
      return FigureText(flow.received, figures);
    default:
      return FigureText(flow.net(), figures);
  }
}

std::u16string OfferFlowsTable::TotalsCell(int column, Figures figures) const {
  switch (column) {
    case 2:
      return FigureText(totals_.paid, figures);
    case 3:
      return FigureText(totals_.received, figures);
    case 4:
      return FigureText(totals_.net(), figures);
    // Months and dates have no sum, so their cells stay empty in the totals line.
    default:
      return {};
  }
}

}  // namespace vamcalc
