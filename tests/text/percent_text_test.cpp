/*
 * Exercises the two directions of percent conversion: ReadPercentE4 turns text into an integer in
 * ten-thousandths of a percent, and AsciiPercent turns a scaled integer into text. Two tables of
 * named rows feed parameterised tests that compare each result exactly. Two plain tests cover what
 * rows can't: a whole part too long for 64 bits, and a round trip in which the writer's output
 * goes straight back into the reader.
 */
#include "text/percent_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vamcalc {
namespace {

struct ReadCase {
  const char* name;
  std::u16string text;
  std::u16string separators;
  std::optional<std::int64_t> percentE4;  // nothing: refused
};

// GoogleTest finds this by argument-dependent lookup, so a failing row prints its name instead of
// the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadPercentTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadPercentTest, Reads) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadPercentE4(c.text, c.separators), c.percentE4);
}

// The value is the whole part times 10'000 plus the fraction padded to four places: "18.0525"
// gives 180'000 + 525. A fifth decimal is refused, not rounded. Row names become part of test
// names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPercentTest,
    testing::Values(
        ReadCase{"Whole", u"23", u".", 230'000},
        ReadCase{"FourDecimals", u"18.0525", u".", 180'525},
        ReadCase{"OneDecimal", u"18.5", u".", 185'000},
        ReadCase{"LeadingZeros", u"007.50", u".", 75'000},
        ReadCase{"NothingBeforeSeparator", u".5", u".", 5'000},
        ReadCase{"NothingAfterSeparator", u"5.", u".", 50'000},
        ReadCase{"EitherSeparator", u"3\u066B5", u".\u066B", 35'000},
        ReadCase{"CommaSeparator", u"18,25", u",", 182'500},
        ReadCase{"AnotherSeparator", u"18.5", u",", std::nullopt},
        ReadCase{"Empty", u"", u".", std::nullopt},
        ReadCase{"SeparatorAlone", u".", u".", std::nullopt},
        ReadCase{"FiveDecimals", u"18.00001", u".", std::nullopt},
        ReadCase{"TwoSeparators", u"1.2.3", u".", std::nullopt},
        ReadCase{"Space", u" 5", u".", std::nullopt},
        ReadCase{"Sign", u"-1", u".", std::nullopt},
        ReadCase{"PersianDigit", u"\u06F5", u".", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole part far past 64 bits stays far above every percent admitted.
TEST(ReadPercentTest, LongTextStaysOutOfRange) {
  const std::optional<std::int64_t> read =
      ReadPercentE4(u"99999999999999999999999999.5", u".");
  ASSERT_TRUE(read.has_value());
  // Only a lower bound is checked, a million percent or 10'000'000'000 in this scale, so the
  // reader may hold an overlong number at whatever large value it likes.
  EXPECT_GT(*read, std::int64_t{1'000'000} * 10'000);
}

struct WriteCase {
  const char* name;
  std::int64_t value;
  // The value is scaled by ten to this power: 2550 with 2 decimals is 25.50.
  int decimals;
  // Needed drops trailing zeros, and the separator too when no fraction is left; All keeps every
  // decimal place.
  Places places;
  std::u16string text;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class AsciiPercentTest : public testing::TestWithParam<WriteCase> {};

TEST_P(AsciiPercentTest, Writes) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(AsciiPercent(c.value, c.decimals, c.places), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AsciiPercentTest,
    testing::Values(
        WriteCase{"NeededWhole", 230'000, 4, Places::Needed, u"23"},
        WriteCase{"NeededTrimsZeros", 185'000, 4, Places::Needed, u"18.5"},
        WriteCase{"NeededKeepsInnerZeros", 50'500, 4, Places::Needed,
                  u"5.05"},
        WriteCase{"NeededSmallest", 1, 4, Places::Needed, u"0.0001"},
        WriteCase{"NeededZero", 0, 4, Places::Needed, u"0"},
        WriteCase{"AllPlaces", 2550, 2, Places::All, u"25.50"},
        WriteCase{"AllLeadingZeros", 5, 4, Places::All, u"0.0005"},
        WriteCase{"AllOfNothing", 0, 2, Places::All, u"0.00"},
        WriteCase{"NoDecimals", 42, 0, Places::All, u"42"}),
    [](const auto& info) { return std::string(info.param.name); });

// What is written with its needed places reads back as itself, for every
// percent from 0 to 100.
TEST(AsciiPercentTest, ReadsBackAsItself) {
  for (std::int64_t e4 = 0; e4 <= 1'000'000; ++e4) {
    // ASSERT stops at the first mismatch instead of reporting up to a million of them. The round
    // trip holds only while kPercentDecimals agrees with the four places the reader counts in.
    ASSERT_EQ(
        ReadPercentE4(AsciiPercent(e4, kPercentDecimals, Places::Needed), u"."),
        e4);
  }
}

}  // namespace
}  // namespace vamcalc
