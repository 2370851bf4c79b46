// A percent as a program reads and writes it: ASCII digits with at most
// four decimals, held as a whole number of ten-thousandths of a percent
// (18.5 % is 185000).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vamcalc {

// The places a percent is held with.
inline constexpr int kPercentDecimals = 4;

// Reads ASCII digits, then perhaps one of `separators` and up to four
// digits, at least one digit in all ("5." is 5, ".5" is 0.5), as the
// percent times 10^4. Nothing for any other text (a space, a sign, a
// second separator, a fifth decimal). A percent above 10^6 reads as 10^6
// and a little, never overflowing. Never throws.
std::optional<std::int64_t> ReadPercentE4(std::u16string_view text,
                                          std::u16string_view separators);

// How many decimals a percent is written with.
enum class Places {
  All,     // every one of them: "25.50"
  Needed,  // up to the last that is not 0, without a point when none is
};

// `value`, in units of 10^-`decimals` percent, in ASCII digits with "."
// before the decimals: 2550 with 2 is "25.50" or "25.5". Needs value >= 0
// and 0 <= decimals <= 18. Never throws but for memory.
std::u16string AsciiPercent(std::int64_t value, int decimals, Places places);

}  // namespace vamcalc
