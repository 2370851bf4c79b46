#pragma once

// A second computation of the number reading and of the loan, with GNU MPFR
// in place of the processor: every step correctly rounded at the precision
// and within the exponent range of the hardware type that the program
// stores it in, overflow and subnormals included.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vamcalc::fuzz {

// The text's number rounded to nearest 80-bit extended; nothing where
// ParseNumberDef must give -1 (no number, or beyond the extended range).
// The text is read by ParseNumberDef's grammar, written apart from it.
std::optional<long double> OracleRead(std::u16string_view text,
                                      char16_t separator);

// `value` rounded to nearest double; nothing where that overflows.
std::optional<double> OracleStore(long double value);

// Extended-precision arithmetic, rounded to nearest.
long double OracleAdd(long double a, long double b);
long double OracleMul(long double a, long double b);
long double OracleDiv(long double a, long double b);  // b must not be 0
long double OracleFloor(long double a);

// `value` rounded toward negative infinity, or nothing outside the 64-bit
// integer range.
std::optional<std::int64_t> OracleFloorToInt64(long double value);

}  // namespace vamcalc::fuzz
