#include "text/grouped_number.h"

#include <algorithm>

namespace vamcalc {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';

char16_t Digit(unsigned digit, DigitScript script) {
  const char16_t zero = script == DigitScript::Persian ? kPersianZero : u'0';
  return static_cast<char16_t>(zero + digit);
}

}  // namespace

std::u16string GroupedNumber(std::int64_t value, DigitScript script) {
  const char16_t separator =
      script == DigitScript::Persian ? kPersianThousandsSeparator : u',';
  // Unsigned, so that the most negative value has a magnitude too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  std::u16string reversed;
  int inGroup = 0;
  do {
    if (inGroup == 3) {
      reversed += separator;
      inGroup = 0;
    }
    reversed += Digit(static_cast<unsigned>(magnitude % 10), script);
    magnitude /= 10;
    ++inGroup;
  } while (magnitude != 0);
  std::reverse(reversed.begin(), reversed.end());
  if (value < 0) {
    reversed.insert(0, script == DigitScript::Persian ? kPersianMinus : u"-");
  }
  return reversed;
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
