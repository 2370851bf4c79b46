// The steps at which the program's extended-precision arithmetic meets a
// double or a 64-bit integer, each failing as the processor would.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace vamcalc {

// An arithmetic step that has no double-precision result.
// what() is the English message of its kind, e.g. "Floating point overflow".
class FloatingPointError : public std::runtime_error {
 public:
  enum class Kind { DivisionByZero, InvalidOperation, Overflow };

  explicit FloatingPointError(Kind kind);

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

// Rounds `value` to the nearest double.
// Throws FloatingPointError(Overflow) when it lies beyond the double range.
double StoreDouble(long double value);

// Rounds `value` toward negative infinity.
// Throws FloatingPointError(InvalidOperation) when the result lies outside
// the 64-bit range or `value` is not a number.
std::int64_t FloorToInt64(long double value);

// `dividend` / `divisor` at extended precision.
// Throws FloatingPointError for a zero divisor: InvalidOperation when the
// dividend is zero too, DivisionByZero otherwise.
long double Divide(long double dividend, long double divisor);

}  // namespace vamcalc
