/*
 * Works out the due dates and the two sums once, in the constructor, and afterwards turns one cell
 * at a time into text in the digits asked for. Nothing stored depends on Figures, so one table can
 * serve a window and an export alike.
 */
#include "present/late_table.h"

#include <utility>

#include "present/due_dates.h"

namespace vamcalc {

LateTable::LateTable(std::vector<LateInstalment> late, QDate loanDate)
    : late_(std::move(late)) {
  dueDates_.reserve(late_.size());
  for (const LateInstalment& instalment : late_) {
    // One date per instalment, pushed in the order of late_, so that a single row index serves
    // both vectors.
    dueDates_.push_back(
        JalaliText(DueDate(loanDate, instalment.number)).toStdU16String());
    instalments_ += instalment.instalment;
    penalties_ += instalment.penalty;
  }
}

std::u16string LateTable::RowCell(std::size_t at, int column,
                                  Figures figures) const {
  // `at` isn't checked here or for dueDates_, so it must be below RowCount().
  const LateInstalment& late = late_[at];
  switch (column) {
    case 0:
      // Written plain first and only then put into the script, so that an instalment's number is
      // not grouped: 1200 gives "۱۲۰۰", not "۱٬۲۰۰".
      return DigitsIn(FigureText(late.number, Figures::Plain), figures);
    case 1:
      return DigitsIn(dueDates_[at], figures);
    case 2:
      return FigureText(late.instalment, figures);
    case 3:
      return FigureText(late.daysLate, figures);
    default:
      return FigureText(late.penalty, figures);
  }
}

std::u16string LateTable::TotalsCell(int column, Figures figures) const {
  switch (column) {
    case 2:
      return FigureText(instalments_, figures);
    case 4:
      return WideFigureText(penalties_, figures);
    default:
      return {};
  }
}

}  // namespace vamcalc
