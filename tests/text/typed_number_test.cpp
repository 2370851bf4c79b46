/*
 * Checks how a typed whole number is read, by passing each row's text through TypedAscii and its
 * result on to ReadWholeNumber with an upper limit. The two are tested only as a pair, so a row
 * fixes their joint result and not which of them drops outer spaces or converts Persian and
 * Arabic-Indic digits.
 */
#include "text/typed_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vamcalc {
namespace {

struct WholeCase {
  const char* name;
  std::u16string typed;
  // A number above this is not refused but comes back as limit + 1, so a caller can tell "too
  // large" from "not a number". With limit 1200, any larger number reads as 1201.
  std::int64_t limit;
  std::optional<std::int64_t> read;
};

class TypedWholeTest : public testing::TestWithParam<WholeCase> {};

TEST_P(TypedWholeTest, Reads) {
  EXPECT_EQ(ReadWholeNumber(TypedAscii(GetParam().typed), GetParam().limit),
            GetParam().read);
}

// Spaces are accepted around the digits but not between them, and signs, grouping commas and
// fractions are refused, not skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedWholeTest,
    testing::Values(
        WholeCase{"Ascii", u"1200", 1200, 1200},
        WholeCase{"PersianWithSpaces", u"  ۱۲۰۰ ", 1200, 1200},
        WholeCase{"ArabicIndic", u"\u0661\u0662", 1200, 12},
        WholeCase{"LeadingZeros", u"0007", 1200, 7},
        WholeCase{"Zero", u"0", 1200, 0},
        WholeCase{"PastTheLimitHeldJustPast", u"1201", 1200, 1201},
        // Digits enough to overflow 64 bits many times over.
        WholeCase{"LongHeldJustPast",
                  std::u16string(400, u'9'), 100'000'000'000'000'000,
                  100'000'000'000'000'001},
        WholeCase{"Empty", u"", 1200, std::nullopt},
        WholeCase{"SpacesOnly", u"   ", 1200, std::nullopt},
        WholeCase{"InnerSpace", u"1 200", 1200, std::nullopt},
        WholeCase{"Sign", u"-1", 1200, std::nullopt},
        WholeCase{"Grouped", u"1,200", 1200, std::nullopt},
        WholeCase{"Fraction", u"12.5", 1200, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
