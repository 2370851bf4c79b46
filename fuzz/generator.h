#pragma once

// Texts built from the fuzz bytes with a shape, so that a few bytes reach
// every part of the range a number text can have: both sides of 2^53 and
// 2^64, the limits of double and of 80-bit extended, subnormals, fractions,
// exponents up to and past the reading's limit, grouped and pasted digits,
// and the decimal separators that regional settings give. Each choice takes
// the next byte, and an exhausted input reads as zeros, so every byte string
// is a valid input and a small change of bytes is a small change of text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vamcalc::fuzz {

// The fuzz bytes, consumed from the front.
class ByteSource {
 public:
  ByteSource(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}

  // The next byte; 0 once the bytes are used up.
  std::uint8_t Byte();
  // A number in [0, n), n > 0, from as many bytes as n needs.
  std::size_t Below(std::size_t n);
  // True about once in `n` times (n > 0).
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  // Any UTF-16 code unit, lone surrogates and NUL included.
  char16_t Unit();
  // What has not been consumed yet, as code units (two bytes each).
  std::u16string RestAsUnits();
  // What has not been consumed yet, as bytes.
  const std::uint8_t* Rest() const { return data_; }
  std::size_t Left() const { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A regional decimal separator: ".", ",", "٫" (U+066B), the other marks
// that settings are known to carry ("/", "'", "·", "،", "٬"), or now and
// then any other visible code unit that is no digit, sign or exponent marker.
char16_t Separator(ByteSource& bytes);

// A number as a person or a program may write it, in the grammar of the
// lenient reading with `separator`: optional spaces and sign, digits of any
// magnitude class above, at most one separator, an optional exponent.
// Often, but not always, readable.
std::u16string NumberText(ByteSource& bytes, char16_t separator);

// A run of `1..maxDigits` ASCII digits: leading zeros, all nines, round
// numbers and groups of zeros as often as plain random digits.
std::u16string DigitText(ByteSource& bytes, std::size_t maxDigits);

// `text` with a few characters put in, replaced or removed at random
// places: signs, spaces, separators, letters, Persian digits, marks, any
// code unit. Sometimes left unchanged.
void Disturb(ByteSource& bytes, std::u16string& text, char16_t separator);

}  // namespace vamcalc::fuzz
