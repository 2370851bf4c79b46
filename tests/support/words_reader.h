#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vamcalc::testing {

// Reads Persian number words back into decimal digits: the inverse of
// SpellNumber, written independently of it (own word lists, no use of the
// spelling library). Accepts exactly the texts SpellNumber writes for a
// number of up to twenty-seven digits: groups joined by " و ", every group
// but the last closed by " " and its scale word, scale words strictly
// falling, and a trailing space (instead of " و ") when the last group is
// zero. Returns the digits without leading zeros ("0" for the empty text),
// or nullopt for any other text.
std::optional<std::string> ReadPersianNumber(std::u16string_view words);

}  // namespace vamcalc::testing
