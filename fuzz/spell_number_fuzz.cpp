// Hammers the Persian spelling with any text and with numbers of every
// length around twenty-seven digits, and holds it to a spelling worked out
// apart from it: the same words as ICU's Persian spelling for every number
// ICU spells (up to eighteen digits) and as ICU's group words joined by the
// scale words beyond; otherwise the same error with its whole message,
// naming the first refused group from the left. The words also read back
// as the number with the test's own reader.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "generator.h"
#include "spelling/spelling.h"
#include "spelling_oracle.h"
#include "text/errors.h"
#include "words_reader.h"

namespace vamcalc::fuzz {
namespace {

// Every character of the number words, the scale words and " و ".
constexpr std::u16string_view kWordCharacters = u" ؟ابتجخدرزسشصغفلمنهوپچکگی";

// ICU spells every number below 10^18.
constexpr std::size_t kIcuDigits = 18;

// The digits without leading zeros, "0" for zero.
std::u16string Significant(std::u16string_view digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  return first == digits.npos ? u"0" : std::u16string(digits.substr(first));
}

// The number that a text which spells holds: each group of three
// characters from the right read past its leading spaces and sign.
std::u16string SpelledNumber(std::u16string_view text) {
  std::u16string digits;
  for (std::size_t end = text.size(); end > 0;) {
    const std::size_t start = end >= 3 ? end - 3 : 0;
    std::u16string_view group = text.substr(start, end - start);
    group.remove_prefix(
        std::min(group.find_first_not_of(u" +-"), group.size()));
    digits.insert(0, std::u16string(3 - group.size(), u'0') +
                         std::u16string(group));
    end = start;
  }
  return Significant(digits);
}

void CheckWords(std::u16string_view text, const std::u16string& words) {
  if (words.find_first_not_of(kWordCharacters) != words.npos) {
    Fail("the spelling holds a character of no word", text);
  }
  const std::u16string number = SpelledNumber(text);
  const std::optional<std::string> read = testing::ReadPersianNumber(words);
  if (!read || std::u16string(read->begin(), read->end()) != number) {
    Fail("the words do not read back as the number", text);
  }
  if (number != u"0" && number.size() <= kIcuDigits &&
      words != IcuNumberWords(std::stoll(std::string(number.begin(),
                                                     number.end())))) {
    Fail("the words differ from ICU's Persian spelling", text);
  }
}

void CheckText(std::u16string_view text) {
  const Spelling expected = ExpectedNumber(text);
  try {
    const std::u16string words = SpellNumber(text);
    if (expected.kind != Spelling::Kind::Words) {
      Fail("spelled a text that must be refused", text);
    }
    if (words != expected.words) {
      Fail("the words differ from ICU's group words and the scale words",
           text);
    }
    CheckWords(text, words);
  } catch (const ConversionError& error) {
    if (expected.kind != Spelling::Kind::ConversionError) {
      Fail("a conversion error where the text spells or has too many digits",
           text);
    }
    if (!NamesText(error, expected.refused)) {
      Fail("the conversion error does not name the first refused group",
           text);
    }
  } catch (const TooManyDigitsError& error) {
    if (expected.kind != Spelling::Kind::TooManyDigits ||
        error.what() != TooManyDigitsMessage()) {
      Fail("too many digits where the text spells or has a refused group",
           text);
    }
  } catch (...) {
    Fail("SpellNumber threw something other than its two errors", text);
  }
}

// The reader must read ICU's words for every group value at every scale
// that ICU names as the program does; its word lists are then not merely
// a copy of the speller's.
void CheckReaderAgainstIcu() {
  for (std::int64_t scale = 1; scale < 1'000'000'000'000; scale *= 1000) {
    for (std::int64_t value = 1; value < 1000; ++value) {
      const std::u16string words = IcuNumberWords(value * scale);
      if (testing::ReadPersianNumber(words) != std::to_string(value * scale)) {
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

// The first byte chooses: any text as code units, or a number of up to
// thirty digits, now and then with signs, spaces or other characters put
// in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  if (data[0] % 4 == 0) {
    CheckTextAndDigits(data + 1, size - 1, 30, CheckText);
    return 0;
  }
  ByteSource bytes(data + 1, size - 1);
  std::u16string text = DigitText(bytes, 30);
  if (data[0] % 4 == 1) Disturb(bytes, text, u'.');
  CheckText(text);
  return 0;
}
