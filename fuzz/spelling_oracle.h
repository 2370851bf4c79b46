#pragma once

// What the Persian spelling must give for any text, worked out apart from
// the program: the strict reading of each group written anew, the words of
// each group from ICU's Persian spelling, the groups joined by the rules of
// the scale words, and for numbers ICU can spell whole (up to eighteen
// digits) ICU's own words for the whole number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vamcalc::fuzz {

struct Spelling {
  enum class Kind { Words, ConversionError, TooManyDigits };
  Kind kind = Kind::Words;
  std::u16string words;    // Kind::Words: the whole spelling
  std::u16string refused;  // Kind::ConversionError: the text it names
};

// SpellGroup's outcome for `digits`.
Spelling ExpectedGroup(std::u16string_view digits);

// SpellNumber's outcome for `text`: the words, or the conversion error for
// the first group from the left that is refused, or too many digits when
// every group reads but a non-zero one has more than eight to its right.
Spelling ExpectedNumber(std::u16string_view text);

// ICU's words for 1 <= value < 10^18, turned into the program's form: its
// scale words past a milliard, and one trailing space when the last group
// is zero. Calls Fail when ICU's words do not have the shape this relies on.
std::u16string IcuNumberWords(std::int64_t value);

// The UTF-8 message of the error for a number past the last scale word.
std::string TooManyDigitsMessage();

}  // namespace vamcalc::fuzz
