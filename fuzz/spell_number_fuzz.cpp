// Hammers the Persian spelling with any text: it spells in the letters of
// its words or fails with one of its two errors; every number of up to
// twenty-seven digits is spelled; and every text that spells (signs, spaces
// and leading zeros included) reads back as the number its groups hold.
// The words are held to ICU's Persian spelling, which also vouches for the
// reader's word lists, so a wrong word in both speller and reader is found.

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "spelling/spelling.h"
#include "text/errors.h"
#include "words_reader.h"

namespace vamcalc::fuzz {
namespace {

// Every character of the number words, the scale words and " و ".
constexpr std::u16string_view kWordCharacters = u" ؟ابتجخدرزسشصغفلمنهوپچکگی";

constexpr std::size_t kMostDigits = 27;

// Up to twelve digits the program's words are ICU's; ICU's words for the
// scales past a milliard differ.
constexpr std::size_t kIcuDigits = 12;
constexpr std::int64_t kIcuLimit = 1'000'000'000'000;

// The digits without leading zeros, "0" for zero.
std::u16string Significant(std::u16string_view digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  return first == digits.npos ? u"0" : std::u16string(digits.substr(first));
}

// ICU's rule-based Persian spelling of a number.
class IcuWords {
 public:
  IcuWords() : format_(icu::URBNF_SPELLOUT, icu::Locale("fa"), status_) {
    if (U_FAILURE(status_)) Fail("ICU has no Persian spelling", u"");
  }

  // The words for `value` (1 to below kIcuLimit) as the program writes
  // them: ICU's, with the trailing space the program leaves after the scale
  // word of a number whose last group is zero.
  std::u16string Spell(std::int64_t value) const {
    icu::UnicodeString words;
    format_.format(static_cast<int64_t>(value), words);
    std::u16string text(words.getBuffer(), words.length());
    if (value >= 1000 && value % 1000 == 0) text += u' ';
    return text;
  }

 private:
  UErrorCode status_ = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat format_;
};

const IcuWords& Icu() {
  static const IcuWords words;
  return words;
}

// The number that a text which spells holds: each group of three
// characters from the right read on its own, past its leading spaces and
// sign, as the strict reading takes it. Nothing when a group holds no such
// integer.
std::optional<std::u16string> SpelledNumber(std::u16string_view text) {
  std::u16string digits;
  std::size_t end = text.size();
  while (end > 0) {
    const std::size_t start = end >= 3 ? end - 3 : 0;
    std::u16string_view group = text.substr(start, end - start);
    group.remove_prefix(std::min(group.find_first_not_of(u' '), group.size()));
    if (!group.empty() && (group[0] == u'+' || group[0] == u'-')) {
      group.remove_prefix(1);
    }
    if (!IsAsciiDigits(group)) return std::nullopt;
    digits.insert(0, std::u16string(3 - group.size(), u'0') +
                         std::u16string(group));
    end = start;
  }
  return Significant(digits);
}

std::optional<std::u16string> Spell(std::u16string_view text) {
  try {
    return SpellNumber(text);
  } catch (const ConversionError& error) {
    if (text.find(error.text()) == text.npos ||
        !NamesText(error, error.text())) {
      Fail("the conversion error does not name a part of the text", text);
    }
  } catch (const TooManyDigitsError&) {
    if (text.size() <= kMostDigits) {
      Fail("a text of at most twenty-seven characters has too many digits",
           text);
    }
  } catch (...) {
    Fail("SpellNumber threw something other than its two errors", text);
  }
  return std::nullopt;
}

void CheckWords(std::u16string_view text, std::u16string_view number,
                std::u16string_view words) {
  const std::optional<std::string> read = testing::ReadPersianNumber(words);
  if (!read || std::u16string(read->begin(), read->end()) != number) {
    Fail("the words do not read back as the number", text);
  }
  if (number.size() <= kIcuDigits && number != u"0") {
    const std::int64_t value =
        std::stoll(std::string(number.begin(), number.end()));
    if (words != Icu().Spell(value)) {
      Fail("the words differ from ICU's Persian spelling", text);
    }
  }
}

void CheckText(std::u16string_view text) {
  const std::optional<std::u16string> words = Spell(text);
  if (words && words->find_first_not_of(kWordCharacters) != words->npos) {
    Fail("the spelling holds a character of no word", text);
  }
  if (IsAsciiDigits(text)) {
    const bool tooLong = Significant(text).size() > kMostDigits;
    if (words.has_value() == tooLong) {
      Fail(tooLong ? "a number of more than twenty-seven digits was spelled"
                   : "a number of up to twenty-seven digits was refused",
           text);
    }
  }
  if (!words) return;
  const std::optional<std::u16string> number = SpelledNumber(text);
  if (!number) Fail("spelled a text whose groups are not integers", text);
  CheckWords(text, *number, *words);
}

// The reader must read ICU's words for every group value at every scale
// that ICU names as the program does; its word lists are then not merely
// a copy of the speller's.
void CheckReaderAgainstIcu() {
  for (std::int64_t scale = 1; scale < kIcuLimit; scale *= 1000) {
    for (std::int64_t value = 1; value < 1000; ++value) {
      const std::u16string words = Icu().Spell(value * scale);
      const std::optional<std::string> read =
          testing::ReadPersianNumber(words);
      if (read != std::to_string(value * scale)) {
        Fail("the words reader does not read ICU's Persian words", words);
      }
    }
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vamcalc::fuzz::CheckReaderAgainstIcu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::CheckTextAndDigits(data, size, 30, vamcalc::fuzz::CheckText);
  return 0;
}
