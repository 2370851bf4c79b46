/*
 * Turns raw fuzz bytes into texts and bounded integers, and reports a broken expectation.
 * Conversion messages and failure reports both go through the same UTF-8 encoder, which accepts
 * any code units. A failed check ends the process, so callers need no path after it.
 */
#include "fuzz_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vamcalc::fuzz {

namespace {

std::u16string DigitsOf(const std::uint8_t* data, std::size_t size,
                        std::size_t maxLength) {
  std::u16string digits(std::min(size, maxLength), u'0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    digits[i] = static_cast<char16_t>(u'0' + data[i] % 10);
  }
  return digits;
}

}  // namespace

std::u16string CodeUnits(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return text;
}

void CheckTextAndDigits(const std::uint8_t* data, std::size_t size,
                        std::size_t maxDigits,
                        void (*check)(std::u16string_view)) {
  // Both calls happen even for zero bytes, so `check` must accept an empty text.
  check(CodeUnits(data, size));
  check(DigitsOf(data, size, maxDigits));
}

std::uint64_t Bytes::Take(int count) {
  std::uint64_t value = 0;
  for (int k = 0; k < count; ++k) {
    // The byte is widened to 64 bits before shifting, so `count` may go up to 8. Past the end
    // `at_` still advances, and later reads keep giving zeros.
    const std::uint64_t byte = at_ < size_ ? data_[at_] : 0;
    ++at_;
    value |= byte << (8 * k);
  }
  return value;
}

std::int64_t Draw(std::uint64_t raw, bool edge, std::int64_t low,
                  std::int64_t high) {
  // The subtraction is signed, so `high - low` must itself fit in 64 bits.
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  if (!edge) return low + static_cast<std::int64_t>(raw % span);
  // Bit 0 picks the end and the rest the distance from it: raw 7 gives `high - 3`, held at `low`
  // in a narrower range.
  const std::int64_t offset = static_cast<std::int64_t>((raw >> 1) % 1500);
  return (raw & 1) ? std::max(low, high - offset) : std::min(high, low + offset);
}

bool IsAsciiDigits(std::u16string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c >= u'0' && c <= u'9';
  });
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = text[i++];
    if (c >= 0xD800 && c < 0xDC00 && i < text.size() && text[i] >= 0xDC00 &&
        text[i] < 0xE000) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the second unit is consumed here too.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    // The lead byte carries the length; each further byte six bits.
    const int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[more] | (c >> (6 * more)));
    for (int k = more - 1; k >= 0; --k) {
      out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    }
  }
  return out;
}

std::string ConversionMessage(std::u16string_view text) {
  const std::string message =
      "''" + Utf8(text) + "'' is not a valid integer value";
  // Without a NUL, `find` gives npos and the whole message stays.
  return message.substr(0, message.find('\0'));
}

bool NamesText(const ConversionError& error, std::u16string_view text) {
  return error.text() == text && error.what() == ConversionMessage(text);
}

void Fail(std::string_view what, std::u16string_view input) {
  std::fprintf(stderr, "\nINVARIANT VIOLATED: %.*s\ninput (UTF-8): \"%s\"\n",
               static_cast<int>(what.size()), what.data(),
               Utf8(input).c_str());
  // `%s` above stops at a NUL in the input; this list shows every unit.
  std::fprintf(stderr, "input (code units):");
  for (const char16_t c : input) std::fprintf(stderr, " %04X", unsigned(c));
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace vamcalc::fuzz
