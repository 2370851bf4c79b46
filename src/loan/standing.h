// Where a running loan stands on a given day: the instalments due, paid and
// late, each late one's penalty by the day, the arrears, and the sum that
// settles the loan that day with the interest it forgives. Exact integers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "loan/methods.h"
#include "text/wide_money.h"

namespace vamcalc {

// The loan and the question asked of it. Days are numbers on one count
// (a day's number is one more than the day before's), so that the calendar
// the dates are read in stays the caller's.
struct StandingQuery {
  std::int64_t amount;   // the loan, 1 to 10^15
  std::int64_t rateE4;   // the yearly rate, percent times 10^4
  std::int64_t extraE4;  // the penalty's percent over the rate, times 10^4
  std::int64_t loanDay;  // the day the loan was made
  std::int64_t day;      // the day asked about, on or after loanDay
  int paid;              // instalments paid, from the first: 0 to the count
};

// An instalment due before the day asked about and not paid.
struct LateInstalment {
  int number;  // from 1
  std::int64_t instalment;
  std::int64_t daysLate;  // from its due day to the day asked about
  std::int64_t penalty;   // instalment × (rate + extra) × days / 36 500
};

struct Standing {
  int due;   // instalments whose due day is on or before the day
  int paid;  // as asked
  std::vector<LateInstalment> late;  // in order
  WideMoney penalties;         // the late instalments' penalties summed
  WideMoney arrears;           // every unpaid instalment due, and penalties
  int settledAfter;            // the later of the last paid and the last due
  std::int64_t principalOwed;  // after instalment `settledAfter`
  std::int64_t accrued;        // interest on it from that one's due day
  WideMoney settlement;        // arrears + principal owed + accrued
  std::int64_t forgiven;       // later instalments less principal and accrued
};

// Works out `query` for a loan whose schedule is `rows` (LoanSchedule's,
// instalment k at k - 1) due on `dueDays` (the same order, rising). Every
// rounding is to the whole unit, a half up, one instalment at a time.
// Throws std::invalid_argument for rows and days of different counts, a
// paid count outside 0 to the count, or a day before the loan's.
Standing WorkOutStanding(std::span<const ScheduleRow> rows,
                         std::span<const std::int64_t> dueDays,
                         const StandingQuery& query);

}  // namespace vamcalc
