// A whole number that may pass 64 bits, for the few sums of money that can:
// the penalties of the largest loan, late for decades at twice its rate,
// come to about 1.2 × 10^19 (loan/standing.h).
#pragma once

namespace vamcalc {

// GCC's and Clang's 128-bit integer; the extension keyword keeps
// -Wpedantic quiet about it.
__extension__ typedef __int128 WideMoney;

}  // namespace vamcalc
