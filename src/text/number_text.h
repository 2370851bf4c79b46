// Numbers read from text and written back: a lenient reader that gives -1
// for no number, a strict 32-bit one that throws ConversionError, and whole
// numbers as plain digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/wide_money.h"

namespace vamcalc {

// Reads a number leniently: spaces (U+0020) around it, one optional sign,
// ASCII digits with at most one `decimalSeparator`, an optional exponent
// ("e"/"E", optional sign, digits while the exponent stays below 500).
// Returns -1 for an empty, blank or unreadable text and for a value beyond
// the extended range; a value too small for it becomes a denormal or 0.
// Never throws.
long double ParseNumberDef(std::u16string_view text,
                           char16_t decimalSeparator = u'.');

// Reads a 32-bit integer strictly: leading spaces (U+0020), one optional
// "+" or "-", then decimal digits and nothing else.
// Throws ConversionError naming the whole text for anything else.
std::int32_t StrictToInt(std::u16string_view text);

// The decimal digits of `value`, with a leading "-" when negative.
std::u16string WholeNumberText(std::int64_t value);

// The same for a value that may pass 64 bits.
std::u16string WideNumberText(WideMoney value);

}  // namespace vamcalc
