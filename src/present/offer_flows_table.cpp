#include "present/offer_flows_table.h"

#include <QString>
#include <utility>

#include "present/due_dates.h"
#include "present/tab_text.h"

namespace vamcalc {

const std::array<std::u16string_view, OfferFlowsTable::kColumns>&
OfferFlowsTable::Headings() {
  static constexpr std::array<std::u16string_view, kColumns> kHeadings = {
      u"ماه", u"تاریخ", u"پرداختی", u"دریافتی", u"خالص"};
  return kHeadings;
}

OfferFlowsTable::OfferFlowsTable(std::vector<CashFlow> flows, QDate loanDate)
    : flows_(std::move(flows)) {
  dates_.reserve(flows_.size());
  for (const CashFlow& flow : flows_) {
    // Month 0 is the loan's own day, which DueDate does not count.
    const QDate date =
        flow.month == 0 ? loanDate : DueDate(loanDate, flow.month);
    dates_.push_back(JalaliText(date).toStdU16String());
    totals_.paid += flow.paid;
    totals_.received += flow.received;
  }
}

int OfferFlowsTable::LineCount() const {
  return flows_.empty() ? 0 : static_cast<int>(flows_.size()) + 1;
}

bool OfferFlowsTable::IsTotals(int line) const {
  return !flows_.empty() && line == static_cast<int>(flows_.size());
}

std::u16string OfferFlowsTable::Cell(int line, int column,
                                     Figures figures) const {
  if (line < 0 || line >= LineCount() || column < 0 || column >= kColumns) {
    return {};
  }
  const bool totals = IsTotals(line);
  const auto at = static_cast<std::size_t>(line);
  const CashFlow& flow = totals ? totals_ : flows_[at];
  switch (column) {
    case 0:
      return totals ? std::u16string(u"جمع")
                    : DigitsIn(FigureText(flow.month, Figures::Plain), figures);
    case 1:
      return totals ? std::u16string() : DigitsIn(dates_[at], figures);
    case 2:
      return FigureText(flow.paid, figures);
    case 3:
      return FigureText(flow.received, figures);
    default:
      return FigureText(flow.net(), figures);
  }
}

std::u16string OfferFlowsTable::TabText() const {
  std::u16string text;
  AddTabLine(text, std::vector<std::u16string>(Headings().begin(),
                                               Headings().end()));
  for (int line = 0; line < LineCount(); ++line) {
    std::vector<std::u16string> cells;
    for (int column = 0; column < kColumns; ++column) {
      cells.push_back(Cell(line, column, Figures::Plain));
    }
    AddTabLine(text, cells);
  }
  return text;
}

std::string OfferFlowsTable::Csv() const { return CsvOfTabText(TabText()); }

}  // namespace vamcalc
