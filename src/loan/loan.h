// The main window's calculation: the three texts as typed are read as
// numbers and give the total interest and the instalment, worked in double
// and extended arithmetic and rounded down; a text that is no number is named.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vamcalc {

enum class LoanField { Amount, Count, Rate };

// The three texts as the user typed them, untrimmed.
struct LoanInputs {
  std::u16string amount;  // the loan amount
  std::u16string count;   // the number of instalments
  std::u16string rate;    // the yearly interest, in percent
};

// The first input that is not a number; RejectionMessage(field) is what to
// show for it.
struct LoanRejection {
  LoanField field;
};

struct LoanResults {
  std::int64_t totalInterest;
  std::int64_t instalment;
};

using LoanOutcome = std::variant<LoanRejection, LoanResults>;

// Reads amount, count and rate in that order and stops at the first that is
// not a number (-1 counts as none). Otherwise returns the total interest and
// the instalment, both rounded down.
// Throws FloatingPointError for a zero count (division by zero, or invalid
// for 0/0), for a value beyond the double range (overflow) and for a result
// or month factor beyond the 64-bit range (invalid).
LoanOutcome CalculateLoan(const LoanInputs& inputs,
                          char16_t decimalSeparator = u'.');

// The total interest and the instalment of `amount` over `count`
// instalments at `rate` percent a year, as CalculateLoan works them out
// from the numbers it read, and throwing as it does.
LoanResults LoanFigures(double amount, double count, double rate);

// The months of interest on the whole amount that `count` instalments
// carry in this calculation: half of them rounded down, plus one (12
// carry 7). Throws FloatingPointError(InvalidOperation) beyond 64 bits.
std::int64_t InterestMonths(long double count);

// The message shown when `field` is rejected. Never fails.
std::u16string_view RejectionMessage(LoanField field);

}  // namespace vamcalc
