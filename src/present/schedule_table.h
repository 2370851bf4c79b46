// A method's repayment schedule as the table the window, the clipboard and
// the files show: a line per instalment with its due date, then the totals.
// Every cell's text is made here and nowhere else.
#pragma once

#include <QDate>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loan/methods.h"
#include "present/figures.h"

namespace vamcalc {

// The sums of a schedule's columns.
struct ScheduleTotals {
  std::int64_t instalments = 0;
  std::int64_t interest = 0;
  std::int64_t principal = 0;
};

class ScheduleTable {
 public:
  static constexpr int kColumns = 6;

  // The column headings, first (rightmost) column first.
  static const std::array<std::u16string_view, kColumns>& Headings();

  // A table of no lines.
  ScheduleTable() = default;

  // The table of `rows`, each due `number` months after `loanDate`
  // (see DueDate). Never throws but for memory.
  ScheduleTable(std::vector<ScheduleRow> rows, QDate loanDate);

  // The instalments' lines and the totals line; 0 for no rows.
  int LineCount() const;

  // Whether `line` is the totals line.
  bool IsTotals(int line) const;

  // The text of one cell in `figures`; empty outside the table.
  std::u16string Cell(int line, int column, Figures figures) const;

  const std::vector<ScheduleRow>& Rows() const { return rows_; }
  const ScheduleTotals& Totals() const { return totals_; }
  QDate LoanDate() const { return loanDate_; }

  // Headings and every line, cells split by tabs and lines ending in "\n",
  // which spreadsheets paste as a table; plain figures.
  std::u16string TabText() const;

  // The same as CSV in UTF-8 with a byte-order mark (so that spreadsheets
  // read the Persian), lines ending in CRLF. No cell needs quoting.
  std::string Csv() const;

 private:
  std::vector<std::u16string> Line(int line, Figures figures) const;

  std::vector<ScheduleRow> rows_;
  std::vector<std::u16string> dueDates_;  // yyyy/MM/dd, ASCII digits
  QDate loanDate_;
  ScheduleTotals totals_;
};

}  // namespace vamcalc
