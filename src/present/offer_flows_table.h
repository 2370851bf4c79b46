// An offer's cash flows as a figure table: a line per month with its Solar
// Hijri date, then the totals.
#pragma once

#include <QDate>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "loan/offers.h"
#include "present/figure_table.h"

namespace vamcalc {

class OfferFlowsTable : public FigureTable {
 public:
  static constexpr std::array<std::u16string_view, 5> kHeadings = {
      u"ماه", u"تاریخ", u"پرداختی", u"دریافتی", u"خالص"};

  // A table of no lines.
  OfferFlowsTable() = default;

  // The table of `flows`, month 0 falling on `loanDate` and month k on
  // DueDate(loanDate, k). Never throws but for memory.
  OfferFlowsTable(std::vector<CashFlow> flows, QDate loanDate);

  std::span<const std::u16string_view> Headings() const override {
    return kHeadings;
  }

 private:
  std::size_t RowCount() const override { return flows_.size(); }
  std::u16string RowCell(std::size_t row, int column,
                         Figures figures) const override;
  std::u16string TotalsCell(int column, Figures figures) const override;

  std::vector<CashFlow> flows_;
  std::vector<std::u16string> dates_;  // yyyy/MM/dd, ASCII digits
  CashFlow totals_{0, 0, 0};
};

}  // namespace vamcalc
