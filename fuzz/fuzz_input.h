#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/errors.h"

namespace vamcalc::fuzz {

// The fuzz bytes read as UTF-16 code units, two bytes each, low byte first,
// so that any code unit (NUL, controls, lone surrogates) can occur. An odd
// last byte is dropped.
std::u16string CodeUnits(const std::uint8_t* data, std::size_t size);

// Runs `check` on the bytes read as code units, then on the bytes read as
// decimal digits (one per byte, its value mod 10, at most `maxDigits`), so
// that every input also tries a number.
void CheckTextAndDigits(const std::uint8_t* data, std::size_t size,
                        std::size_t maxDigits,
                        void (*check)(std::u16string_view));

// True when `text` is not empty and holds ASCII digits only.
bool IsAsciiDigits(std::u16string_view text);

// `text` in UTF-8, a lone surrogate as U+FFFD; written apart from the
// program's own conversion, so that the messages it builds are checked.
std::string Utf8(std::u16string_view text);

// The whole message of the conversion error for `text`,
// "''<text>'' is not a valid integer value", as far as a C string carries it
// (a NUL in the text ends what()).
std::string ConversionMessage(std::u16string_view text);

// True when `error` is the conversion error for exactly `text`: its text,
// and its whole message.
bool NamesText(const ConversionError& error, std::u16string_view text);

// Reads little-endian bytes from the input, zeros past its end.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t Take(int count);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A value at or near the edges of [low, high] when `edge`, else anywhere.
std::int64_t Draw(std::uint64_t raw, bool edge, std::int64_t low,
                  std::int64_t high);

// Prints what went wrong with the input (as UTF-8 and as code units) to
// stderr and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view what, std::u16string_view input);

}  // namespace vamcalc::fuzz
