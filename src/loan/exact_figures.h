// The figures of the loan methods that binary floating point cannot give to
// the unit, worked out in exact integer arithmetic. Internal to the loan
// library: the rate is the yearly percent times 10^4, as in LoanTerms.
#pragma once

#include <cstdint>

namespace vamcalc {

// The interest of `twiceMonths` / 2 months on the whole amount,
// amount × rate × twiceMonths / 2400 rounded down. Needs amount and rate
// in the ranges LoanTerms admits and 0 <= twiceMonths <= 2402.
std::int64_t FixedInterest(std::int64_t amount, std::int64_t twiceMonths,
                           std::int64_t rateE4);

// The equal instalment that repays `amount` in `count` months at the monthly
// rate rate / 1200, rounded to the nearest unit, a half up; amount / count so
// rounded at a zero rate. Needs the ranges LoanTerms admits.
std::int64_t AnnuityInstalment(std::int64_t amount, int count,
                               std::int64_t rateE4);

// One month's interest on `owed` at the monthly rate rate / 1200, rounded to
// the nearest unit, a half up. Needs 0 <= owed <= 10^15.
std::int64_t MonthlyInterest(std::int64_t owed, std::int64_t rateE4);

}  // namespace vamcalc
