/*
 * Pins the exact text that whole figures, percentages and dates take in Persian, Latin and plain
 * digits. The large tables share one pattern: a struct holds a case, a parameterised fixture
 * carries it to the test body, and the instantiation lists the rows, so a further case is one more
 * row. Sums too wide for 64 bits and the bare swapping of digits have tests of their own. No state
 * passes from one test to another.
 */
#include "present/figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vamcalc {
namespace {

// The name becomes the end of the test's name, so it must be unique within its suite and made of
// letters, digits and underscores. The expected text is a view and owns nothing: give it a
// literal, not a temporary string.
struct FigureCase {
  const char* name;
  std::int64_t value;
  Figures figures;
  std::u16string_view expected;
};

class FigureTextTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureTextTest, WritesTheFigure) {
  EXPECT_EQ(FigureText(GetParam().value, GetParam().figures),
            GetParam().expected);
}

// Groups of three are counted from the right: 1105000 splits into 1, 105 and 000. Plain takes no
// separators at any size. The largest value here has 18 digits and still fits a signed 64-bit
// integer.
INSTANTIATE_TEST_SUITE_P(
    Figures, FigureTextTest,
    testing::Values(
        FigureCase{"PersianGrouped", 1105000, Figures::Persian, u"۱٬۱۰۵٬۰۰۰"},
        FigureCase{"LatinGrouped", 1105000, Figures::Latin, u"1,105,000"},
        FigureCase{"PlainUngrouped", 1105000, Figures::Plain, u"1105000"},
        FigureCase{"PersianZero", 0, Figures::Persian, u"۰"},
        FigureCase{"PlainLargest", 100999900000000000, Figures::Plain,
                   u"100999900000000000"},
        FigureCase{"PersianLargest", 100999900000000000, Figures::Persian,
                   u"۱۰۰٬۹۹۹٬۹۰۰٬۰۰۰٬۰۰۰٬۰۰۰"},
        // CLDR's fa: a left-to-right mark and U+2212, so that the sign
        // stays at the left of the digits in a right-to-left line.
        FigureCase{"PersianNegative", -28190471, Figures::Persian,
                   u"\u200E\u2212۲۸٬۱۹۰٬۴۷۱"},
        FigureCase{"LatinNegative", -28190471, Figures::Latin,
                   u"-28,190,471"},
        FigureCase{"PlainNegative", -28190471, Figures::Plain, u"-28190471"}),
    [](const auto& info) { return std::string(info.param.name); });

// Beyond 64 bits the sign is written as FigureText writes it.
TEST(WideFigureTextTest, NegativeBeyondSixtyFourBits) {
  // The cast must come before the multiplication: in 64 bits the product would overflow, which is
  // undefined behaviour. The lowest 64-bit value, -9223372036854775808, times ten gives the twenty
  // digits expected below.
  const WideMoney value =
      static_cast<WideMoney>(std::numeric_limits<std::int64_t>::min()) * 10;
  EXPECT_EQ(WideFigureText(value, Figures::Persian),
            u"\u200E\u2212۹۲٬۲۳۳٬۷۲۰٬۳۶۸٬۵۴۷٬۷۵۸٬۰۸۰");
  EXPECT_EQ(WideFigureText(value, Figures::Latin),
            u"-92,233,720,368,547,758,080");
  EXPECT_EQ(WideFigureText(value, Figures::Plain), u"-92233720368547758080");
}

// The rate is held as a whole number of ten-thousandths of a percent, so 185000 stands for 18.5.
struct PercentCase {
  const char* name;
  std::int64_t percentE4;
  std::u16string_view persian;
  std::u16string_view latin;
};

class PercentTextTest : public testing::TestWithParam<PercentCase> {};

// The rate as read, not as typed: no leading or trailing zeros, the
// Persian decimal separator among Persian digits.
TEST_P(PercentTextTest, WritesTheRate) {
  EXPECT_EQ(PercentText(GetParam().percentE4, Figures::Persian),
            GetParam().persian);
  EXPECT_EQ(PercentText(GetParam().percentE4, Figures::Latin),
            GetParam().latin);
  // Plain is held to the Latin text. Rates here end at 100, so no thousands separator could set
  // the two apart.
  EXPECT_EQ(PercentText(GetParam().percentE4, Figures::Plain),
            GetParam().latin);
}

// 180500 is 18 whole percent and 500 ten-thousandths. The remainder has to be read as 0500 before
// its trailing zeros go, which gives 18.05; without that leading zero it would come out as 18.5.
INSTANTIATE_TEST_SUITE_P(
    Percents, PercentTextTest,
    testing::Values(PercentCase{"Whole", 230000, u"۲۳", u"23"},
                    PercentCase{"Zero", 0, u"۰", u"0"},
                    PercentCase{"Hundred", 1000000, u"۱۰۰", u"100"},
                    PercentCase{"OneDecimal", 185000, u"۱۸٫۵", u"18.5"},
                    PercentCase{"TypedWithZeros", 75000, u"۷٫۵", u"7.5"},
                    PercentCase{"SmallestStep", 1, u"۰٫۰۰۰۱", u"0.0001"},
                    PercentCase{"ZeroInsideFraction", 180500, u"۱۸٫۰۵",
                                u"18.05"},
                    PercentCase{"FourDecimals", 999999, u"۹۹٫۹۹۹۹",
                                u"99.9999"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number of decimals sets the unit of the value: 2559 with 2 is 25.59, and 254500 with 4 is
// 25.4500.
struct FixedPercentCase {
  const char* name;
  std::int64_t value;
  int decimals;
  Figures figures;
  std::u16string_view expected;
};

class FixedPercentTextTest : public testing::TestWithParam<FixedPercentCase> {};

// Rates compared side by side keep every place, zeros included, so that
// their digits line up and "23.00" does not read as rounder than "21.76".
TEST_P(FixedPercentTextTest, KeepsEveryPlace) {
  const FixedPercentCase& c = GetParam();
  EXPECT_EQ(FixedPercentText(c.value, c.decimals, c.figures), c.expected);
}

// 405 leaves a remainder of 5 that must fill two places, hence 4.05 and not 4.5; 7 has no whole
// part and still shows a zero before the point.
INSTANTIATE_TEST_SUITE_P(
    Rates, FixedPercentTextTest,
    testing::Values(
        FixedPercentCase{"Persian", 2559, 2, Figures::Persian, u"۲۵٫۵۹٪"},
        FixedPercentCase{"Latin", 2559, 2, Figures::Latin, u"25.59%"},
        // A spreadsheet reads "25.59%" as the percentage it is.
        FixedPercentCase{"PlainWithSign", 2559, 2, Figures::Plain, u"25.59%"},
        FixedPercentCase{"TrailingZeros", 2300, 2, Figures::Latin, u"23.00%"},
        FixedPercentCase{"LeadingZeroInPlaces", 405, 2, Figures::Latin,
                         u"4.05%"},
        FixedPercentCase{"BelowOne", 7, 2, Figures::Persian, u"۰٫۰۷٪"},
        FixedPercentCase{"FourPlaces", 254500, 4, Figures::Latin,
                         u"25.4500%"},
        FixedPercentCase{"Hundred", 10000, 2, Figures::Persian,
                         u"۱۰۰٫۰۰٪"}),
    [](const auto& info) { return std::string(info.param.name); });

// The slashes come through unchanged in each script, and nothing is grouped, so a date keeps its
// shape.
TEST(DigitsInTest, OnlyDigitsChange) {
  EXPECT_EQ(DigitsIn(u"1403/12/30", Figures::Persian), u"۱۴۰۳/۱۲/۳۰");
  EXPECT_EQ(DigitsIn(u"1403/12/30", Figures::Latin), u"1403/12/30");
  EXPECT_EQ(DigitsIn(u"1403/12/30", Figures::Plain), u"1403/12/30");
}

}  // namespace
}  // namespace vamcalc
