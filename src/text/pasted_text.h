// A pasted number made plain as the person who copied it means it: the
// digits, marks and grouping of copied Persian text undone, anything else
// left as it is for the box to reject.
#pragma once

#include <string>
#include <string_view>

namespace vamcalc {

// The ASCII digit for a Persian or Arabic-Indic digit; any other character
// unchanged.
char16_t AsciiDigit(char16_t c);

// `pasted` as a number box takes it, read as a person copying a number means
// it. Every Persian (U+06F0-U+06F9) and Arabic-Indic (U+0660-U+0669) digit
// becomes its ASCII digit; the invisible direction and format marks that
// Persian text carries (LRM, RLM, ALM, the embedding, override and isolate
// controls, zero-width space, BOM) are dropped; white space at both ends
// (spaces of any width, the no-break spaces U+00A0, U+2007 and U+202F, tabs,
// line breaks) is dropped; the Arabic decimal separator (U+066B) becomes `decimalSeparator`;
// and a number in proper groups of three ("1,000,000", "۱٬۰۰۰٬۰۰۰",
// "-1,234.5") loses its marks, as WithoutGrouping takes them away.
// Everything else stays as it is ("1,00,0" included), so the
// box still rejects it. Never throws but for memory.
std::u16string CleanPastedText(std::u16string_view pasted,
                               char16_t decimalSeparator);

// `typed`, a name typed or pasted, as one line to show: the invisible marks
// CleanPastedText drops are dropped, each run of white space is one space
// and none is left at the ends; letters, digits and the zero-width
// non-joiner of Persian words stay. Never throws but for memory.
std::u16string CleanName(std::u16string_view typed);

}  // namespace vamcalc
