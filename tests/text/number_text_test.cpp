/*
 * Checks the readers that turn UTF-16 text into numbers, and the writers for whole numbers and
 * UTF-8. ParseNumberDef reports text it cannot read by returning -1, while StrictToInt throws a
 * ConversionError that carries the text and quotes it in UTF-8. Tables of cases drive both
 * readers, with accepted and refused integers in separate suites; the error message, ToUtf8 and
 * WholeNumberText have plain tests.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "text/errors.h"

namespace vamcalc {
namespace {

// The expected value is a long double, so literals that a double cannot hold exactly need the L
// suffix: 1e500 without it is already out of range for a double where that has 64 bits.
struct ParseCase {
  const char* name;
  std::u16string text;
  char16_t separator;
  long double expected;
};

// Prints the row's name in a failure instead of the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Holds no state; it only ties the table's rows to the test below.
class ParseNumberDefTest : public testing::TestWithParam<ParseCase> {};

// The text "-1" and a text that is no number give the same answer, so the result alone cannot tell
// them apart. The ends of the range differ too: 1e4999 is too large and gives -1, while 1e-4999 is
// too small and gives 0.
TEST_P(ParseNumberDefTest, ReadsTheValue) {
  const ParseCase& c = GetParam();
  // The comparison is exact on purpose: a tolerance would hide an error in the last bit, which the
  // rounding rows are there to find.
  EXPECT_EQ(ParseNumberDef(c.text, c.separator), c.expected);
}

// -1 is the answer for "no number", so those rows expect -1.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberDefTest,
    testing::Values(
        ParseCase{"Empty", u"", u'.', -1},
        ParseCase{"AllBlank", u"   ", u'.', -1},
        ParseCase{"Integer", u"1000000", u'.', 1000000},
        ParseCase{"LeadingZeros", u"007", u'.', 7},
        ParseCase{"SpacesAround", u"  12  ", u'.', 12},
        ParseCase{"TabIsNotBlank", u"\t12", u'.', -1},
        ParseCase{"NoBreakSpaceIsNotBlank", u"12\u00A0", u'.', -1},
        ParseCase{"Plus", u"+5", u'.', 5},
        ParseCase{"Minus", u"-5", u'.', -5},
        ParseCase{"MinusOneItself", u"-1", u'.', -1},
        ParseCase{"SpaceAfterSign", u"- 5", u'.', -1},
        ParseCase{"TwoSigns", u"+-5", u'.', -1},
        ParseCase{"LoneSign", u"+", u'.', -1},
        ParseCase{"SignThenSpace", u"- ", u'.', -1},
        ParseCase{"Fraction", u"1.5", u'.', 1.5L},
        ParseCase{"LoneSeparator", u".", u'.', 0},
        ParseCase{"SignedLoneSeparator", u"-.", u'.', 0},
        ParseCase{"TrailingSeparator", u"5.", u'.', 5},
        ParseCase{"LeadingSeparator", u".5", u'.', 0.5L},
        ParseCase{"TwoSeparators", u"1.2.3", u'.', -1},
        ParseCase{"CommaSeparator", u"1,5", u',', 1.5L},
        ParseCase{"DotWhenCommaIsTheSeparator", u"1.5", u',', -1},
        ParseCase{"CommaWhenDotIsTheSeparator", u"1,5", u'.', -1},
        ParseCase{"ArabicSeparator", u"2\u066B5", u'\u066B', 2.5L},
        ParseCase{"DigitGrouping", u"1,000", u'.', -1},
        ParseCase{"Exponent", u"15e3", u'.', 15000},
        ParseCase{"UpperExponent", u"15E+3", u'.', 15000},
        ParseCase{"NegativeExponent", u"5e-1", u'.', 0.5L},
        ParseCase{"ExponentWithoutDigits", u"1e", u'.', 1},
        ParseCase{"ExponentSignWithoutDigits", u"1e+", u'.', 1},
        ParseCase{"ExponentWithoutMantissa", u"e5", u'.', -1},
        ParseCase{"SignedExponentWithoutMantissa", u"+e", u'.', -1},
        ParseCase{"SeparatorThenExponent", u".e3", u'.', 0},
        ParseCase{"ExponentThenSpaces", u"1e2  ", u'.', 100},
        ParseCase{"SpaceInsideExponent", u"1e 2", u'.', -1},
        ParseCase{"Exponent500IsRead", u"1e500", u'.', 1e500L},
        ParseCase{"ExponentDigitsLeftOver", u"1e5000", u'.', -1},
        ParseCase{"BeyondExtendedRange", u"1e4999", u'.', -1},
        ParseCase{"LargestExtendedExponent", u"1e4932", u'.', 1e4932L},
        ParseCase{"UnderflowIsZero", u"1e-4999", u'.', 0},
        ParseCase{"Denormal", u"1e-4940", u'.', 1e-4940L},
        // Decimal to extended rounding must be correct to the last bit on
        // every C library the program is built with; the compiler reads the
        // literals on the right correctly rounded.
        ParseCase{"TieRoundsToEven", u"18446744073709551617", u'.',
                  18446744073709551616.0L},
        ParseCase{"PastTheTieRoundsUp",
                  u"18446744073709551617.0000000000000000000001", u'.',
                  18446744073709551617.0000000000000000000001L},
        ParseCase{"TieWrittenWithAFraction", u"1844674407370955161.7e1", u'.',
                  18446744073709551616.0L},
        ParseCase{"OneThird", u"0.33333333333333333333333333333333", u'.',
                  0.33333333333333333333333333333333L},
        ParseCase{"SmallestDenormal", u"3.6451995318824746025e-4951", u'.',
                  3.6451995318824746025e-4951L},
        ParseCase{"LargestExtended", u"1.18973149535723176502e+4932", u'.',
                  1.18973149535723176502e+4932L},
        ParseCase{"Infinity", u"INF", u'.', -1},
        ParseCase{"NotANumber", u"NAN", u'.', -1},
        ParseCase{"Hexadecimal", u"0x10", u'.', -1},
        ParseCase{"PersianDigits", u"\u06F1\u06F2", u'.', -1},
        ParseCase{"ArabicIndicDigits", u"\u0661", u'.', -1},
        ParseCase{"FullwidthDigit", u"\uFF11", u'.', -1},
        ParseCase{"TrailingLetter", u"12a", u'.', -1},
        ParseCase{"EmbeddedNul", std::u16string(u"1\0" u"2", 3), u'.', -1}),
    [](const auto& info) { return std::string(info.param.name); });

// These calls leave out the separator and so use its default. Eighteen nines stay below 2^60, so
// they fit a 64-bit mantissa without rounding.
TEST(ParseNumberDefTest, RoundsLongMantissasAtExtendedPrecision) {
  // 2^64 + 1 needs 65 bits; at 64 bits it rounds to 2^64.
  EXPECT_EQ(ParseNumberDef(u"18446744073709551617"), 18446744073709551616.0L);
  // Eighteen digits are exact.
  EXPECT_EQ(ParseNumberDef(u"999999999999999999"), 999999999999999999.0L);
}

// The length of a text must not decide the answer, only its value and its grammar.
TEST(ParseNumberDefTest, ReadsAVeryLongText) {
  // About 1e100000, far above the largest extended value of roughly 1.19e4932.
  std::u16string digits(100000, u'9');
  EXPECT_EQ(ParseNumberDef(digits), -1);  // beyond the extended range
  // By arithmetic this is 0.1, as the hundred thousand zeros nearly cancel the exponent. It is
  // still refused, because the exponent is not read to its end.
  digits = u"0." + std::u16string(100000, u'0') + u"1e100000";
  EXPECT_EQ(ParseNumberDef(digits), -1);  // exponent digits left over
  // Four thousand zeros put the 1 at place 4001 behind the separator, which gives 1e-4001 and lies
  // within the extended range.
  digits = u"0." + std::u16string(4000, u'0') + u"1";
  EXPECT_EQ(ParseNumberDef(digits), 1e-4001L);
}

// Shared by two suites. Only the accepted rows use the expected value; the refused rows fill it
// with 0, and it is not read there.
struct StrictCase {
  const char* name;
  std::u16string text;
  std::int32_t expected;
};

void PrintTo(const StrictCase& c, std::ostream* os) { *os << c.name; }

class StrictToIntTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictToIntTest, Reads) {
  EXPECT_EQ(StrictToInt(GetParam().text), GetParam().expected);
}

// The value is limited, not the length, so many leading zeros are fine. Spaces may come before the
// sign. The smallest value is written as a difference because 2147483648 by itself does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Accepted, StrictToIntTest,
    testing::Values(StrictCase{"Zero", u"0", 0},
                    StrictCase{"LeadingZeros", u"007", 7},
                    StrictCase{"ManyLeadingZeros", u"0000000000000000000001", 1},
                    StrictCase{"Plus", u"+5", 5},
                    StrictCase{"Minus", u"-10", -10},
                    StrictCase{"LeadingSpaces", u"   42", 42},
                    StrictCase{"SpacesThenSign", u"  -3", -3},
                    StrictCase{"Largest", u"2147483647", 2147483647},
                    StrictCase{"Smallest", u"-2147483648", -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own keeps the refused rows away from the Reads test, which would otherwise run
// on them and expect a value.
class StrictToIntRefusalTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictToIntRefusalTest, NamesTheWholeText) {
  const std::u16string& text = GetParam().text;
  // FAIL records the failure and leaves the test, so a text that is accepted by mistake is
  // reported. An exception of another type is not caught here, and GoogleTest reports it as a
  // failure.
  try {
    StrictToInt(text);
    FAIL() << "accepted";
  } catch (const ConversionError& e) {
    // The error must carry the input unchanged: for "12 " the trailing space is part of it.
    EXPECT_EQ(e.text(), text);
    // The right side is a std::string, so the contents are compared and not the pointers.
    EXPECT_EQ(e.what(), "''" + ToUtf8(text) + "'' is not a valid integer value");
  }
}

// Both limits are passed by exactly one, at 2147483648 and -2147483649. A trailing space is
// refused although leading spaces are accepted, and so are digits of other scripts.
INSTANTIATE_TEST_SUITE_P(
    Refused, StrictToIntRefusalTest,
    testing::Values(StrictCase{"Empty", u"", 0},
                    StrictCase{"OnlySpaces", u"   ", 0},
                    StrictCase{"OnlySign", u"+", 0},
                    StrictCase{"SpaceAfterSign", u"- 5", 0},
                    StrictCase{"TrailingSpace", u"12 ", 0},
                    StrictCase{"Fraction", u"1.5", 0},
                    StrictCase{"Letter", u"12a", 0},
                    StrictCase{"TwoSigns", u"--5", 0},
                    StrictCase{"Tab", u"\t5", 0},
                    StrictCase{"Hexadecimal", u"$1F", 0},
                    StrictCase{"PersianDigit", u"\u06F5", 0},
                    StrictCase{"AboveLargest", u"2147483648", 0},
                    StrictCase{"BelowSmallest", u"-2147483649", 0},
                    StrictCase{"FarTooLong", u"99999999999999999999999", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// EXPECT_STREQ compares characters, where EXPECT_EQ on two C strings would compare addresses. An
// empty text leaves the two opening and two closing quotes side by side.
TEST(ConversionErrorTest, MessageQuotesTheTextInUtf8) {
  EXPECT_STREQ(ConversionError(u"1.5").what(),
               "''1.5'' is not a valid integer value");
  EXPECT_STREQ(ConversionError(u"").what(), "'''' is not a valid integer value");
  EXPECT_STREQ(ConversionError(u"\u06F1\U0001F600").what(),
               "''\u06F1\U0001F600'' is not a valid integer value");
}

// A surrogate without its partner has no UTF-8 form, so it becomes U+FFFD and the text around it
// is kept.
TEST(ToUtf8Test, ReplacesLoneSurrogates) {
  EXPECT_EQ(ToUtf8(u"a\xD800"), "a\uFFFD");
  // Built from single units because a hex escape takes as many hex digits as follow, so a "b"
  // behind \xDC00 would be read as part of the number.
  EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDC00), u'b'}), "\uFFFDb");
  // The highest valid pair: both halves contribute 0x3FF, and 0x10000 + (0x3FF << 10) + 0x3FF is
  // 0x10FFFF.
  EXPECT_EQ(ToUtf8(std::u16string{char16_t(0xDBFF), char16_t(0xDFFF)}),
            "\U0010FFFF");
}

// 2147483648 is one above the 32-bit maximum and would show a value cut to 32 bits. The last two
// rows are the ends of the 64-bit range.
TEST(WholeNumberTextTest, WritesDigitsWithSign) {
  const std::pair<std::int64_t, std::u16string> cases[] = {
      {0, u"0"},
      {-5, u"-5"},
      {92083, u"92083"},
      {2147483648LL, u"2147483648"},
      {std::numeric_limits<std::int64_t>::max(), u"9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), u"-9223372036854775808"}};
  for (const auto& [value, text] : cases) {
    // Adds the value to the message, as the loop's rows have no names of their own.
    EXPECT_EQ(WholeNumberText(value), text) << value;
  }
}

}  // namespace
}  // namespace vamcalc
