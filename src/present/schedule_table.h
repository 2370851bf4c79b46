// A method's repayment schedule as a figure table: a line per instalment
// with its due date, then the totals.
#pragma once

#include <QDate>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "loan/methods.h"
#include "present/figure_table.h"

namespace vamcalc {

// The sums of a schedule's columns.
struct ScheduleTotals {
  std::int64_t instalments = 0;
  std::int64_t interest = 0;
  std::int64_t principal = 0;
};

class ScheduleTable : public FigureTable {
 public:
  static constexpr std::array<std::u16string_view, 6> kHeadings = {
      u"شماره", u"تاریخ سررسید", u"مبلغ قسط", u"سود", u"اصل", u"مانده"};

  // A table of no lines.
  ScheduleTable() = default;

  // The table of `rows`, each due `number` months after `loanDate`
  // (see DueDate). Never throws but for memory.
  ScheduleTable(std::vector<ScheduleRow> rows, QDate loanDate);

  std::span<const std::u16string_view> Headings() const override {
    return kHeadings;
  }

  const std::vector<ScheduleRow>& Rows() const { return rows_; }
  const ScheduleTotals& Totals() const { return totals_; }
  QDate LoanDate() const { return loanDate_; }

 private:
  std::size_t RowCount() const override { return rows_.size(); }
  std::u16string RowCell(std::size_t row, int column,
                         Figures figures) const override;
  std::u16string TotalsCell(int column, Figures figures) const override;

  std::vector<ScheduleRow> rows_;
  std::vector<std::u16string> dueDates_;  // yyyy/MM/dd, ASCII digits
  QDate loanDate_;
  ScheduleTotals totals_;
};

}  // namespace vamcalc
