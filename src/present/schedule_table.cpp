/*
 * Prepares the due dates and column sums once, in the constructor; the cell methods then only pick
 * a value by column and format it. dueDates_ runs index for index with rows_.
 */
#include "present/schedule_table.h"

#include <utility>

#include "present/due_dates.h"

namespace vamcalc {

ScheduleTable::ScheduleTable(std::vector<ScheduleRow> rows, QDate loanDate)
    : rows_(std::move(rows)), loanDate_(loanDate) {
  // Each date is worked out once: a view asks for its cells again on every
  // paint.
  dueDates_.reserve(rows_.size());
  // Loops over the member because the parameter `rows` has been moved from.
  for (const ScheduleRow& row : rows_) {
    dueDates_.push_back(JalaliText(DueDate(loanDate_, row.number)).toStdU16String());
    totals_.instalments += row.instalment;
    totals_.interest += row.interest;
    totals_.principal += row.principal;
  }
}

// `at` is not checked and must be below RowCount().
std::u16string ScheduleTable::RowCell(std::size_t at, int column,
                                      Figures figures) const {
  const ScheduleRow& row = rows_[at];
  switch (column) {
    case 0:
      return DigitsIn(FigureText(row.number, Figures::Plain), figures);
    case 1:
      // Stored with ASCII digits and converted on request, so one copy serves every digit style.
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

std::u16string ScheduleTable::TotalsCell(int column, Figures figures) const {
  switch (column) {
    case 2:
      return FigureText(totals_.instalments, figures);
    case 3:
      return FigureText(totals_.interest, figures);
    case 4:
      return FigureText(totals_.principal, figures);
    default:
      // Number, date and remaining balance have no meaningful sum, so their cells stay empty.
      return {};
  }
}

}  // namespace vamcalc
