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
  const char16_t separator =
      script == DigitScript::Persian ? kPersianThousandsSeparator : u',';
  Magnitude magnitude = value < 0 ? 0 - static_cast<Magnitude>(value)
                                  : static_cast<Magnitude>(value);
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

}  // namespace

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
