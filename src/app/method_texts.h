// What the details window calls each way of working out a loan.
#pragma once

#include <QString>

#include "loan/methods.h"

namespace vamcalc {

// The three methods in the order the window shows them, right to left.
inline constexpr LoanMethod kLoanMethods[] = {
    LoanMethod::Own, LoanMethod::QuickRule, LoanMethod::Annuity};

// A short Persian name for `method`, for titles and the method picker.
QString MethodName(LoanMethod method);

// A Persian line saying how `method`'s schedule spreads its rounding, for
// under the table.
QString RoundingNote(LoanMethod method);

}  // namespace vamcalc
