#include "arith/floating_point.h"

#include <cmath>
#include <limits>

namespace vamcalc {

namespace {

using Kind = FloatingPointError::Kind;

const char* FloatingPointMessage(Kind kind) {
  switch (kind) {
    case Kind::DivisionByZero:
      return "Floating point division by zero";
    case Kind::InvalidOperation:
      return "Invalid floating point operation";
    case Kind::Overflow:
      return "Floating point overflow";
  }
  return "Invalid floating point operation";
}

}  // namespace

FloatingPointError::FloatingPointError(Kind kind)
    : std::runtime_error(FloatingPointMessage(kind)), kind_(kind) {}

double StoreDouble(long double value) {
  // Halfway between the largest double and the next power of two (half a
  // unit in its last place, 2^970): from here on, rounding to nearest gives
  // infinity. Spelled as a literal, since ldexp is not constexpr everywhere.
  constexpr long double kOverflowThreshold =
      static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;
  if (std::fabs(value) >= kOverflowThreshold) {
    throw FloatingPointError(Kind::Overflow);
  }
  return static_cast<double>(value);
}

std::int64_t FloorToInt64(long double value) {
  // A value outside the 64-bit range has no integer: an invalid operation,
  // as on the processor.
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  const long double floored = std::floor(value);
  if (!(floored >= -kTwoTo63 && floored < kTwoTo63)) {
    throw FloatingPointError(Kind::InvalidOperation);
  }
  return static_cast<std::int64_t>(floored);
}

long double Divide(long double dividend, long double divisor) {
  if (divisor == 0) {
    throw FloatingPointError(dividend == 0 ? Kind::InvalidOperation
                                           : Kind::DivisionByZero);
  }
  return dividend / divisor;
}

}  // namespace vamcalc
