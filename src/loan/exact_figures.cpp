#include "loan/exact_figures.h"

#include <numeric>

#include "loan/big_integer.h"

namespace vamcalc {

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::pow;

// The rate is percent × 10^4 a year, so the monthly rate is
// rateE4 / (1200 × 10^4).
constexpr std::int64_t kMonthlyRateDenominator = 12'000'000;

// numerator / denominator rounded to the nearest whole number, a half up;
// both positive.
cpp_int RoundHalfUp(const cpp_int& numerator, const cpp_int& denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

std::int64_t FixedInterest(std::int64_t amount, std::int64_t twiceMonths,
                           std::int64_t rateE4) {
  const cpp_int product = cpp_int(amount) * rateE4 * twiceMonths;
  return static_cast<std::int64_t>(product / (2400 * cpp_int(10'000)));
}

std::int64_t AnnuityInstalment(std::int64_t amount, int count,
                               std::int64_t rateE4) {
  if (rateE4 == 0) return static_cast<std::int64_t>(RoundHalfUp(amount, count));
  // With i = R / D and x = 1 + i = (D + R) / D, the instalment
  // P i x^n / (x^n - 1) is P R (D + R)^n / (D ((D + R)^n - D^n)). R / D in
  // its lowest terms gives the same figure from far smaller powers: 23 %
  // is 23 / 1200 a month, not 230000 / 12000000.
  const std::int64_t common = std::gcd(rateE4, kMonthlyRateDenominator);
  const std::int64_t rate = rateE4 / common;
  const cpp_int D = kMonthlyRateDenominator / common;
  const cpp_int grown = pow(D + rate, static_cast<unsigned>(count));
  const cpp_int numerator = cpp_int(amount) * rate * grown;
  const cpp_int denominator =
      D * (grown - pow(D, static_cast<unsigned>(count)));
  return static_cast<std::int64_t>(RoundHalfUp(numerator, denominator));
}

std::int64_t MonthlyInterest(std::int64_t owed, std::int64_t rateE4) {
  // owed × R / D taken apart as whole multiples of D and the rest, so that
  // no product leaves 64 bits: (q D + s) R / D = q R + s R / D.
  const std::int64_t whole = owed / kMonthlyRateDenominator;
  const std::int64_t rest = owed % kMonthlyRateDenominator;
  return whole * rateE4 +
         (2 * rest * rateE4 + kMonthlyRateDenominator) /
             (2 * kMonthlyRateDenominator);
}

}  // namespace vamcalc
