// The late instalments of a loan's standing as a figure table: a line per
// instalment with its due date, days late and penalty, then the totals.
#pragma once

#include <QDate>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loan/standing.h"
#include "present/figure_table.h"

namespace vamcalc {

class LateTable : public FigureTable {
 public:
  static constexpr std::array<std::u16string_view, 5> kHeadings = {
      u"شماره", u"تاریخ سررسید", u"مبلغ قسط", u"روز دیرکرد", u"جریمه"};

  // A table of no lines.
  LateTable() = default;

  // The table of `late`, instalment k due on DueDate(loanDate, k).
  // Never throws but for memory.
  LateTable(std::vector<LateInstalment> late, QDate loanDate);

  std::span<const std::u16string_view> Headings() const override {
    return kHeadings;
  }

 private:
  std::size_t RowCount() const override { return late_.size(); }
  std::u16string RowCell(std::size_t row, int column,
                         Figures figures) const override;
  std::u16string TotalsCell(int column, Figures figures) const override;

  std::vector<LateInstalment> late_;
  std::vector<std::u16string> dueDates_;  // yyyy/MM/dd, ASCII digits
  std::int64_t instalments_ = 0;
  WideMoney penalties_ = 0;
};

}  // namespace vamcalc
