// How the details window and its exports write numbers: every figure, date
// and count they show goes through here, in the digits the reader picked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/wide_money.h"

namespace vamcalc {

enum class Figures {
  Persian,  // Persian digits grouped by «٬», «٫» before a fraction: to read
  Latin,    // ASCII digits grouped by ",", "." before a fraction: to read
  Plain,    // ASCII digits alone, "." before a fraction: for a program to read
};

// `value` in `figures`. Never throws but for memory.
std::u16string FigureText(std::int64_t value, Figures figures);

// `value` in `figures`, for a sum that may pass 64 bits. Never throws but
// for memory.
std::u16string WideFigureText(WideMoney value, Figures figures);

// `ascii` (a date, a count) with its ASCII digits written in `figures` and
// nothing else changed. Never throws but for memory.
std::u16string DigitsIn(std::u16string_view ascii, Figures figures);

// A percentage held as ten-thousandths of a percent (18.5 % is 185000),
// without trailing zeros after the point: "18.5", "۱۸٫۵", "23".
// Never throws but for memory.
std::u16string PercentText(std::int64_t percentE4, Figures figures);

// The percent sign written after a rate: «٪» among Persian digits, else
// "%", which spreadsheets read as a percentage.
std::u16string_view PercentSign(Figures figures);

// A rate held in units of 10^-`decimals` percent, with all `decimals`
// places and the percent sign: 2559 with 2 is "۲۵٫۵۹٪", "25.59%" or, Plain,
// "25.59%". Never throws but for memory.
std::u16string FixedPercentText(std::int64_t value, int decimals,
                                Figures figures);

}  // namespace vamcalc
