// The worth of a borrower's monthly cash flows at a rate, and the one rate
// above zero at which they are worth nothing, rounded with the rounding
// proved in exact arithmetic. Internal to the loan library.
//
// `flows` are by month from 0, received positive and paid negative; their
// worth at the monthly rate m is W(m) = sum of flows[t] / (1 + m)^t. Every
// function below needs flows[0] > 0, the sum of the flows below 0 and their
// running sums changing sign once: then W < 0 from 0 up to the one root
// m* > 0 and W > 0 above it.
#pragma once

#include <cstdint>
#include <span>

namespace vamcalc {

// Whether m* <= num / den (W there is 0 or more), exactly. Needs
// 0 < num <= den.
bool RootAtMost(std::span<const std::int64_t> flows, std::int64_t num,
                std::int64_t den);

// m* in double, close enough to start the rounding from. Needs
// m* <= ceiling (proved by RootAtMost) and ceiling > 0.
double EstimateMonthlyRate(std::span<const std::int64_t> flows,
                           double ceiling);

// m* × unitsPerMonthlyRate rounded to a whole number, a half up: 120000 gives
// hundredths of a yearly percent, 12000000 ten-thousandths. `estimate` is
// where the search starts; the result does not depend on it.
std::int64_t RoundedLinearRate(std::span<const std::int64_t> flows,
                               double estimate,
                               std::int64_t unitsPerMonthlyRate);

// The effective yearly rate (1 + m*)^12 - 1 in hundredths of a percent,
// rounded to a whole number, a half up; `estimate` as above.
std::int64_t RoundedEffectiveRate(std::span<const std::int64_t> flows,
                                  double estimate);

}  // namespace vamcalc
