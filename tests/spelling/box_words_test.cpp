/*
 * Runs `BoxWords` over box texts and matches each result to one `Outcome`: no value, a value, or
 * one of three exceptions. A single test body checks the kind of result and, where the case gives
 * one, its text. The cases probe the borders between text that is no number, numbers that cannot
 * be spelled and numbers that can.
 */
#include "spelling/box_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "arith/floating_point.h"
#include "spelling/spelling.h"
#include "text/errors.h"

namespace vamcalc {
namespace {

// What a box's text must come to.
enum class Outcome {
  NoNumber,        // the label is cleared
  Words,           // `detail` is the label's text
  ConversionError, // `detail` is the text the error names
  Overflow,        // the floating-point overflow error
  TooManyDigits,   // the spelling's error for a number past the scale words
};

struct BoxCase {
  const char* name;
  std::u16string text;
  char16_t separator;
  Outcome outcome;
  // Only a view, so it must refer to a literal or other storage that outlives the test; `text`
  // owns its characters because some cases build it at run time.
  std::u16string_view detail;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxWordsTest : public testing::TestWithParam<BoxCase> {};

TEST_P(BoxWordsTest, DecidesNumberAndWords) {
  const BoxCase& c = GetParam();
  try {
    const std::optional<std::u16string> words = BoxWords(c.text, c.separator);
    switch (c.outcome) {
      case Outcome::NoNumber:
        EXPECT_EQ(words, std::nullopt);
        break;
      case Outcome::Words:
        // An empty string still counts as a value: "0" must give empty words, not nullopt.
        EXPECT_EQ(words, std::u16string(c.detail));
        break;
      default:
        ADD_FAILURE() << "no error";
    }
  } catch (const ConversionError& e) {
    // A throw where words or no number were expected fails here, as the outcomes differ.
    EXPECT_EQ(c.outcome, Outcome::ConversionError);
    EXPECT_EQ(e.text(), c.detail);
  } catch (const FloatingPointError& e) {
    EXPECT_EQ(c.outcome, Outcome::Overflow);
    EXPECT_EQ(e.kind(), FloatingPointError::Kind::Overflow);
  } catch (const TooManyDigitsError&) {
    EXPECT_EQ(c.outcome, Outcome::TooManyDigits);
  }
}

// 2e308 is a number but exceeds the largest double, about 1.8e308, while 1 with 27 zeros fits a
// double yet has 28 digits, one more than the scale words reach. -1 counts as no number however it
// is written, but -5 reaches the spelling and fails on its sign.
INSTANTIATE_TEST_SUITE_P(
    Box, BoxWordsTest,
    testing::Values(
        BoxCase{"Empty", u"", u'.', Outcome::NoNumber, {}},
        BoxCase{"Blank", u"   ", u'.', Outcome::NoNumber, {}},
        BoxCase{"Letters", u"abc", u'.', Outcome::NoNumber, {}},
        BoxCase{"MinusOne", u"-1", u'.', Outcome::NoNumber, {}},
        BoxCase{"MinusOneWritten", u" -1.0e0 ", u'.', Outcome::NoNumber, {}},
        BoxCase{"BeyondExtendedRange", u"1e4999", u'.', Outcome::NoNumber, {}},
        BoxCase{"ZeroIsANumberWithoutWords", u"0", u'.', Outcome::Words, u""},
        BoxCase{"Digits", u"1234", u'.', Outcome::Words,
                u"یک هزار و دویست و سی و چهار"},
        BoxCase{"SpelledFromItsDigits", u"007", u'.', Outcome::Words, u"هفت"},
        BoxCase{"TrailingZeroGroups", u"105000", u'.', Outcome::Words,
                u"صد و پنج هزار "},
        BoxCase{"LeadingPlus", u"+1000", u'.', Outcome::Words, u"یک هزار "},
        BoxCase{"FractionWithItsSeparator", u"1,5", u',',
                Outcome::ConversionError, u"1,5"},
        BoxCase{"FractionWithAnotherSeparator", u"1,5", u'.',
                Outcome::NoNumber, {}},
        BoxCase{"Fraction", u"1.5", u'.', Outcome::ConversionError, u"1.5"},
        BoxCase{"TrailingSpace", u"12 ", u'.', Outcome::ConversionError,
                u"12 "},
        BoxCase{"Negative", u"-5", u'.', Outcome::ConversionError, u"-"},
        BoxCase{"BeyondDoubleRange", u"2e308", u'.', Outcome::Overflow, {}},
        BoxCase{"BeyondDoubleRangeNotSpelled", u"1" + std::u16string(400, u'0'),
                u'.', Outcome::Overflow, {}},
        BoxCase{"PastTheLastScaleWord", u"1" + std::u16string(27, u'0'),
                u'.', Outcome::TooManyDigits, {}}),
    [](const testing::TestParamInfo<BoxCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace vamcalc
