#include "present/figures.h"

#include <algorithm>
#include <limits>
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

std::u16string WideDigits(WideMoney value) {
  // Unsigned, so that the most negative value has a magnitude too.
  __extension__ typedef unsigned __int128 Magnitude;
  Magnitude magnitude = value < 0 ? 0 - static_cast<Magnitude>(value)
                                  : static_cast<Magnitude>(value);
  std::u16string digits;
  do {
    digits.insert(digits.begin(),
                  static_cast<char16_t>(u'0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    digits.insert(digits.begin(), u'-');
  }
  return digits;
}

std::u16string WideFigureText(WideMoney value, Figures figures) {
  if (value >= std::numeric_limits<std::int64_t>::min() &&
      value <= std::numeric_limits<std::int64_t>::max()) {
    return FigureText(static_cast<std::int64_t>(value), figures);
  }
  std::u16string digits = WideDigits(value);
  if (figures == Figures::Plain) {
    return digits;
  }
  const char16_t separator =
      figures == Figures::Persian ? kPersianThousandsSeparator : u',';
  const std::size_t first = digits.front() == u'-' ? 1 : 0;
  for (std::size_t at = digits.size(); at > first + 3; at -= 3) {
    digits.insert(at - 3, 1, separator);
  }
  std::u16string text = DigitsIn(digits, figures);
  if (first == 1 && figures == Figures::Persian) {
    text.replace(0, 1, kPersianMinus);
  }
  return text;
}

std::u16string DigitsIn(std::u16string_view ascii, Figures figures) {
  return ScriptDigits(ascii, ScriptOf(figures));
}

std::u16string PercentText(std::int64_t percentE4, Figures figures) {
  return InFigures(AsciiPercent(percentE4, kPercentDecimals, Places::Needed),
                   figures);
}

std::u16string_view PercentSign(Figures figures) {
  return figures == Figures::Persian ? u"\u066A" : u"%";
}

std::u16string FixedPercentText(std::int64_t value, int decimals,
                                Figures figures) {
  return InFigures(AsciiPercent(value, decimals, Places::All), figures) +
         std::u16string(PercentSign(figures));
}

}  // namespace vamcalc
