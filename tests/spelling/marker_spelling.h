#pragma once

#include <string>
#include <string_view>

namespace vamcalc::testing {

// The spelling done the long way, as a yardstick for SpellNumber: each group
// becomes its words and a "+" (or a lone "-" when zero) in a marker text,
// which is then read from right to left to put in the scale words.
// Fails exactly as SpellNumber must: ConversionError, TooManyDigitsError.
std::u16string MarkerSpellNumber(std::u16string_view digits);

}  // namespace vamcalc::testing
