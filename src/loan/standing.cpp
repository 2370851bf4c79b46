/*
 * Prices the settling of a loan on one day by splitting its schedule at the later of the last paid
 * and the last due instalment. Unpaid instalments up to the split go whole into the arrears, with
 * a penalty for the days they are late. Past it, only the principal left and the interest run up
 * since the split's due day are owed. Interest works out both penalties and accrual, rounding each
 * result once.
 */
#include "loan/standing.h"

#include <algorithm>
#include <stdexcept>

#include "loan/big_integer.h"

namespace vamcalc {

namespace {

using boost::multiprecision::cpp_int;

// A yearly percent times 10^4 over a year of 365 days: amount × rateE4 ×
// days / kYearE4, rounded.
constexpr std::int64_t kYearE4 = 36'500 * 10'000;

// amount × rateE4 × days / (36 500 × 10^4), a half up; all at least 0. The
// product of the largest of each passes 64 bits, so it is taken whole.
std::int64_t Interest(std::int64_t amount, std::int64_t rateE4,
                      std::int64_t days) {
  const cpp_int product = cpp_int(amount) * rateE4 * days;
  // Doubling both sides adds the half without a fraction: a product of 182 500 000, half of
  // kYearE4, gives 1, and one less gives 0.
  return static_cast<std::int64_t>((2 * product + kYearE4) / (2 * kYearE4));
}

}  // namespace

Standing WorkOutStanding(std::span<const ScheduleRow> rows,
                         std::span<const std::int64_t> dueDays,
                         const StandingQuery& query) {
  if (rows.size() != dueDays.size()) {
    throw std::invalid_argument("a due day for every instalment");
  }
  const int count = static_cast<int>(rows.size());
  if (query.paid < 0 || query.paid > count) {
    throw std::invalid_argument("paid instalments out of the schedule");
  }
  if (query.day < query.loanDay) {
    throw std::invalid_argument("a day before the loan");
  }
  Standing standing{};
  standing.paid = query.paid;
  // The binary search needs rising due days; an instalment due on the day itself counts as due.
  standing.due = static_cast<int>(
      std::upper_bound(dueDays.begin(), dueDays.end(), query.day) -
      dueDays.begin());
  for (int k = query.paid + 1; k <= standing.due; ++k) {
    const auto at = static_cast<std::size_t>(k - 1);
    standing.arrears += rows[at].instalment;
    const std::int64_t daysLate = query.day - dueDays[at];
    // An instalment due today joins the arrears but is neither late nor penalised.
    if (daysLate > 0) {
      const std::int64_t penalty = Interest(
          rows[at].instalment, query.rateE4 + query.extraE4, daysLate);
      standing.late.push_back({k, rows[at].instalment, daysLate, penalty});
      standing.penalties += penalty;
    }
  }
  standing.arrears += standing.penalties;

  standing.settledAfter = std::max(query.paid, standing.due);
  const int after = standing.settledAfter;
  // The arrears already hold the principal of the unpaid instalments up to the split, so taking
  // the balance after it counts nothing twice.
  standing.principalOwed =
      after == 0 ? query.amount
                 : rows[static_cast<std::size_t>(after - 1)].remaining;
  // Paid ahead, that instalment falls due after the day: nothing accrues.
  const std::int64_t from =
      after == 0 ? query.loanDay : dueDays[static_cast<std::size_t>(after - 1)];
  standing.accrued = Interest(standing.principalOwed, query.rateE4,
                              std::max<std::int64_t>(0, query.day - from));
  standing.settlement =
      standing.arrears + standing.principalOwed + standing.accrued;
  std::int64_t later = 0;
  for (std::size_t at = static_cast<std::size_t>(after); at < rows.size();
       ++at) {
    later += rows[at].instalment;
  }
  standing.forgiven = later - standing.principalOwed - standing.accrued;
  return standing;
}

}  // namespace vamcalc
