// An offer's cash flows as the offers window, the clipboard and the files
// show them: a line per month with its Solar Hijri date, then the totals.
#pragma once

#include <QDate>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "loan/offers.h"
#include "present/figures.h"

namespace vamcalc {

class OfferFlowsTable {
 public:
  static constexpr int kColumns = 5;

  // The column headings, first (rightmost) column first.
  static const std::array<std::u16string_view, kColumns>& Headings();

  // The table of `flows`, month 0 falling on `loanDate` and month k on
  // DueDate(loanDate, k). Never throws but for memory.
  OfferFlowsTable(std::vector<CashFlow> flows, QDate loanDate);

  // The months' lines and the totals line; 0 for no flows.
  int LineCount() const;

  // Whether `line` is the totals line.
  bool IsTotals(int line) const;

  // The text of one cell in `figures`; empty outside the table.
  std::u16string Cell(int line, int column, Figures figures) const;

  // Headings and every line split by tabs, plain figures.
  std::u16string TabText() const;

  // The same as CSV (see CsvOfTabText).
  std::string Csv() const;

 private:
  std::vector<CashFlow> flows_;
  std::vector<std::u16string> dates_;  // yyyy/MM/dd, ASCII digits
  CashFlow totals_{0, 0, 0};
};

}  // namespace vamcalc
