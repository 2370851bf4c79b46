// The words under a box of the main window: its text spelled as typed when
// it holds a number, nothing when it does not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vamcalc {

// The words shown under a box holding `text`: nothing when the text is no
// number (empty, unreadable, or -1 itself), else the text's own digits
// spelled ("007" gives "هفت", zero the empty text).
// Throws FloatingPointError(Overflow) for a number beyond the double range,
// and the errors of SpellNumber for a number it refuses.
std::optional<std::u16string> BoxWords(std::u16string_view text,
                                       char16_t decimalSeparator);

}  // namespace vamcalc
