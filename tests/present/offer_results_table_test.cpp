#include "present/offer_results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace vamcalc {
namespace {

WorkedOffer Worked(const OfferTerms& terms) {
  return WorkedOffer{terms, std::get<OfferResult>(WorkOutOffer(terms))};
}

// Three offers, the second cheaper and named, the third held back by its
// count: a line each and no totals, the cheapest marked in words.
TEST(OfferResultsTableTest, ALinePerOfferTheCheapestMarked) {
  const WorkedOffer equal =
      Worked(OfferTerms{1'000'000'000, 60, LoanMethod::Annuity,
                        YearlyRate{230'000}});
  const WorkedOffer quick =
      Worked(OfferTerms{1'000'000'000, 60, LoanMethod::QuickRule,
                        YearlyRate{230'000}});
  const std::vector<SheetOffer> offers = {
      SheetOffer{&equal, OfferField::Amount, u""},
      SheetOffer{&quick, OfferField::Amount, u" بانک ب"},
      SheetOffer{nullptr, OfferField::Count, u""}};
  const std::vector<std::size_t> cheapest = {1};
  const OfferResultsTable table(offers, cheapest);
  ASSERT_EQ(table.LineCount(), 3);
  using Cells = std::vector<std::u16string>;
  const PrintedLines printed = LinesToPrint(table, Figures::Persian);
  EXPECT_EQ(printed.cells,
            (std::vector<Cells>{
                {u"پیشنهاد", u"نرخ مؤثر سالانه", u"هزینهٔ وام", u"قسط نخست",
                 u"دریافتی در آغاز"},
                {u"پیشنهاد ۱", u"۲۵٫۵۹٪", u"۶۹۱٬۴۲۸٬۲۶۱", u"۲۸٬۱۹۰٬۴۷۱",
                 u"۱٬۰۰۰٬۰۰۰٬۰۰۰"},
                {u"بانک ب (ارزان‌ترین)", u"۲۱٫۷۶٪", u"۵۸۴٬۵۸۳٬۳۳۳",
                 u"۲۶٬۴۰۹٬۷۲۲", u"۱٬۰۰۰٬۰۰۰٬۰۰۰"},
                {u"پیشنهاد ۳", u"کامل نیست: تعداد اقساط", u"", u"", u""}}));
  // Only the headings bold: no line is a totals line.
  EXPECT_EQ(printed.bold, (std::vector<bool>{true, false, false, false}));
  // Copied as any figure table is: headings, then the lines.
  EXPECT_EQ(TabText(table),
            u"پیشنهاد\tنرخ مؤثر سالانه\tهزینهٔ وام\tقسط نخست\tدریافتی در آغاز\n"
            u"پیشنهاد 1\t25.59%\t691428261\t28190471\t1000000000\n"
            u"بانک ب (ارزان‌ترین)\t21.76%\t584583333\t26409722\t1000000000\n"
            u"پیشنهاد 3\tکامل نیست: تعداد اقساط\t\t\t\n");
}

struct RateCellCase {
  const char* name;
  OfferTerms terms;
  std::u16string_view effective;
};

void PrintTo(const RateCellCase& c, std::ostream* os) { *os << c.name; }

class OfferResultsRateTest : public testing::TestWithParam<RateCellCase> {};

// An offer without a rate says so in a few words, the whole reason being
// under its boxes; its figures stand.
TEST_P(OfferResultsRateTest, SaysWhyThereIsNoRate) {
  const RateCellCase& c = GetParam();
  const WorkedOffer worked = Worked(c.terms);
  const std::vector<SheetOffer> offers = {
      SheetOffer{&worked, OfferField::Amount, u""}};
  const OfferResultsTable table(offers, {});
  EXPECT_EQ(table.Cell(0, 1, Figures::Latin), c.effective);
  EXPECT_FALSE(table.Cell(0, 2, Figures::Latin).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferResultsRateTest,
    testing::Values(
        RateCellCase{"Shown",
                     OfferTerms{300'000'000, 36, LoanMethod::QuickRule,
                                YearlyRate{40'000}},
                     u"4.00%"},
        RateCellCase{"CostsNothing",
                     OfferTerms{1'000'000'000, 10, LoanMethod::Annuity,
                                QuotedInstalment{1'000'000}},
                     u"هزینه‌ای ندارد"},
        RateCellCase{"AboveHundredPercentAMonth",
                     OfferTerms{1'000, 1, LoanMethod::Annuity,
                                QuotedInstalment{2'001}},
                     u"بدون نرخ مؤثر"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
