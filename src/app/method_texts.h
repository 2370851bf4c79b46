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

// The name a schedule of `method` for `terms` is offered to be saved under:
// the method's name with "-" between its words, the amount, the count and
// the rate (with "." before its fraction, if any) in ASCII digits, joined by
// "-", then "." and `suffix`: "اقساط-مساوی-1000000000-60-23.5.pdf".
QString ScheduleFileName(LoanMethod method, const LoanTerms& terms,
                         const QString& suffix);

// A Persian line saying how `method`'s schedule spreads its rounding, for
// under the table.
QString RoundingNote(LoanMethod method);

}  // namespace vamcalc
