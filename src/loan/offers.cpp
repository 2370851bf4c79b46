/*
 * Prices a loan offer from the borrower's side and ranks offers against each other. WorkOutOffer
 * checks the terms, takes fee and deposit off the amount, turns the repayment plan into one cash
 * flow per month and sums the cost. From those flows it derives the effective and nominal rates,
 * and from a quoted instalment the yearly rate behind it. SetOfferField stores values unchecked,
 * since the ranges are tested only when the offer is worked out. CompareOffers ranks finished
 * results by effective rate, not by cost.
 */
#include "loan/offers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "loan/big_integer.h"
#include "loan/exact_figures.h"
#include "loan/worth.h"

namespace vamcalc {

namespace {

using boost::multiprecision::cpp_int;

// Units of the rates: hundredths of a yearly percent, and ten-thousandths,
// per unit of the monthly rate.
constexpr std::int64_t kNominalE2PerMonthly = 1200 * 100;
constexpr std::int64_t kYearlyE4PerMonthly = 1200 * 10'000;

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) {
  return value >= low && value <= high;
}

// Runs at compile time, so a range listed out of enum order stops the build. Check can therefore
// walk the table and report the first failing field in OfferField order.
constexpr bool RangesInFieldOrder() {
  for (std::size_t i = 0; i < kOfferFieldCount; ++i) {
    if (kOfferFieldRanges[i].field != static_cast<OfferField>(i)) return false;
  }
  return true;
}
static_assert(RangesInFieldOrder(), "one range per OfferField, in its order");

// The value of `field` in `terms`; nothing for the price not given.
std::optional<std::int64_t> FieldValue(const OfferTerms& terms,
                                       OfferField field) {
  switch (field) {
    case OfferField::Amount:
      return terms.amount;
    case OfferField::Count:
      return terms.count;
    case OfferField::Rate:
      // The price holds one alternative at a time, so either Rate or QuotedInstalment has no value
      // here and Check passes over it.
      if (const auto* rate = std::get_if<YearlyRate>(&terms.price)) {
        return rate->e4;
      }
      return std::nullopt;
    case OfferField::QuotedInstalment:
      if (const auto* quoted = std::get_if<QuotedInstalment>(&terms.price)) {
        return quoted->amount;
      }
      return std::nullopt;
    case OfferField::FeePercent:
      return terms.feePercentE4;
    case OfferField::FeeAmount:
      return terms.feeAmount;
    case OfferField::Grace:
      return terms.graceMonths;
    case OfferField::Deposit:
      return terms.deposit;
    case OfferField::DepositRate:
      return terms.depositRateE4;
  }
  throw std::invalid_argument("FieldValue: no such field");
}

std::optional<OfferRejection> Check(const OfferTerms& terms) {
  for (const OfferFieldRange& range : kOfferFieldRanges) {
    const std::optional<std::int64_t> value = FieldValue(terms, range.field);
    // Some fields are bounded by the loan itself, so their upper limit moves with the amount in
    // these terms.
    const std::int64_t high = range.upToAmount ? terms.amount : range.high;
    if (value && !Within(*value, range.low, high)) {
      return OfferRejection{range.field, OfferFault::OutOfRule};
    }
  }
  return std::nullopt;
}

// amount × e4 / 10^6 rounded, a half up, taken apart like MonthlyInterest
// so that no product leaves 64 bits.
std::int64_t PercentOf(std::int64_t amount, std::int64_t e4) {
  constexpr std::int64_t kScale = 100 * 10'000;
  // For 1,500,030 at 2.5 % (e4 = 25000), the whole million gives 25,000 and the remaining 500,030
  // gives 12,500.75, rounded to 12,501: together 37,501.
  return amount / kScale * e4 +
         (2 * (amount % kScale) * e4 + kScale) / (2 * kScale);
}

// The instalments month by month, from the first, and what each grace
// month pays.
struct Repayment {
  std::vector<std::int64_t> instalments;
  std::int64_t eachGraceMonth = 0;
};

// A quoted instalment is taken as it stands: the grace months then pay nothing, and
// terms.graceInterest has no effect.
Repayment RepaymentOf(const OfferTerms& terms) {
  Repayment repayment;
  if (const auto* quoted = std::get_if<QuotedInstalment>(&terms.price)) {
    repayment.instalments.assign(static_cast<std::size_t>(terms.count),
                                 quoted->amount);
    return repayment;
  }
  const LoanTerms loan{terms.amount, terms.count,
                       std::get<YearlyRate>(terms.price).e4};
  const MethodSummary summary = SummarizeLoan(terms.method, loan);
  // The instalments come from the schedule rather than the summary, because with a tiny amount the
  // rows of equal instalments can fall to zero before the last month.
  for (const ScheduleRow& row : LoanSchedule(summary, loan)) {
    repayment.instalments.push_back(row.instalment);
  }
  // Nothing is repaid during grace, so each grace month bears the same interest, on the full
  // amount.
  const std::int64_t graceInterest = MonthlyInterest(terms.amount, loan.rateE4);
  if (terms.graceInterest == GraceInterest::Monthly) {
    repayment.eachGraceMonth = graceInterest;
  } else {
    const std::int64_t total = graceInterest * terms.graceMonths;
    const std::int64_t share = total / terms.count;
    for (std::int64_t& instalment : repayment.instalments) instalment += share;
    // The last instalment takes what the division dropped, so no unit is lost: 100 over 3
    // instalments adds 33 to each and 1 more to the last.
    repayment.instalments.back() += total - share * terms.count;
  }
  return repayment;
}

// Whether the running sum of `net` changes sign once at most, zeros not
// counted.
bool ChangesSignOnce(const std::vector<std::int64_t>& net) {
  int changes = 0;
  int last = 0;
  std::int64_t sum = 0;
  for (const std::int64_t flow : net) {
    sum += flow;
    const int sign = (sum > 0) - (sum < 0);
    if (sign != 0 && last != 0 && sign != last) ++changes;
    // A zero sum leaves the last sign in place, so 5, 0, 5 counts no change and 5, 0, -5 counts
    // one.
    if (sign != 0) last = sign;
  }
  return changes <= 1;
}

void SetRates(OfferResult& result) {
  // Both rates are zeroed first, because the outcomes that return early or find no rate leave them
  // so.
  result.effectiveE2 = 0;
  result.nominalE2 = 0;
  if (result.cost < 0) {
    result.rates = RateOutcome::CostsNothing;
    return;
  }
  result.rates = RateOutcome::Shown;
  // Paying back exactly what was received is a rate of 0 %, already set, so no root is sought.
  if (result.cost == 0) return;
  std::vector<std::int64_t> net;
  net.reserve(result.flows.size());
  for (const CashFlow& flow : result.flows) net.push_back(flow.net());
  if (!ChangesSignOnce(net)) {
    result.rates = RateOutcome::NoSingleRate;
  } else if (!RootAtMost(net, 1, 1)) {
    result.rates = RateOutcome::AboveHundredPercentAMonth;
  } else {
    const double estimate = EstimateMonthlyRate(net, 1);
    result.effectiveE2 = RoundedEffectiveRate(net, estimate);
    result.nominalE2 = RoundedLinearRate(net, estimate, kNominalE2PerMonthly);
  }
}

// numerator / denominator rounded to a whole number, a half up; both
// positive.
std::int64_t RoundHalfUp(const cpp_int& numerator, const cpp_int& denominator) {
  return static_cast<std::int64_t>((2 * numerator + denominator) /
                                   (2 * denominator));
}

void SetSolvedRate(const OfferTerms& terms, OfferResult& result) {
  result.solvedRateE4 = 0;
  const auto* quoted = std::get_if<QuotedInstalment>(&terms.price);
  if (quoted == nullptr) {
    result.solved = SolvedOutcome::NotQuoted;
    return;
  }
  // Every method's unrounded instalment grows with the rate from
  // amount / count at 0 %.
  const cpp_int excess = cpp_int(quoted->amount) * terms.count - terms.amount;
  // Set ahead as the answer for the early returns below; each branch that finds a rate overwrites
  // it.
  result.solved = SolvedOutcome::NoRateGivesIt;
  if (excess < 0) return;
  switch (terms.method) {
    case LoanMethod::Annuity: {
      // The rate is the monthly one at which the quoted instalments repay
      // the amount: flows of a borrower who receives it and pays them.
      result.solved = SolvedOutcome::Solved;
      // The instalments add up to exactly the amount, so the rate stays at 0.
      if (excess == 0) return;
      std::vector<std::int64_t> flows(
          static_cast<std::size_t>(terms.count) + 1, -quoted->amount);
      // An amount of 1000 with three instalments of 400 becomes 1000, -400, -400, -400. Fee, grace
      // and deposit play no part in this rate.
      flows[0] = terms.amount;
      // One twelfth a month is 100 % a year.
      if (!RootAtMost(flows, 1, 12)) {
        result.solved = SolvedOutcome::NoRateGivesIt;
        return;
      }
      result.solvedRateE4 = RoundedLinearRate(
          flows, EstimateMonthlyRate(flows, 1.0 / 12), kYearlyE4PerMonthly);
      return;
    }
    case LoanMethod::Own:
    case LoanMethod::QuickRule: {
      // Linear in the rate r: (P + P r months / 1200) / n, so
      // r = 1200 (q n - P) / (P months).
      const cpp_int numerator = cpp_int(2400) * 10'000 * excess;
      // The months come doubled, hence 2400 and not 1200 above. For the quick rule with 1200 over
      // 12 at 113, the excess is 156 and the rate 24,000,000 × 156 / (13 × 1200) = 240000, which
      // is 24 %.
      const cpp_int denominator =
          cpp_int(TwiceInterestMonths(terms.method, terms.count)) *
          terms.amount;
      // Compared by multiplying out, so the limit applies to the exact rate before rounding.
      if (numerator > denominator * kMaxRateE4) return;
      result.solved = SolvedOutcome::Solved;
      result.solvedRateE4 = RoundHalfUp(numerator, denominator);
      return;
    }
  }
  throw std::invalid_argument("WorkOutOffer: no such method");
}

}  // namespace

OfferOutcome WorkOutOffer(const OfferTerms& terms) {
  // Must come first: the divisions by count and the 64-bit products below rely on the ranges.
  if (std::optional<OfferRejection> rejection = Check(terms)) {
    return *std::move(rejection);
  }
  OfferResult result{};
  result.fee = PercentOf(terms.amount, terms.feePercentE4) + terms.feeAmount;
  result.received = terms.amount - result.fee - terms.deposit;
  if (result.received <= 0) {
    // Blames one field when several deductions add up: the deposit if there is one, then the fixed
    // fee, then the percentage.
    const OfferField field = terms.deposit > 0     ? OfferField::Deposit
                             : terms.feeAmount > 0 ? OfferField::FeeAmount
                                                   : OfferField::FeePercent;
    return OfferRejection{field, OfferFault::NothingReceived};
  }

  const Repayment repayment = RepaymentOf(terms);
  result.firstInstalment = repayment.instalments.front();
  result.lastInstalment = repayment.instalments.back();
  const int months = terms.graceMonths + terms.count;
  const std::int64_t depositInterest =
      MonthlyInterest(terms.deposit, terms.depositRateE4);
  result.flows.reserve(static_cast<std::size_t>(months) + 1);
  result.flows.push_back({0, 0, result.received});
  for (int month = 1; month <= months; ++month) {
    // With 2 grace months, month 3 pays instalments[0].
    const std::int64_t paid =
        month > terms.graceMonths
            ? repayment.instalments[static_cast<std::size_t>(
                  month - terms.graceMonths - 1)]
            : repayment.eachGraceMonth;
    // The deposit comes back whole with the last month's interest.
    const std::int64_t back = month == months ? terms.deposit : 0;
    result.flows.push_back({month, paid, depositInterest + back});
    result.paid += paid;
  }
  result.depositInterest = depositInterest * months;
  // The fee counts as a cost because it was held back from the amount; the deposit cancels out,
  // being returned. An amount of 1000, fee 20, 1100 paid and 30 deposit interest cost 90.
  result.cost =
      result.paid + result.fee - terms.amount - result.depositInterest;
  SetRates(result);
  SetSolvedRate(terms, result);
  return result;
}

void SetOfferField(OfferTerms& terms, OfferField field, std::int64_t value) {
  // Months are int: a larger count stays as far out of range.
  const int months = static_cast<int>(
      std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
  switch (field) {
    case OfferField::Amount:
      terms.amount = value;
      return;
    case OfferField::Count:
      terms.count = months;
      return;
    case OfferField::Rate:
      // Setting a rate discards a quoted instalment, and the reverse, so the later call decides
      // the price.
      terms.price = YearlyRate{value};
      return;
    case OfferField::QuotedInstalment:
      terms.price = QuotedInstalment{value};
      return;
    case OfferField::FeePercent:
      terms.feePercentE4 = value;
      return;
    case OfferField::FeeAmount:
      terms.feeAmount = value;
      return;
    case OfferField::Grace:
      terms.graceMonths = months;
      return;
    case OfferField::Deposit:
      terms.deposit = value;
      return;
    case OfferField::DepositRate:
      terms.depositRateE4 = value;
      return;
  }
}

OfferComparison CompareOffers(std::span<const OfferResult> offers) {
  // Below every effective rate shown, which is 0 or more.
  static constexpr std::int64_t kCostsNothing = -1;
  // Offers without a single rate, or above the limit, have no key: they can't be cheapest but
  // still get a cost difference.
  const auto key = [](const OfferResult& offer) -> std::optional<std::int64_t> {
    if (offer.rates == RateOutcome::CostsNothing) return kCostsNothing;
    if (offer.rates == RateOutcome::Shown) return offer.effectiveE2;
    return std::nullopt;
  };
  std::optional<std::int64_t> lowest;
  for (const OfferResult& offer : offers) {
    const std::optional<std::int64_t> k = key(offer);
    if (k && (!lowest || *k < *lowest)) lowest = k;
  }
  OfferComparison comparison;
  // With no offers, or none that can be ranked, both lists stay empty.
  if (!lowest) return comparison;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // Ties are all listed, including every offer that costs nothing, however much each one gains.
    if (key(offers[i]) == lowest) comparison.cheapest.push_back(i);
  }
  const std::int64_t base = offers[comparison.cheapest.front()].cost;
  for (const OfferResult& offer : offers) {
    // Can be negative, since the lowest rate need not mean the lowest cost: against a cheapest
    // offer costing 90, one costing 60 gives -30.
    comparison.costOverCheapest.push_back(offer.cost - base);
  }
  return comparison;
}

}  // namespace vamcalc
