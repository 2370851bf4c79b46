#include "loan/worth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "loan/big_integer.h"

namespace vamcalc {

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::int256_t;

// The first try works in 256-bit integers, which need no memory of their
// own: 120 fraction bits keep every product below 2^241 and every sum of
// flows (each below 2^58, at most 1261 of them) below 2^190.
constexpr unsigned kFirstFractionBits = 120;

// The sign of W at v = 1 / (1 + m) from a fixed-point value of v: `v` is
// floor(v × 2^bits), 0 < v <= 1. Nothing when the rounding of the powers
// leaves the sign open. Each power v^t is taken down to whole units of
// 2^-bits; it then lies less than 2t units under the true power (one unit
// from flooring, one from the floor of v, each step), which bounds the error
// of the sum.
template <typename Int>
std::optional<int> FixedPointSign(std::span<const std::int64_t> flows,
                                  const Int& v, unsigned bits) {
  const Int one = Int(1) << bits;
  Int power = one;
  Int sum = Int(flows[0]) * one;
  Int magnitudes = 0;
  for (std::size_t t = 1; t < flows.size(); ++t) {
    power = (power * v) >> bits;
    sum += power * flows[t];
    magnitudes += flows[t] < 0 ? -flows[t] : flows[t];
  }
  const Int error = magnitudes * (2 * static_cast<std::int64_t>(flows.size()));
  if (sum > error) return 1;
  if (sum < -error) return -1;
  return std::nullopt;
}

// For v = num / den: the sums over the months t of each residue class
// modulo `stride`, of flows[t] num^l den^(L - l), where t = stride l + r
// and L = (months - 1) / stride. With stride 1 that is W(v) times
// den^(months - 1), whose sign is W's. With stride 12 and v^12 = num / den
// the sums are the coefficients of W as a polynomial of degree below 12 in
// the twelfth root of num / den.
std::vector<cpp_int> ExactSums(std::span<const std::int64_t> flows,
                               std::int64_t num, std::int64_t den,
                               std::size_t stride) {
  const std::size_t last = (flows.size() - 1) / stride;
  std::vector<cpp_int> sums(stride);
  for (std::size_t r = 0; r < stride; ++r) {
    cpp_int denPower = 1;
    for (std::size_t l = last + 1; l-- > 0;) {
      const std::size_t t = stride * l + r;
      sums[r] *= num;
      if (t < flows.size()) sums[r] += denPower * flows[t];
      denPower *= den;
    }
  }
  return sums;
}

// floor(2^bits × (num / den)^(1 / power)), by Newton's method on integers:
// from any positive start the first step lands at or above the root's floor
// and the steps then fall to it.
cpp_int FixedPointRoot(std::int64_t num, std::int64_t den, unsigned power,
                       unsigned bits) {
  const cpp_int target = (cpp_int(num) << (bits * power)) / den;
  if (power == 1) return target;
  // A start from the nearest double saves the slow first steps.
  const double v = std::pow(static_cast<double>(num) / den, 1.0 / power);
  cpp_int root = cpp_int(static_cast<std::int64_t>(std::ldexp(v, 52)) + 1)
                 << (bits - 52);
  bool first = true;
  for (;;) {
    const cpp_int next =
        ((power - 1) * root + target / pow(root, power - 1)) / power;
    if (!first && next >= root) return root;
    first = false;
    root = next;
  }
}

// The sign of W at the v with v^power = num / den, 0 < num <= den, power 1
// or 12. For power 12, num / den is one plus a half hundredth of a percent,
// never a square or a cube of a fraction, so v has degree 12 and W(v) is 0
// only when all twelve ExactSums are.
int WorthSignAt(std::span<const std::int64_t> flows, std::int64_t num,
                std::int64_t den, unsigned power) {
  const cpp_int first = FixedPointRoot(num, den, power, kFirstFractionBits);
  if (const auto sign = FixedPointSign(
          flows, static_cast<int256_t>(first), kFirstFractionBits)) {
    return *sign;
  }
  const std::vector<cpp_int> sums = ExactSums(flows, num, den, power);
  if (power == 1) return sums[0].sign();
  if (std::all_of(sums.begin(), sums.end(),
                  [](const cpp_int& sum) { return sum == 0; })) {
    return 0;
  }
  // Not zero, so enough bits decide it.
  for (unsigned bits = 2 * kFirstFractionBits;; bits *= 2) {
    if (const auto sign = FixedPointSign(
            flows, FixedPointRoot(num, den, power, bits), bits)) {
      return *sign;
    }
  }
}

// The k with W <= 0 at the rate of k - 1/2 units and W > 0 at k + 1/2,
// starting from `guess`; signBelow(k) is the sign of W at k - 1/2 units.
template <typename SignBelow>
std::int64_t RoundFrom(double guess, SignBelow signBelow) {
  std::int64_t k = std::max<std::int64_t>(0, std::llround(guess));
  for (;;) {
    if (k > 0 && signBelow(k) > 0) {
      --k;
    } else if (signBelow(k + 1) <= 0) {
      ++k;
    } else {
      return k;
    }
  }
}

}  // namespace

bool RootAtMost(std::span<const std::int64_t> flows, std::int64_t num,
                std::int64_t den) {
  // v = 1 / (1 + num / den).
  return WorthSignAt(flows, den, den + num, 1) >= 0;
}

double EstimateMonthlyRate(std::span<const std::int64_t> flows,
                           double ceiling) {
  // Newton's method on W as a polynomial in v = 1 / (1 + m), kept inside
  // the bracket where W changes sign, halving it when a step leaves it.
  double low = 1 / (1 + ceiling);  // W >= 0
  double high = 1;                 // W < 0
  double v = high;
  for (int step = 0; step < 200; ++step) {
    double worth = 0;
    double slope = 0;
    for (std::size_t t = flows.size(); t-- > 0;) {
      slope = slope * v + worth;
      worth = worth * v + static_cast<double>(flows[t]);
    }
    (worth >= 0 ? low : high) = v;
    const double newton = v - worth / slope;
    const double next =
        newton > low && newton < high ? newton : (low + high) / 2;
    if (next == v || high - low <= 0x1p-60) break;
    v = next;
  }
  return 1 / v - 1;
}

std::int64_t RoundedLinearRate(std::span<const std::int64_t> flows,
                               double estimate,
                               std::int64_t unitsPerMonthlyRate) {
  // k - 1/2 units is the monthly rate (2k - 1) / (2 units), so
  // v = 2 units / (2 units + 2k - 1).
  const std::int64_t twice = 2 * unitsPerMonthlyRate;
  return RoundFrom(estimate * static_cast<double>(unitsPerMonthlyRate),
                   [&](std::int64_t k) {
                     return WorthSignAt(flows, twice, twice + 2 * k - 1, 1);
                   });
}

std::int64_t RoundedEffectiveRate(std::span<const std::int64_t> flows,
                                  double estimate) {
  // k - 1/2 hundredths of a percent is the yearly rate (2k - 1) / 20000:
  // v^12 = 20000 / (19999 + 2k).
  return RoundFrom(std::expm1(12 * std::log1p(estimate)) * 10'000,
                   [&](std::int64_t k) {
                     return WorthSignAt(flows, 20'000, 19'999 + 2 * k, 12);
                   });
}

}  // namespace vamcalc
