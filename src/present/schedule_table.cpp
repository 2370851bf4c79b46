#include "present/schedule_table.h"

#include <utility>

#include "present/due_dates.h"
#include "present/tab_text.h"

namespace vamcalc {

namespace {

constexpr std::u16string_view kTotalsCaption = u"جمع";

}  // namespace

const std::array<std::u16string_view, ScheduleTable::kColumns>&
ScheduleTable::Headings() {
  static constexpr std::array<std::u16string_view, kColumns> kHeadings = {
      u"شماره", u"تاریخ سررسید", u"مبلغ قسط", u"سود", u"اصل", u"مانده"};
  return kHeadings;
}

ScheduleTable::ScheduleTable(std::vector<ScheduleRow> rows, QDate loanDate)
    : rows_(std::move(rows)), loanDate_(loanDate) {
  // Each date is worked out once: a view asks for its cells again on every
  // paint.
  dueDates_.reserve(rows_.size());
  for (const ScheduleRow& row : rows_) {
    dueDates_.push_back(JalaliText(DueDate(loanDate_, row.number)).toStdU16String());
    totals_.instalments += row.instalment;
    totals_.interest += row.interest;
    totals_.principal += row.principal;
  }
}

int ScheduleTable::LineCount() const {
  return rows_.empty() ? 0 : static_cast<int>(rows_.size()) + 1;
}

bool ScheduleTable::IsTotals(int line) const {
  return !rows_.empty() && line == static_cast<int>(rows_.size());
}

std::u16string ScheduleTable::Cell(int line, int column,
                                   Figures figures) const {
  if (line < 0 || line >= LineCount() || column < 0 || column >= kColumns) {
    return {};
  }
  if (IsTotals(line)) {
    switch (column) {
      case 0:
        return std::u16string(kTotalsCaption);
      case 2:
        return FigureText(totals_.instalments, figures);
      case 3:
        return FigureText(totals_.interest, figures);
      case 4:
        return FigureText(totals_.principal, figures);
      default:
        return {};
    }
  }
  const auto at = static_cast<std::size_t>(line);
  const ScheduleRow& row = rows_[at];
  switch (column) {
    case 0:
      return DigitsIn(FigureText(row.number, Figures::Plain), figures);
    case 1:
      return DigitsIn(dueDates_[at], figures);
    case 2:
      return FigureText(row.instalment, figures);
    case 3:
      return FigureText(row.interest, figures);
    case 4:
      return FigureText(row.principal, figures);
    default:
      return FigureText(row.remaining, figures);
  }
}

std::vector<std::u16string> ScheduleTable::Line(int line,
                                                Figures figures) const {
  std::vector<std::u16string> cells;
  cells.reserve(kColumns);
  for (int column = 0; column < kColumns; ++column) {
    cells.push_back(Cell(line, column, figures));
  }
  return cells;
}

std::u16string ScheduleTable::TabText() const {
  std::u16string text;
  AddTabLine(text, std::vector<std::u16string>(Headings().begin(),
                                               Headings().end()));
  for (int line = 0; line < LineCount(); ++line) {
    AddTabLine(text, Line(line, Figures::Plain));
  }
  return text;
}

std::string ScheduleTable::Csv() const { return CsvOfTabText(TabText()); }

}  // namespace vamcalc
