/*
 * Works out an offer, lays its monthly flows out as a dated table and checks the cells, then the
 * copied text and the CSV made from the same table. Month 0 is the day of the loan, and a line of
 * totals follows the last month.
 */
#include "present/offer_flows_table.h"

#include <gtest/gtest.h>

#include <QDate>
#include <string>
#include <variant>
#include <vector>

#include "present/due_dates.h"

namespace vamcalc {
namespace {

// A deposit earning 5 %: its interest each month, returned with the last
// instalment; the net flows add up to the cost, paid out.
TEST(OfferFlowsTableTest, MonthsWithDatesAndTotals) {
  // Rates are in ten-thousandths of a percent: 180'000 is 18 %, and 50'000 below is 5 %.
  OfferTerms terms{1'000'000'000, 60, LoanMethod::Annuity, YearlyRate{180'000}};
  terms.deposit = 200'000'000;
  terms.depositRateE4 = 50'000;
  const OfferResult result = std::get<OfferResult>(WorkOutOffer(terms));
  const QDate loanDate = JalaliCalendar().dateFromParts(1403, 11, 30);
  const OfferFlowsTable table(result.flows, loanDate);
  ASSERT_EQ(table.LineCount(), 62);
  const auto line = [&table](int at) {
    std::vector<std::u16string> cells;
    for (int column = 0; column < table.ColumnCount(); ++column) {
      cells.push_back(table.Cell(at, column, Figures::Latin));
    }
    return cells;
  };
  using Cells = std::vector<std::u16string>;
  // The deposit is held back from the loan: 1,000,000,000 - 200,000,000 = 800,000,000.
  EXPECT_EQ(line(0), (Cells{u"0", u"1403/11/30", u"0", u"800,000,000",
                            u"800,000,000"}));
  // A month's interest on the deposit is 200,000,000 × 5 % / 12 = 833,333; less the instalment of
  // 25,393,427 that leaves -24,560,094.
  EXPECT_EQ(line(1), (Cells{u"1", u"1403/12/30", u"25,393,427", u"833,333",
                            u"-24,560,094"}));
  EXPECT_EQ(line(60), (Cells{u"60", u"1408/11/30", u"25,393,470",
                             u"200,833,333", u"175,439,863"}));
  EXPECT_TRUE(table.IsTotals(61));
  EXPECT_EQ(line(61), (Cells{u"جمع", u"", u"1,523,605,663", u"1,049,999,980",
                             u"-473,605,683"}));
  EXPECT_EQ(table.Cell(0, 1, Figures::Persian), u"۱۴۰۳/۱۱/۳۰");
  EXPECT_EQ(table.Cell(62, 0, Figures::Latin), u"");

  const std::u16string tabs = TabText(table);
  // The inner find gives the first line break and the outer one the second, so the cut holds the
  // headings and month 0.
  EXPECT_EQ(tabs.substr(0, tabs.find(u'\n', tabs.find(u'\n') + 1) + 1),
            u"ماه\tتاریخ\tپرداختی\tدریافتی\tخالص\n"
            u"0\t1403/11/30\t0\t800000000\t800000000\n");
  const std::string csv = Csv(table);
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(csv.find("\r\n60,1408/11/30,25393470,200833333,175439863\r\n"),
            std::string::npos);
}

TEST(OfferFlowsTableTest, NoFlowsNoLines) {
  // Without flows even the totals line is gone, but the columns remain.
  const OfferFlowsTable table;
  EXPECT_EQ(table.LineCount(), 0);
  EXPECT_EQ(table.ColumnCount(), 5);
  EXPECT_EQ(table.Cell(0, 0, Figures::Latin), u"");
}

}  // namespace
}  // namespace vamcalc
