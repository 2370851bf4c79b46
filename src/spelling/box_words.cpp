#include "spelling/box_words.h"

#include "arith/floating_point.h"
#include "spelling/spelling.h"
#include "text/number_text.h"

namespace vamcalc {

std::optional<std::u16string> BoxWords(std::u16string_view text,
                                       char16_t decimalSeparator) {
  // Stored as a double, so a number beyond its range fails here, before -1
  // could tell it apart from no number.
  const double value = StoreDouble(ParseNumberDef(text, decimalSeparator));
  if (value == -1) return std::nullopt;
  // The text itself is spelled, not the value: "007" reads "seven".
  return SpellNumber(text);
}

}  // namespace vamcalc
