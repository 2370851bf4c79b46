#include "text/typed_number.h"

#include "text/pasted_text.h"

namespace vamcalc {

std::u16string TypedAscii(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  std::u16string ascii(text);
  for (char16_t& c : ascii) {
    c = AsciiDigit(c);
  }
  return ascii;
}

std::optional<std::int64_t> ReadWholeNumber(std::u16string_view digits,
                                            std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // Held at limit + 1 once past it, which ten times cannot overflow.
    value = value > limit ? limit + 1 : value * 10 + (c - u'0');
  }
  return value > limit ? limit + 1 : value;
}

}  // namespace vamcalc
