/*
 * Checks the cells, line count and totals of a schedule table built from two fixed rows. The
 * parameterised cases read one whole line through `Line` and compare it with the expected texts in
 * a chosen figure style. A separate test covers the line count, where the totals line sits and a
 * default-constructed table.
 */
#include "present/schedule_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/due_dates.h"

namespace vamcalc {
namespace {

// Two instalments of a loan of 1000 dated 1403/11/30, the second taking
// the rounding: the first falls on a leap Esfand's 30th, the second in the
// new year.
ScheduleTable SmallTable() {
  // Each row adds up: 600 = 100 + 500, then 603 = 103 + 500, and the last figure runs from 500
  // down to 0.
  return ScheduleTable({{1, 600, 100, 500, 500}, {2, 603, 103, 500, 0}},
                       JalaliCalendar().dateFromParts(1403, 11, 30));
}

std::vector<std::u16string> Line(const ScheduleTable& table, int line,
                                 Figures figures) {
  std::vector<std::u16string> cells;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    cells.push_back(table.Cell(line, column, figures));
  }
  return cells;
}

using Cells = std::vector<std::u16string>;

struct LineCase {
  const char* name;
  int line;
  Figures figures;
  Cells expected;
};

class ScheduleLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ScheduleLineTest, WholeLine) {
  EXPECT_EQ(Line(SmallTable(), GetParam().line, GetParam().figures),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScheduleLineTest,
    testing::Values(
        LineCase{"FirstPersian", 0, Figures::Persian,
                 Cells{u"۱", u"۱۴۰۳/۱۲/۳۰", u"۶۰۰", u"۱۰۰", u"۵۰۰", u"۵۰۰"}},
        LineCase{"SecondLatin", 1, Figures::Latin,
                 Cells{u"2", u"1404/01/30", u"603", u"103", u"500", u"0"}},
        LineCase{"TotalsPersian", 2, Figures::Persian,
                 Cells{u"جمع", u"", u"۱٬۲۰۳", u"۲۰۳", u"۱٬۰۰۰", u""}},
        LineCase{"TotalsLatin", 2, Figures::Latin,
                 Cells{u"جمع", u"", u"1,203", u"203", u"1,000", u""}},
        LineCase{"TotalsPlain", 2, Figures::Plain,
                 Cells{u"جمع", u"", u"1203", u"203", u"1000", u""}},
        LineCase{"PastTheEnd", 3, Figures::Latin,
                 Cells{u"", u"", u"", u"", u"", u""}},
        LineCase{"BeforeTheStart", -1, Figures::Latin,
                 Cells{u"", u"", u"", u"", u"", u""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleTableTest, LinesAndTotals) {
  const ScheduleTable table = SmallTable();
  EXPECT_EQ(table.LineCount(), 3);
  EXPECT_FALSE(table.IsTotals(1));
  EXPECT_TRUE(table.IsTotals(2));
  EXPECT_EQ(table.Totals().instalments, 1203);
  EXPECT_EQ(ScheduleTable().LineCount(), 0);
  EXPECT_FALSE(ScheduleTable().IsTotals(0));
}

}  // namespace
}  // namespace vamcalc
