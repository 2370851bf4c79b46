// The ranges of the loan's own inputs, shared by the reader of the methods'
// terms and the offers' checks.
#pragma once

#include <cstdint>

namespace vamcalc {

inline constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000;
inline constexpr std::int64_t kMaxCount = 1200;
// A rate is a yearly percent with at most four decimals, held times 10^4.
inline constexpr std::int64_t kMaxRateE4 = 100 * 10'000;

}  // namespace vamcalc
