#include "present/figures.h"

#include <algorithm>
#include <string>

#include "text/grouped_number.h"
#include "text/percent_text.h"

namespace vamcalc {

namespace {

DigitScript ScriptOf(Figures figures) {
  return figures == Figures::Persian ? DigitScript::Persian : DigitScript::Latin;
}

std::u16string Ascii(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// `ascii`, digits and ".", in `figures`.
std::u16string InFigures(std::u16string_view ascii, Figures figures) {
  std::u16string text = ScriptDigits(ascii, ScriptOf(figures));
  if (figures == Figures::Persian) {
    std::replace(text.begin(), text.end(), u'.', kPersianDecimalSeparator);
  }
  return text;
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
  return InFigures(AsciiPercent(percentE4, kPercentDecimals, Places::Needed),
                   figures);
}

std::u16string FixedPercentText(std::int64_t value, int decimals,
                                Figures figures) {
  std::u16string text =
      InFigures(AsciiPercent(value, decimals, Places::All), figures);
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
