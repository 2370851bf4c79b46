// Numbers as a box of the program holds them: the spaces around them taken
// away and digits of any script read as ASCII ones, then read whole; the
// percent reader (percent_text.h) reads the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vamcalc {

// `text` without the spaces (U+0020) around it, its Persian and
// Arabic-Indic digits written as ASCII ones and nothing else changed.
// Never throws but for memory.
std::u16string TypedAscii(std::u16string_view text);

// `text` without its grouping marks when it is an ASCII number, perhaps
// signed, whose whole part stands in proper groups of three, one mark
// throughout, and whose fraction after `decimalSeparator` is plain digits
// ("1,000,000", "1٬234.5"); any other text as it is ("1,00,0" too). The
// marks are the Arabic thousands separator (U+066C) and the comma; neither
// counts as one while it is `decimalSeparator`. Never throws but for memory.
std::u16string WithoutGrouping(std::u16string_view text,
                               char16_t decimalSeparator);

// ASCII digits and nothing else, at least one, as a whole number; a value
// above `limit` (at most 10^17) reads as `limit` + 1, so that no text
// overflows. Nothing for any other text. Never throws.
std::optional<std::int64_t> ReadWholeNumber(std::u16string_view digits,
                                            std::int64_t limit);

}  // namespace vamcalc
