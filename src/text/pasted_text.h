#pragma once

#include <string>
#include <string_view>

namespace vamcalc {

// The ASCII digit for a Persian or Arabic-Indic digit; any other character
// unchanged.
char16_t AsciiDigit(char16_t c);

// `pasted` as a number box takes it: each Persian (U+06F0-U+06F9) and
// Arabic-Indic (U+0660-U+0669) digit becomes its ASCII digit, and the
// invisible direction and format marks that Persian text carries (LRM, RLM,
// ALM, the embedding, override and isolate controls, zero-width space, BOM)
// are dropped; every other character stays as it is. Never throws but for
// memory.
std::u16string CleanPastedText(std::u16string_view pasted);

}  // namespace vamcalc
