// Whole numbers written for reading rather than for typing back in: digits
// in groups of three, in the script the reader asked for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/wide_money.h"

namespace vamcalc {

// The Persian marks between digits: thousands «٬» and the decimal point «٫».
inline constexpr char16_t kPersianThousandsSeparator = u'\u066C';
inline constexpr char16_t kPersianDecimalSeparator = u'\u066B';
// The sign before a negative Persian number, as CLDR's fa locale writes it:
// a left-to-right mark, which holds the sign at the left of the digits in
// right-to-left text, then the minus sign U+2212.
inline constexpr std::u16string_view kPersianMinus = u"\u200E\u2212";

enum class DigitScript {
  Persian,  // U+06F0..U+06F9, groups split by U+066C
  Latin,    // ASCII digits, groups split by ","
};

// `value` in decimal with its digits grouped by thousands from the right,
// led when negative by "-", or kPersianMinus in Persian digits. Never throws
// but for memory.
std::u16string GroupedNumber(std::int64_t value, DigitScript script);

// The same for a value that may pass 64 bits.
std::u16string GroupedWideNumber(WideMoney value, DigitScript script);

// `digits`, a run of digits of any length, in groups of three from the
// right split by `script`'s mark; the digits are left as they are. Never
// throws but for memory.
std::u16string GroupedDigits(std::u16string_view digits, DigitScript script);

// `text` with every ASCII digit written in `script` and nothing else
// changed, for dates and counts shown beside grouped numbers.
// Never throws but for memory.
std::u16string ScriptDigits(std::u16string_view text, DigitScript script);

}  // namespace vamcalc
