#include "present/figures.h"

#include <string>

#include "text/grouped_number.h"

namespace vamcalc {

namespace {

DigitScript ScriptOf(Figures figures) {
  return figures == Figures::Persian ? DigitScript::Persian : DigitScript::Latin;
}

std::u16string Ascii(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string FigureText(std::int64_t value, Figures figures) {
  if (figures == Figures::Plain) {
    return Ascii(value);
  }
  return GroupedNumber(value, ScriptOf(figures));
}

std::u16string DigitsIn(std::u16string_view ascii, Figures figures) {
  return ScriptDigits(ascii, ScriptOf(figures));
}

std::u16string PercentText(std::int64_t percentE4, Figures figures) {
  std::u16string text = DigitsIn(Ascii(percentE4 / 10000), figures);
  std::int64_t fraction = percentE4 % 10000;
  if (fraction != 0) {
    int digits = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    std::u16string decimals = Ascii(fraction);
    decimals.insert(0, static_cast<std::size_t>(digits) - decimals.size(), u'0');
    text += figures == Figures::Persian ? kPersianDecimalSeparator : u'.';
    text += DigitsIn(decimals, figures);
  }
  return text;
}

std::u16string FixedPercentText(std::int64_t value, int decimals,
                                Figures figures) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) {
    scale *= 10;
  }
  std::u16string text = DigitsIn(Ascii(value / scale), figures);
  if (decimals > 0) {
    std::u16string places = Ascii(value % scale);
    places.insert(0, static_cast<std::size_t>(decimals) - places.size(), u'0');
    text += figures == Figures::Persian ? kPersianDecimalSeparator : u'.';
    text += DigitsIn(places, figures);
  }
  switch (figures) {
    case Figures::Persian:
      text += u'\u066A';  // «٪»
      break;
    case Figures::Latin:
      text += u'%';
      break;
    case Figures::Plain:
      break;
  }
  return text;
}

}  // namespace vamcalc
