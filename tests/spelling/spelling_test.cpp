#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "spelling/spelling.h"
#include "spelling/words.h"
#include "text/errors.h"
#include "words_reader.h"

namespace vamcalc {
namespace {

using testing::ReadPersianNumber;

std::u16string Ascii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string Zeros(std::size_t count) {
  return std::u16string(count, u'0');
}

// Every word of the four tables, slot by slot.
constexpr std::array<std::u16string_view, 20> kOnes = {
    u"",       u"یک",     u"دو",     u"سه",     u"چهار",
    u"پنج",    u"شش",     u"هفت",    u"هشت",    u"نه",
    u"ده",     u"یازده",  u"دوازده", u"سیزده",  u"چهارده",
    u"پانزده", u"شانزده", u"هفده",   u"هجده",   u"نوزده",
};
constexpr std::array<std::u16string_view, 9> kTens = {
    u"",    u"بیست",  u"سی",    u"چهل", u"پنجاه",
    u"شصت", u"هفتاد", u"هشتاد", u"نود",
};
constexpr std::array<std::u16string_view, 9> kHundreds = {
    u"صد",   u"دویست", u"سیصد",  u"چهارصد", u"پانصد",
    u"ششصد", u"هفتصد", u"هشتصد", u"نهصد",
};
// Slots 1-8 at indices 0-7.
constexpr std::array<std::u16string_view, 8> kScales = {
    u"هزار",      u"میلیون",    u"میلیارد",
    u"تیلیارد",   u"بیلیارد",   u"خیلی بزرگ",
    u"چه خبرته؟", u"الاغ مگه خری ؟  هنگ کردم",
};

struct Case {
  std::u16string_view input;
  std::u16string_view expected;
};

// For inputs built at run time.
struct OwnedCase {
  std::u16string input;
  std::u16string_view expected;
};

struct FailureCase {
  std::u16string_view input;
  std::u16string_view offending;  // the text the conversion error names
};

// Expects `spell` to refuse the case's input with the conversion error
// that names the case's offending text.
void ExpectConversionError(std::u16string (*spell)(std::u16string_view),
                           const FailureCase& c) {
  SCOPED_TRACE(ToUtf8(c.input));
  try {
    spell(c.input);
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.text(), c.offending);
  }
}

// ---- The four tables, every slot once ----------------------------------

TEST(SpellingTables, EverySlotHoldsItsWord) {
  ASSERT_EQ(OnesWords.size(), kOnes.size());
  for (std::size_t i = 0; i < kOnes.size(); ++i) {
    EXPECT_EQ(OnesWords[i], kOnes[i]) << "OnesWords slot " << i;
  }
  ASSERT_EQ(TensWords.size(), kTens.size());
  for (std::size_t i = 0; i < kTens.size(); ++i) {
    EXPECT_EQ(TensWords[i], kTens[i]) << "TensWords slot " << i;
  }
  ASSERT_EQ(HundredsWords.size(), kHundreds.size());
  for (std::size_t i = 0; i < kHundreds.size(); ++i) {
    EXPECT_EQ(HundredsWords[i], kHundreds[i]) << "HundredsWords slot " << i;
  }
  ASSERT_EQ(ScaleWords.size(), kScales.size());
  for (std::size_t i = 0; i < kScales.size(); ++i) {
    EXPECT_EQ(ScaleWords[i], kScales[i]) << "ScaleWords slot " << i + 1;
  }
  EXPECT_EQ(WordSeparator, u" \u0648 ");
}

TEST(SpellingTables, PersianLettersNotArabic) {
  // ی is U+06CC and ک is U+06A9; the Arabic ي (U+064A) and ك (U+0643)
  // must not appear.
  auto check = [](std::u16string_view word) {
    EXPECT_EQ(word.find(u'\u064A'), std::u16string_view::npos);
    EXPECT_EQ(word.find(u'\u0643'), std::u16string_view::npos);
  };
  for (auto w : OnesWords) check(w);
  for (auto w : TensWords) check(w);
  for (auto w : HundredsWords) check(w);
  for (auto w : ScaleWords) check(w);
  EXPECT_EQ(OnesWords[1], u"\u06CC\u06A9");
}

TEST(SpellingTables, SpellGroupUsesEverySlot) {
  EXPECT_EQ(SpellGroup(u"0"), u"");
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(SpellGroup(Ascii(std::to_string(i))), kOnes[i]) << i;
  }
  for (int d = 2; d <= 9; ++d) {
    EXPECT_EQ(SpellGroup(Ascii(std::to_string(10 * d))), kTens[d - 1])
        << 10 * d;
  }
  for (int d = 1; d <= 9; ++d) {
    EXPECT_EQ(SpellGroup(Ascii(std::to_string(100 * d))), kHundreds[d - 1])
        << 100 * d;
  }
}

TEST(SpellingTables, SpellNumberUsesEveryScaleWord) {
  for (std::size_t j = 1; j <= kScales.size(); ++j) {
    const std::u16string input = u"1" + Zeros(3 * j);
    std::u16string expected = u"یک ";
    expected += kScales[j - 1];
    expected += u" ";
    EXPECT_EQ(SpellNumber(input), expected) << "slot " << j;
  }
}

// ---- SpellGroup ---------------------------------------------------------

TEST(SpellGroup, Examples) {
  const Case cases[] = {
      {u"7", u"هفت"},
      {u"15", u"پانزده"},
      {u"20", u"بیست"},
      {u"21", u"بیست و یک"},
      {u"100", u"صد"},
      {u"101", u"صد و یک"},
      {u"110", u"صد و ده"},
      {u"115", u"صد و پانزده"},
      {u"120", u"صد و بیست"},
      {u"305", u"سیصد و پنج"},
      {u"999", u"نهصد و نود و نه"},
      {u"0", u""},
      {u"00", u""},
      {u"000", u""},
      {u"-0", u""},
      {u"10", u"ده"},
      {u"19", u"نوزده"},
      {u"90", u"نود"},
      {u"190", u"صد و نود"},
      {u"007", u"هفت"},
      {u"010", u"ده"},
      {u"090", u"نود"},
      {u"+5", u"پنج"},
      {u" 5", u"پنج"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.input));
    EXPECT_EQ(SpellGroup(c.input), c.expected);
  }
}

TEST(SpellGroup, RefusesWithTheConversionError) {
  const FailureCase cases[] = {
      {u"1.5", u"1.5"}, {u"12a", u"12a"}, {u"12 ", u"12 "},
      {u"", u""},       {u"  ", u"  "},   {u"+", u"+"},
      // A negative value fails on its "-".
      {u"-5", u"-"},    {u"-10", u"-"},   {u"-99", u"-"},
  };
  for (const FailureCase& c : cases) ExpectConversionError(SpellGroup, c);
}

// ---- SpellNumber --------------------------------------------------------

TEST(SpellNumber, Examples) {
  constexpr std::u16string_view slot8 = u"صد الاغ مگه خری ؟  هنگ کردم ";
  const std::u16string one27 = u"1" + Zeros(26);
  const OwnedCase cases[] = {
      {u"0", u""},
      {u"999", u"نهصد و نود و نه"},
      {u"1000", u"یک هزار "},
      {u"1001", u"یک هزار و یک"},
      {u"1090", u"یک هزار و نود"},
      {u"1190", u"یک هزار و صد و نود"},
      {u"12345", u"دوازده هزار و سیصد و چهل و پنج"},
      {u"1000000", u"یک میلیون "},
      {u"1000001", u"یک میلیون و یک"},
      {u"1001000", u"یک میلیون و یک هزار "},
      {u"0001", u"یک"},
      {u"0001000", u"یک هزار "},
      {u"01000", u"یک هزار "},
      {u"0000", u""},
      {u"000000", u""},
      {u"123456789012",
       u"صد و بیست و سه میلیارد و چهارصد و پنجاه و شش میلیون و "
       u"هفتصد و هشتاد و نه هزار و دوازده"},
      {u"+1000", u"یک هزار "},
      {u" 1000", u"یک هزار "},
      {one27, slot8},
      // Leading zero groups past the last scale word are fine.
      {Zeros(29) + u"1", u"یک"},
      {u"000" + one27, slot8},
      {u"0" + one27, slot8},
      // Each group is read on its own, its sign and spaces included.
      {u"1+23456", u"یک میلیون و بیست و سه هزار و چهارصد و پنجاه و شش"},
      {u"1 23", u"یک هزار و بیست و سه"},
      {u"1-00", u"یک هزار "},
      {u"5+00-00", u"پنج میلیون "},
  };
  for (const OwnedCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.input));
    EXPECT_EQ(SpellNumber(c.input), c.expected);
  }
}

TEST(SpellNumber, RefusesWithTheConversionErrorOfTheGroup) {
  const std::u16string tooLongThenBad = u"1" + Zeros(27) + u"a";
  const FailureCase cases[] = {
      // A group holding only the sign or only spaces.
      {u"+123", u"+"},
      {u"   1000", u" "},
      // Short texts go to SpellGroup whole.
      {u"-5", u"-"},
      {u"1.5", u"1.5"},
      {u"12 ", u"12 "},
      {u"", u""},
      // Longer texts fail on the first bad group, left to right.
      {u"-1000", u"-"},
      {u"-000", u"-"},
      {u"1.500", u"1."},
      {u"12a4", u"2a4"},
      {u"1000 ", u"00 "},
      {u"1 000", u"1 "},
      {u"1.2a45", u"1.2"},
      // A bad group is reported before a number too long to spell.
      {tooLongThenBad, u"00a"},
  };
  for (const FailureCase& c : cases) ExpectConversionError(SpellNumber, c);
}

TEST(SpellNumber, ConversionErrorMessageNamesTheText) {
  try {
    SpellNumber(u"1.5");
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "''1.5'' is not a valid integer value");
  }
}

TEST(SpellNumber, RefusesMoreThanTwentySevenDigits) {
  const std::u16string refused[] = {
      u"1" + Zeros(27),               // 28 digits
      u"1" + Zeros(26) + u"1",        // 28 digits, last group non-zero
      u"12" + Zeros(27),              // 29 digits
      u"0001" + Zeros(27),            // leading zeros do not hide it
  };
  for (const std::u16string& input : refused) {
    SCOPED_TRACE(ToUtf8(input));
    try {
      SpellNumber(input);
      ADD_FAILURE() << "no error";
    } catch (const TooManyDigitsError& e) {
      EXPECT_EQ(std::string(e.what()),
                ToUtf8(u"عدد بیش از بیست و هفت رقم دارد"));
    }
  }
  // Twenty-seven significant digits are still spelled.
  EXPECT_NO_THROW(SpellNumber(std::u16string(27, u'9')));
}

// ---- Structural round trip ----------------------------------------------

TEST(SpellNumberRoundTrip, EveryNumberBelowAMillion) {
  int failures = 0;
  for (std::int32_t n = 0; n <= 999999 && failures < 10; ++n) {
    const std::string digits = std::to_string(n);
    const std::u16string words = SpellNumber(Ascii(digits));
    const auto read = ReadPersianNumber(words);
    if (read != digits) {
      ++failures;
      ADD_FAILURE() << digits << " spelled \"" << ToUtf8(words)
                    << "\" reads back as " << read.value_or("(unreadable)");
    }
  }
}

TEST(SpellNumberRoundTrip, SeededRandomNumbersOfUpToTwentySevenDigits) {
  std::mt19937_64 random(0x5EED'2701ULL);
  std::uniform_int_distribution<int> length(1, 27);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> percent(0, 99);
  int failures = 0;
  for (int round = 0; round < 5000 && failures < 10; ++round) {
    // Digits in groups of three from the right; a quarter of the groups
    // are zero, to exercise zero groups in every position.
    const int len = length(random);
    std::string digits(static_cast<std::size_t>(len), '0');
    for (int end = len; end > 0; end -= 3) {
      const bool zeroGroup = percent(random) < 25;
      for (int i = std::max(0, end - 3); i < end; ++i) {
        digits[static_cast<std::size_t>(i)] =
            zeroGroup ? '0' : static_cast<char>('0' + digit(random));
      }
    }
    // Sometimes leading zeros, which may push the text past 27 characters.
    const std::string input =
        (percent(random) < 20 ? std::string(digit(random) % 4 + 1, '0')
                              : std::string()) +
        digits;
    const std::size_t first = digits.find_first_not_of('0');
    const std::string expected =
        first == std::string::npos ? "0" : digits.substr(first);

    const std::u16string words = SpellNumber(Ascii(input));
    const auto read = ReadPersianNumber(words);
    if (read != expected) {
      ++failures;
      ADD_FAILURE() << input << " spelled \"" << ToUtf8(words)
                    << "\" reads back as " << read.value_or("(unreadable)");
    }
  }
}

TEST(WordsReader, RefusesMalformedTexts) {
  const std::u16string_view malformed[] = {
      u"یک هزار و ",        // dangling "و " not removed
      u"یک هزار",           // scale word without the trailing space
      u"یک  هزار ",         // two spaces
      u"هزار ",             // scale word without a group
      u"یک هزار و یک هزار ",  // scale words not falling
      u"بیست و ده",         // ten after a tens word
      u"یک و صد",           // ones before hundreds
      u"يک",                // Arabic yeh
  };
  for (std::u16string_view text : malformed) {
    SCOPED_TRACE(ToUtf8(text));
    EXPECT_EQ(ReadPersianNumber(text), std::nullopt);
  }
  EXPECT_EQ(ReadPersianNumber(u""), "0");
  EXPECT_EQ(ReadPersianNumber(u"یک میلیون و یک هزار "), "1001000");
}

}  // namespace
}  // namespace vamcalc
