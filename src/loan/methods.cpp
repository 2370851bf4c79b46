#include "loan/methods.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/floating_point.h"
#include "loan/exact_figures.h"

namespace vamcalc {

namespace {

// A summary whose instalments are all `instalment` but the last, which takes
// what is left of amount plus interest.
MethodSummary WithLastTakingTheRest(LoanMethod method, const LoanTerms& terms,
                                    std::int64_t instalment,
                                    std::int64_t totalInterest) {
  const std::int64_t totalRepayment = terms.amount + totalInterest;
  return {method, instalment,
          totalRepayment - (terms.count - 1) * instalment, totalInterest,
          totalRepayment};
}

// The rows of the equal-instalment method: each month the interest on what is
// owed, the rest of the instalment off the principal, and the last month
// clears what is left. With a tiny amount the rounded instalment can repay
// the principal before the last month; no row then takes more principal than
// is owed, and the months after it are empty.
std::vector<ScheduleRow> AnnuityRows(std::int64_t instalment,
                                     const LoanTerms& terms) {
  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(terms.count));
  std::int64_t owed = terms.amount;
  for (int number = 1; number <= terms.count; ++number) {
    const std::int64_t interest = MonthlyInterest(owed, terms.rateE4);
    const std::int64_t principal =
        number == terms.count ? owed : std::min(instalment - interest, owed);
    owed -= principal;
    rows.push_back({number, interest + principal, interest, principal, owed});
  }
  return rows;
}

// The rows of a method with a fixed total interest, spread evenly: each row
// the total interest / count rounded down, the last row the remainder, and
// the last instalment the remainder of the instalments. When a row's
// instalment less its share of interest is more than the principal still
// owed (a tiny amount over many months), the row repays what is owed and the
// rest of it is interest, so that nothing owed ever goes below zero.
std::vector<ScheduleRow> EvenInterestRows(const MethodSummary& summary,
                                          const LoanTerms& terms) {
  const std::int64_t share = summary.totalInterest / terms.count;
  std::vector<ScheduleRow> rows;
  rows.reserve(static_cast<std::size_t>(terms.count));
  std::int64_t owed = terms.amount;
  for (int number = 1; number <= terms.count; ++number) {
    const bool last = number == terms.count;
    const std::int64_t instalment =
        last ? summary.lastInstalment : summary.instalment;
    const std::int64_t principal =
        last ? owed : std::clamp<std::int64_t>(instalment - share, 0, owed);
    owed -= principal;
    rows.push_back({number, instalment, instalment - principal, principal,
                    owed});
  }
  return rows;
}

}  // namespace

std::int64_t TwiceInterestMonths(LoanMethod method, int count) {
  switch (method) {
    case LoanMethod::Own:
      return 2 * InterestMonths(count);
    case LoanMethod::QuickRule:
      return std::int64_t{count} + 1;
    case LoanMethod::Annuity:
      throw std::invalid_argument(
          "TwiceInterestMonths: equal instalments have no fixed interest");
  }
  throw std::invalid_argument("TwiceInterestMonths: no such method");
}

double RateAsCalculated(std::int64_t rateE4) {
  return StoreDouble(static_cast<long double>(rateE4) / 10'000);
}

MethodSummary SummarizeLoan(LoanMethod method, const LoanTerms& terms) {
  switch (method) {
    case LoanMethod::Own: {
      // Amount and count are whole and below 2^53, so exact as doubles.
      const LoanResults results =
          LoanFigures(static_cast<double>(terms.amount), terms.count,
                      RateAsCalculated(terms.rateE4));
      return WithLastTakingTheRest(method, terms, results.instalment,
                                   results.totalInterest);
    }
    case LoanMethod::QuickRule: {
      const std::int64_t interest =
          FixedInterest(terms.amount, TwiceInterestMonths(method, terms.count),
                        terms.rateE4);
      return WithLastTakingTheRest(method, terms,
                                   (terms.amount + interest) / terms.count,
                                   interest);
    }
    case LoanMethod::Annuity: {
      const std::int64_t instalment =
          AnnuityInstalment(terms.amount, terms.count, terms.rateE4);
      const std::vector<ScheduleRow> rows = AnnuityRows(instalment, terms);
      const std::int64_t interest = std::accumulate(
          rows.begin(), rows.end(), std::int64_t{0},
          [](std::int64_t sum, const ScheduleRow& row) {
            return sum + row.interest;
          });
      return {method, instalment, rows.back().instalment, interest,
              terms.amount + interest};
    }
  }
  throw std::invalid_argument("SummarizeLoan: no such method");
}

std::vector<ScheduleRow> LoanSchedule(const MethodSummary& summary,
                                      const LoanTerms& terms) {
  switch (summary.method) {
    case LoanMethod::Own:
    case LoanMethod::QuickRule:
      return EvenInterestRows(summary, terms);
    case LoanMethod::Annuity:
      return AnnuityRows(summary.instalment, terms);
  }
  throw std::invalid_argument("LoanSchedule: no such method");
}

}  // namespace vamcalc
