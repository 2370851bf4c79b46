/*
 * Writes integers as grouped digits in a chosen script. Both number functions share one template,
 * which makes the digits from an unsigned magnitude, groups them through GroupedDigits and puts
 * the sign on last. ScriptDigits stands apart and swaps digits in place, without grouping.
 */
#include "text/grouped_number.h"

#include <algorithm>

namespace vamcalc {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';

char16_t Digit(unsigned digit, DigitScript script) {
  const char16_t zero = script == DigitScript::Persian ? kPersianZero : u'0';
  return static_cast<char16_t>(zero + digit);
}

// `value`'s digits grouped, for a signed `Value` and the unsigned
// `Magnitude` of its width, which holds the most negative value's too.
template <class Magnitude, class Value>
std::u16string Grouped(Value value, DigitScript script) {
  // Negating after the cast to unsigned wraps instead of overflowing, so the most negative value
  // gets its true magnitude.
  Magnitude magnitude = value < 0 ? 0 - static_cast<Magnitude>(value)
                                  : static_cast<Magnitude>(value);
  std::u16string digits;
  // The body runs once even for 0, which so yields one digit; digits come out lowest first, hence
  // the reversal.
  do {
    digits += Digit(static_cast<unsigned>(magnitude % 10), script);
    magnitude /= 10;
  } while (magnitude != 0);
  std::reverse(digits.begin(), digits.end());
  std::u16string grouped = GroupedDigits(digits, script);
  if (value < 0) {
    grouped.insert(0, script == DigitScript::Persian ? kPersianMinus : u"-");
  }
  return grouped;
}

}  // namespace

std::u16string GroupedDigits(std::u16string_view digits, DigitScript script) {
  const char16_t mark =
      script == DigitScript::Persian ? kPersianThousandsSeparator : u',';
  std::u16string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A mark goes where the digits left are a multiple of three: in 1234567 at i = 1 and i = 4,
    // giving 1,234,567. The i > 0 test keeps 123 from starting with a mark.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += mark;
    grouped += digits[i];
  }
  return grouped;
}

std::u16string GroupedNumber(std::int64_t value, DigitScript script) {
  return Grouped<std::uint64_t>(value, script);
}

std::u16string GroupedWideNumber(WideMoney value, DigitScript script) {
  __extension__ typedef unsigned __int128 Magnitude;
  return Grouped<Magnitude>(value, script);
}

std::u16string ScriptDigits(std::u16string_view text, DigitScript script) {
  std::u16string written(text);
  for (char16_t& c : written) {
    if (c >= u'0' && c <= u'9') {
      c = Digit(static_cast<unsigned>(c - u'0'), script);
    }
  }
  return written;
}

}  // namespace vamcalc
