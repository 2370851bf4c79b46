// The ways a loan's instalments can be worked out, side by side, and the
// repayment schedule of each. Every figure is a whole unit of money, rounded
// exactly from its formula; nothing here uses binary floating point except
// the program's own method, which is CalculateLoan itself.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "loan/loan.h"

namespace vamcalc {

// The inputs as whole numbers in the ranges every method can serve.
struct LoanTerms {
  std::int64_t amount;        // 1 to 10^15
  int count;                  // 1 to 1200 instalments, one a month
  std::int64_t rateE4;        // yearly percent times 10^4: 18% is 180000
};

// The first input outside those ranges, or not a number in the form read.
struct TermsRejection {
  LoanField field;
};

using TermsOutcome = std::variant<TermsRejection, LoanTerms>;

// Reads the three texts the main window used: amount and count whole, the
// rate with at most four decimals after `decimalSeparator`. Never throws but
// for memory.
TermsOutcome ReadLoanTerms(const LoanInputs& inputs, char16_t decimalSeparator);

// The rate rateE4 / 10^4 as CalculateLoan holds it once read from any text
// of it: the double nearest its extended-precision value, since both that
// reading and the division here are correctly rounded. Never throws.
double RateAsCalculated(std::int64_t rateE4);

enum class LoanMethod {
  Own,        // the main window's: CalculateLoan on the same texts
  QuickRule,  // interest = P r (n + 1) / 2400, rounded down
  Annuity,    // equal instalments at the monthly rate r / 1200
};

// What a method asks of the borrower in all.
struct MethodSummary {
  LoanMethod method;
  std::int64_t instalment;      // every instalment but perhaps the last
  std::int64_t lastInstalment;  // what is left for the last; may be 0 when a
                                // tiny amount is repaid before the last month
  std::int64_t totalInterest;
  std::int64_t totalRepayment;  // amount plus total interest
};

// Works out `method` for `terms`; LoanMethod::Own gives the figures
// CalculateLoan gives for any texts that ReadLoanTerms reads as `terms`.
// Throws std::invalid_argument for a method outside LoanMethod; terms in
// the ranges above give no other error.
MethodSummary SummarizeLoan(LoanMethod method, const LoanTerms& terms);

// For a method whose interest is a fixed number of months of interest on
// the whole amount, twice that number for `count` instalments: count + 1
// for the quick rule, 2 (floor(count / 2) + 1) for the program's own.
// Throws std::invalid_argument for equal instalments, whose interest falls
// with what is owed.
std::int64_t TwiceInterestMonths(LoanMethod method, int count);

// One instalment of a schedule; `remaining` is the principal still owed
// after it.
struct ScheduleRow {
  int number;  // from 1
  std::int64_t instalment;
  std::int64_t interest;
  std::int64_t principal;
  std::int64_t remaining;
};

// The rows of `summary`'s method, one per instalment. The instalments add up
// to the total repayment, the interest parts to the total interest and the
// principal parts to the amount; the last row leaves nothing owed. Throws
// std::invalid_argument for a method outside LoanMethod.
std::vector<ScheduleRow> LoanSchedule(const MethodSummary& summary,
                                      const LoanTerms& terms);

}  // namespace vamcalc
