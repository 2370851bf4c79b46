/*
 * Converts between percent text and scaled integers. Reading splits the text at the first
 * separator, checks both halves with ReadDigits and joins them in ten-thousandths; writing divides
 * by a power of ten and pads the remainder.
 */
#include "text/percent_text.h"

#include <string>

namespace vamcalc {

namespace {

// Above every percent a caller admits, so that a long text stays out of
// range instead of overflowing.
constexpr std::int64_t kWholeCap = 1'000'000;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of `digits`, ASCII digits only, capped at `cap` + 1; an empty
// text is 0.
std::optional<std::int64_t> ReadDigits(std::u16string_view digits,
                                       std::int64_t cap) {
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    // The multiplication happens only while value is at most cap, so no length of text can
    // overflow it, and later characters are still checked.
    value = value > cap ? cap + 1 : value * 10 + (c - u'0');
  }
  return value;
}

std::u16string Ascii(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<std::int64_t> ReadPercentE4(std::u16string_view text,
                                          std::u16string_view separators) {
  const std::size_t at = text.find_first_of(separators);
  // Without a separator, at is npos and this takes the whole text. A second separator falls into
  // decimals, where ReadDigits refuses it.
  const std::u16string_view whole = text.substr(0, at);
  const std::u16string_view decimals =
      at == std::u16string_view::npos ? std::u16string_view{}
                                      : text.substr(at + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (decimals.size() > static_cast<std::size_t>(kPercentDecimals)) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> percent = ReadDigits(whole, kWholeCap);
  std::optional<std::int64_t> fraction = ReadDigits(decimals, kWholeCap);
  if (!percent || !fraction) return std::nullopt;
  // Scales a short fraction to four places: for 18.5 the 5 becomes 5000, and 18 * 10000 + 5000 =
  // 185000.
  for (std::size_t i = decimals.size(); i < kPercentDecimals; ++i) {
    *fraction *= 10;
  }
  return *percent * 10'000 + *fraction;
}

std::u16string AsciiPercent(std::int64_t value, int decimals, Places places) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::u16string text = Ascii(value / scale);
  // Must return before the padding, where a fraction of "0" would make the unsigned count 0 - 1
  // wrap.
  if (decimals == 0) return text;
  std::u16string fraction = Ascii(value % scale);
  // Restores leading zeros lost in the remainder: 2505 with 2 decimals leaves 5, padded to "05"
  // for "25.05".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(),
                  u'0');
  if (places == Places::Needed) {
    while (!fraction.empty() && fraction.back() == u'0') fraction.pop_back();
  }
  if (!fraction.empty()) {
    text += u'.';
    text += fraction;
  }
  return text;
}

}  // namespace vamcalc
