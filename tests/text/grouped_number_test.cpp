/*
 * Checks that whole numbers are written in groups of three, in Latin or Persian digits, up to the
 * ends of the 64-bit range. A table of values drives GroupedNumber, and separate tests cover
 * ScriptDigits, which swaps digits inside any text, and the two writers for WideMoney.
 */
#include "text/grouped_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "text/number_text.h"

namespace vamcalc {
namespace {

// The expected text is spelled out in full, sign and separators included, so nothing in the test
// repeats the grouping logic.
struct GroupCase {
  const char* name;
  std::int64_t value;
  DigitScript script;
  std::u16string expected;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupedNumberTest : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupedNumberTest, GroupsByThousands) {
  const GroupCase& c = GetParam();
  EXPECT_EQ(GroupedNumber(c.value, c.script), c.expected);
}

// The sign does not count towards a group, so -100 gets no comma. The most negative value has no
// positive counterpart in 64 bits, so a writer that simply negated it would overflow. Persian text
// uses U+066C between groups, and a negative number starts with a left-to-right mark and U+2212 in
// place of the ASCII hyphen.
INSTANTIATE_TEST_SUITE_P(
    Values, GroupedNumberTest,
    testing::Values(
        GroupCase{"Zero", 0, DigitScript::Latin, u"0"},
        GroupCase{"ThreeDigitsNoSeparator", 999, DigitScript::Latin, u"999"},
        GroupCase{"FourDigits", 1000, DigitScript::Latin, u"1,000"},
        GroupCase{"InnerZerosKept", 1000005, DigitScript::Latin, u"1,000,005"},
        GroupCase{"Negative", -1234567, DigitScript::Latin, u"-1,234,567"},
        GroupCase{"NegativeThreeDigits", -100, DigitScript::Latin, u"-100"},
        GroupCase{"Largest", std::numeric_limits<std::int64_t>::max(),
                  DigitScript::Latin, u"9,223,372,036,854,775,807"},
        GroupCase{"MostNegative", std::numeric_limits<std::int64_t>::min(),
                  DigitScript::Latin, u"-9,223,372,036,854,775,808"},
        GroupCase{"PersianZero", 0, DigitScript::Persian, u"\u06F0"},
        GroupCase{"PersianInstalment", 28190471, DigitScript::Persian,
                  u"\u06F2\u06F8\u066C\u06F1\u06F9\u06F0\u066C"
                  u"\u06F4\u06F7\u06F1"},
        GroupCase{"PersianNegative", -1234567, DigitScript::Persian,
                  u"\u200E\u2212\u06F1\u066C\u06F2\u06F3\u06F4\u066C"
                  u"\u06F5\u06F6\u06F7"},
        GroupCase{"PersianEveryDigit", 9876543210, DigitScript::Persian,
                  u"\u06F9\u066C\u06F8\u06F7\u06F6\u066C\u06F5\u06F4\u06F3"
                  u"\u066C\u06F2\u06F1\u06F0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Slashes, letters and spaces pass through, so a whole date or phrase can be given at once.
TEST(ScriptDigitsTest, WritesOnlyTheDigits) {
  EXPECT_EQ(ScriptDigits(u"1403/11/30", DigitScript::Persian),
            u"\u06F1\u06F4\u06F0\u06F3/\u06F1\u06F1/\u06F3\u06F0");
  EXPECT_EQ(ScriptDigits(u"1403/11/30", DigitScript::Latin), u"1403/11/30");
  EXPECT_EQ(ScriptDigits(u"\u0642\u0633\u0637 7", DigitScript::Persian),
            u"\u0642\u0633\u0637 \u06F7");
}

// The widest values have their magnitude too: the most negative 128-bit
// number, -2^127, whole in both writers.
TEST(WideNumberTest, MostNegative) {
  // 2^127 does not fit a signed 128-bit number, so it must not appear on the way. The negation
  // comes first and gives -2^126, and doubling that reaches -2^127 without overflow.
  const WideMoney most = -(static_cast<WideMoney>(1) << 126) * 2;
  EXPECT_EQ(WideNumberText(most),
            u"-170141183460469231731687303715884105728");
  // The 39 digits make thirteen full groups, so no comma may follow the sign.
  EXPECT_EQ(GroupedWideNumber(most, DigitScript::Latin),
            u"-170,141,183,460,469,231,731,687,303,715,884,105,728");
}

}  // namespace
}  // namespace vamcalc
