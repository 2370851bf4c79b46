// Hammers the Persian spelling with any text: it spells in the letters of
// its words or fails with one of its two errors, and every number of up to
// twenty-seven digits is spelled and reads back as itself.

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

// The digits without leading zeros, "0" for zero.
std::u16string Significant(std::u16string_view digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  return first == digits.npos ? u"0" : std::u16string(digits.substr(first));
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

void CheckDigits(std::u16string_view digits, std::u16string_view words) {
  const std::optional<std::string> read =
      testing::ReadPersianNumber(words);
  const std::u16string expected = Significant(digits);
  if (!read || std::u16string(read->begin(), read->end()) != expected) {
    Fail("the words do not read back as the number", digits);
  }
}

void CheckText(std::u16string_view text) {
  const std::optional<std::u16string> words = Spell(text);
  if (words && words->find_first_not_of(kWordCharacters) != words->npos) {
    Fail("the spelling holds a character of no word", text);
  }
  if (!IsAsciiDigits(text)) return;
  const bool tooLong = Significant(text).size() > kMostDigits;
  if (words.has_value() == tooLong) {
    Fail(tooLong ? "a number of more than twenty-seven digits was spelled"
                 : "a number of up to twenty-seven digits was refused",
         text);
  }
  if (words) CheckDigits(text, *words);
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::CheckTextAndDigits(data, size, 30, vamcalc::fuzz::CheckText);
  return 0;
}
