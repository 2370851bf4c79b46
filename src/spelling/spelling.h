// Whole numbers of up to twenty-seven digits in Persian words, and the
// error for a number longer than the scale words reach.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vamcalc {

// Spells a number of one to three digits ("007", "090" and "000" allowed) in
// Persian words; zero gives the empty text.
// Throws ConversionError when the text is not a decimal integer, and for a
// negative one (naming "-").
std::u16string SpellGroup(std::u16string_view digits);

// Spells a whole number of up to twenty-seven digits in Persian words, group
// by group with scale words; all zeros give the empty text.
// Throws ConversionError for a group that is not a decimal integer or is
// negative, and TooManyDigitsError for a number past the last scale word.
std::u16string SpellNumber(std::u16string_view digits);

// A non-zero group with more than eight groups to its right.
// what() is the Persian message, in UTF-8.
class TooManyDigitsError : public std::runtime_error {
 public:
  TooManyDigitsError();
};

}  // namespace vamcalc
