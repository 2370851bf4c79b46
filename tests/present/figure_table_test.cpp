#include "present/figure_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/due_dates.h"
#include "present/schedule_table.h"

namespace vamcalc {
namespace {

// Two instalments of a loan of 1000 dated 1403/11/30: a table of two rows
// and the totals.
ScheduleTable SmallTable() {
  return ScheduleTable({{1, 600, 100, 500, 500}, {2, 603, 103, 500, 0}},
                       JalaliCalendar().dateFromParts(1403, 11, 30));
}

TEST(FigureTableTest, TabTextPastesAsATable) {
  EXPECT_EQ(TabText(SmallTable()),
            u"شماره\tتاریخ سررسید\tمبلغ قسط\tسود\tاصل\tمانده\n"
            u"1\t1403/12/30\t600\t100\t500\t500\n"
            u"2\t1404/01/30\t603\t103\t500\t0\n"
            u"جمع\t\t1203\t203\t1000\t\n");
}

// Spreadsheets read the BOM as UTF-8; plain digits, no grouping.
TEST(FigureTableTest, CsvBytes) {
  const std::u8string_view expected =
      u8"\uFEFF"
      u8"شماره,تاریخ سررسید,مبلغ قسط,سود,اصل,مانده\r\n"
      u8"1,1403/12/30,600,100,500,500\r\n"
      u8"2,1404/01/30,603,103,500,0\r\n"
      u8"جمع,,1203,203,1000,\r\n";
  EXPECT_EQ(Csv(SmallTable()),
            std::string(expected.begin(), expected.end()));
}

// What the table is of stands above its headings, in the copy and the CSV
// alike.
TEST(FigureTableTest, HeadFirst) {
  const TableHead head{{u"پیشنهاد 1"}, {u"مبلغ وام", u"1000"}, {}};
  EXPECT_EQ(TabText(SmallTable(), head),
            u"پیشنهاد 1\nمبلغ وام\t1000\n\n" + TabText(SmallTable()));
  const std::u8string_view start =
      u8"\uFEFFپیشنهاد 1\r\nمبلغ وام,1000\r\n\r\nشماره,";
  EXPECT_EQ(Csv(SmallTable(), head).substr(0, start.size()),
            std::string(start.begin(), start.end()));
}

// Printed in the digits picked, the headings and the totals bold.
TEST(FigureTableTest, LinesToPrint) {
  const PrintedLines printed = LinesToPrint(SmallTable(), Figures::Persian);
  using Cells = std::vector<std::u16string>;
  EXPECT_EQ(printed.cells,
            (std::vector<Cells>{
                {u"شماره", u"تاریخ سررسید", u"مبلغ قسط", u"سود", u"اصل",
                 u"مانده"},
                {u"۱", u"۱۴۰۳/۱۲/۳۰", u"۶۰۰", u"۱۰۰", u"۵۰۰", u"۵۰۰"},
                {u"۲", u"۱۴۰۴/۰۱/۳۰", u"۶۰۳", u"۱۰۳", u"۵۰۰", u"۰"},
                {u"جمع", u"", u"۱٬۲۰۳", u"۲۰۳", u"۱٬۰۰۰", u""}}));
  EXPECT_EQ(printed.bold, (std::vector<bool>{true, false, false, true}));
}

// A table of no rows has its headings and nothing else: no totals line.
TEST(FigureTableTest, NoRowsHeadingsOnly) {
  const ScheduleTable empty;
  EXPECT_EQ(TabText(empty), u"شماره\tتاریخ سررسید\tمبلغ قسط\tسود\tاصل\tمانده\n");
  EXPECT_EQ(LinesToPrint(empty, Figures::Latin).cells.size(), 1u);
}

}  // namespace
}  // namespace vamcalc
