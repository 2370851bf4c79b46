/*
 * Checks that the checked floating-point steps either return an exact expected value or throw a
 * FloatingPointError of the right kind. Each step has a table of rows, and every row runs as a
 * test of its own, named after the row. Rows for storing a double carry a flag for overflow; those
 * for flooring and dividing share one row type and one checker, which takes the step as a
 * callable. The tables need a long double wider than double, such as the 80-bit extended format.
 */
#include "arith/floating_point.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace vamcalc {
namespace {

using Kind = FloatingPointError::Kind;

TEST(FloatingPointErrorTest, MessageOfEachKind) {
  EXPECT_STREQ(FloatingPointError(Kind::DivisionByZero).what(),
               "Floating point division by zero");
  EXPECT_STREQ(FloatingPointError(Kind::InvalidOperation).what(),
               "Invalid floating point operation");
  EXPECT_STREQ(FloatingPointError(Kind::Overflow).what(),
               "Floating point overflow");
  EXPECT_EQ(FloatingPointError(Kind::Overflow).kind(), Kind::Overflow);
}

struct StoreCase {
  // Becomes the suffix of the test's name, so it must be unique within its table and hold only
  // letters and digits.
  const char* name;
  long double value;
  bool overflows;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreDoubleTest : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreDoubleTest, RoundsOrOverflows) {
  const StoreCase& c = GetParam();
  if (c.overflows) {
    // Caught by hand rather than with EXPECT_THROW, so that the kind and the message can be
    // checked too.
    try {
      StoreDouble(c.value);
      FAIL() << "no overflow";
    } catch (const FloatingPointError& e) {
      EXPECT_EQ(e.kind(), FloatingPointError::Kind::Overflow);
      EXPECT_STREQ(e.what(), "Floating point overflow");
    }
  } else {
    // The cast runs only for rows that fit, since converting a value outside double's range is
    // undefined.
    EXPECT_EQ(StoreDouble(c.value), static_cast<double>(c.value));
  }
}

constexpr long double kDblMax = DBL_MAX;
// Half a unit in the last place of DBL_MAX.
const long double kHalfUlp = std::ldexp(1.0L, 1023 - 53);

// DBL_MAX is odd in its last place, so a tie rounds to even, up to 2^1024, and overflows: adding
// 2^970 throws, while adding 2^969 rounds back to DBL_MAX. Values too small for a double become
// denormal or zero without an error.
INSTANTIATE_TEST_SUITE_P(
    Range, StoreDoubleTest,
    testing::Values(
        StoreCase{"Zero", 0, false},
        StoreCase{"Third", 1.0L / 3, false},
        StoreCase{"Largest", kDblMax, false},
        StoreCase{"NegativeLargest", -kDblMax, false},
        StoreCase{"JustBelowHalfway", kDblMax + kHalfUlp / 2, false},
        StoreCase{"Halfway", kDblMax + kHalfUlp, true},
        StoreCase{"NegativeHalfway", -kDblMax - kHalfUlp, true},
        StoreCase{"Exponent500", 1e500L, true},
        StoreCase{"UnderflowToDenormal", 1e-320L, false},
        StoreCase{"UnderflowToZero", 1e-400L, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A step's row: its result, or the kind of error it must throw.
struct StepCase {
  const char* name;
  long double first;
  long double second;  // the divisor; unused by FloorToInt64
  // Not looked at when the row expects an error.
  long double result;
  std::optional<Kind> error;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Runs `step` on the row and checks its result or its error.
template <typename Step>
void ExpectStep(const StepCase& c, Step step) {
  try {
    const long double result = step(c);
    EXPECT_FALSE(c.error.has_value()) << "no error, result " << result;
    // EXPECT_FALSE lets the test go on, so this keeps a missing error from being reported a second
    // time as a wrong result.
    if (!c.error) {
      EXPECT_EQ(result, c.result);
    }
  } catch (const FloatingPointError& e) {
    // ASSERT leaves the function here, so the empty optional is never dereferenced below.
    ASSERT_TRUE(c.error.has_value()) << e.what();
    EXPECT_EQ(e.kind(), *c.error);
  }
}

// One more than the largest 64-bit signed integer, so the first value too high to floor.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

class FloorToInt64Test : public testing::TestWithParam<StepCase> {};

TEST_P(FloorToInt64Test, RoundsDownOrIsInvalid) {
  ExpectStep(GetParam(), [](const StepCase& c) {
    return static_cast<long double>(FloorToInt64(c.first));
  });
}

// Every value up to 2^64 is exact at extended precision, so the rows can
// name the integers on either side of the 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Range, FloorToInt64Test,
    testing::Values(
        StepCase{"Zero", 0, 0, 0, {}},
        StepCase{"Fraction", 2.75L, 0, 2, {}},
        StepCase{"NegativeFractionGoesDown", -0.5L, 0, -1, {}},
        StepCase{"Highest", kTwoTo63 - 1, 0, kTwoTo63 - 1, {}},
        StepCase{"HighestWithAFraction", kTwoTo63 - 0.5L, 0, kTwoTo63 - 1, {}},
        StepCase{"Lowest", -kTwoTo63, 0, -kTwoTo63, {}},
        StepCase{"TwoTo63", kTwoTo63, 0, 0, Kind::InvalidOperation},
        StepCase{"BelowLowest", -kTwoTo63 - 1, 0, 0, Kind::InvalidOperation},
        StepCase{"Infinity", std::numeric_limits<long double>::infinity(), 0,
                 0, Kind::InvalidOperation},
        StepCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(),
                 0, 0, Kind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

class DivideTest : public testing::TestWithParam<StepCase> {};

TEST_P(DivideTest, DividesOrNamesTheZeroDivisor) {
  ExpectStep(GetParam(),
             [](const StepCase& c) { return Divide(c.first, c.second); });
}

// Results are compared exactly, so 1105000 / 12 = 92083.33… would fail if rounded to double on the
// way. Zero over zero is invalid, not a division by zero, whatever the zero's sign.
INSTANTIATE_TEST_SUITE_P(
    Divisors, DivideTest,
    testing::Values(
        // Not rounded to double: the quotient keeps its 64-bit mantissa.
        StepCase{"ExtendedQuotient", 1105000, 12, 1105000.0L / 12, {}},
        StepCase{"ZeroDividend", 0, 12, 0, {}},
        StepCase{"ByZero", 1, 0, 0, Kind::DivisionByZero},
        StepCase{"NegativeByZero", -1, 0, 0, Kind::DivisionByZero},
        StepCase{"ByNegativeZero", 1, -0.0L, 0, Kind::DivisionByZero},
        StepCase{"ZeroByZero", 0, 0, 0, Kind::InvalidOperation},
        StepCase{"NegativeZeroByZero", -0.0L, 0, 0, Kind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
