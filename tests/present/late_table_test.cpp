/*
 * Checks the table of late instalments cell by cell. The table is built from the late instalments
 * and the loan date; it dates each row from the instalment's number and closes with a line of
 * totals.
 */
#include "present/late_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "present/due_dates.h"

namespace vamcalc {
namespace {

using Cells = std::vector<std::u16string>;

Cells Line(const LateTable& table, int line, Figures figures) {
  Cells cells;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    cells.push_back(table.Cell(line, column, figures));
  }
  return cells;
}

// Instalments 11 and 12 of a loan made on 1403/11/30, late on 1404/12/15.
TEST(LateTableTest, LinesAndTotals) {
  // Instalment 11 falls eleven months after 1403/11/30, on 1404/10/30. The totals add the
  // instalments, 2 × 28,190,471 = 56,380,942, and the penalties, 1,007,906 + 335,969 = 1,343,875;
  // the date and the days late stay blank.
  const LateTable table({{11, 28'190'471, 45, 1'007'906},
                         {12, 28'190'471, 15, 335'969}},
                        JalaliCalendar().dateFromParts(1403, 11, 30));
  ASSERT_EQ(table.LineCount(), 3);
  EXPECT_EQ(Line(table, 0, Figures::Persian),
            (Cells{u"۱۱", u"۱۴۰۴/۱۰/۳۰", u"۲۸٬۱۹۰٬۴۷۱", u"۴۵", u"۱٬۰۰۷٬۹۰۶"}));
  EXPECT_EQ(Line(table, 2, Figures::Plain),
            (Cells{u"جمع", u"", u"56380942", u"", u"1343875"}));
  EXPECT_TRUE(table.IsTotals(2));
}

// Penalties past 64 bits are summed and written whole.
TEST(LateTableTest, TotalPenaltyPast64Bits) {
  const std::int64_t most = std::numeric_limits<std::int64_t>::max();
  // Twice the largest signed 64-bit value is 18446744073709551614, so a 64-bit signed sum would
  // overflow.
  const LateTable table({{1, 1, 1, most}, {2, 1, 1, most}},
                        JalaliCalendar().dateFromParts(1403, 1, 1));
  EXPECT_EQ(table.Cell(2, 4, Figures::Plain), u"18446744073709551614");
  EXPECT_EQ(table.Cell(2, 4, Figures::Latin), u"18,446,744,073,709,551,614");
  EXPECT_EQ(table.Cell(2, 4, Figures::Persian),
            u"۱۸٬۴۴۶٬۷۴۴٬۰۷۳٬۷۰۹٬۵۵۱٬۶۱۴");
}

}  // namespace
}  // namespace vamcalc
