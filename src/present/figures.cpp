/*
 * Writes numbers as text in one of three styles by picking a digit script and leaving the layout
 * to the text helpers. Whole numbers take a plain or a grouped writer, while percentages are
 * written in ASCII first and then converted. No state is kept, so calls are independent of each
 * other.
 */
#include "present/figures.h"

#include <algorithm>
#include <string>

#include "text/grouped_number.h"
#include "text/number_text.h"
#include "text/percent_text.h"

namespace vamcalc {

namespace {

// Latin and Plain share ASCII digits, so the script alone can't tell them apart: a caller that
// groups digits has to test for Plain before it asks for the script.
DigitScript ScriptOf(Figures figures) {
  return figures == Figures::Persian ? DigitScript::Persian : DigitScript::Latin;
}

// `ascii`, digits and ".", in `figures`.
std::u16string InFigures(std::u16string_view ascii, Figures figures) {
  std::u16string text = ScriptDigits(ascii, ScriptOf(figures));
  // ScriptDigits changes digits and leaves the point, so Persian text needs this second step:
  // "18.5" becomes "۱۸٫۵".
  if (figures == Figures::Persian) {
    std::replace(text.begin(), text.end(), u'.', kPersianDecimalSeparator);
  }
  return text;
}

}  // namespace

std::u16string FigureText(std::int64_t value, Figures figures) {
  if (figures == Figures::Plain) {
    return WholeNumberText(value);
  }
  return GroupedNumber(value, ScriptOf(figures));
}

std::u16string WideFigureText(WideMoney value, Figures figures) {
  if (figures == Figures::Plain) {
    return WideNumberText(value);
  }
  return GroupedWideNumber(value, ScriptOf(figures));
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
