// A sum written out in words as a cheque asks for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/wide_money.h"

namespace vamcalc {

// `value` (not negative) in Persian words without the spelling's trailing
// space, then `unit` after one space when `unit` is not empty; zero is
// "صفر". The unit is a word only: the value is never converted.
// Throws what SpellNumber throws; for a negative value, ConversionError.
std::u16string ChequeWords(WideMoney value, std::u16string_view unit);

}  // namespace vamcalc
