// What a loan offer really costs: its fees, grace period, blocked deposit
// and instalments as the borrower's monthly cash flows, and the one yearly
// rate at which they are worth nothing. Every figure is exact but the
// instalments of the program's own method, which are CalculateLoan's; the
// rates are rounded from their exact values, the rounding proved in exact
// arithmetic, so a rate shown is never a hundredth off.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "loan/methods.h"
#include "loan/term_limits.h"

namespace vamcalc {

// How the interest of the grace months is paid.
enum class GraceInterest {
  Monthly,  // each grace month, amount × rate / 1200 rounded
  Spread,   // their sum over the instalments: the sum / count rounded down
            // on each, the rest on the last
};

// The bank states the yearly rate, or quotes the instalment.
struct YearlyRate {
  std::int64_t e4;  // percent times 10^4, 0 to 100 %
};
struct QuotedInstalment {
  std::int64_t amount;  // every instalment, 1 to 2 × 10^15
};

struct OfferTerms {
  std::int64_t amount;  // 1 to 10^15
  int count;            // 1 to 1200 instalments, one a month
  LoanMethod method;    // how the rate makes the instalments
  std::variant<YearlyRate, QuotedInstalment> price;
  std::int64_t feePercentE4 = 0;  // of the amount, times 10^4: 0 to 100 %
  std::int64_t feeAmount = 0;     // 0 to 10^15
  int graceMonths = 0;            // 0 to 60, before the first instalment
  GraceInterest graceInterest = GraceInterest::Monthly;
  std::int64_t deposit = 0;        // 0 to the amount, blocked till the end
  std::int64_t depositRateE4 = 0;  // yearly, times 10^4: 0 to 100 %
};

// The inputs of an offer, in the order they are checked.
enum class OfferField {
  Amount,
  Count,
  Rate,
  QuotedInstalment,
  FeePercent,
  FeeAmount,
  Grace,
  Deposit,
  DepositRate,
};

// The values an input takes: whole numbers from `low` to `high` (or to the
// offer's amount), held times 10^`decimals`.
struct OfferFieldRange {
  OfferField field;
  std::int64_t low;
  std::int64_t high;
  bool upToAmount;  // high is the offer's amount
  int decimals;
};

// One row per OfferField, in its order; the number of inputs is its size.
inline constexpr std::array kOfferFieldRanges = {
    OfferFieldRange{OfferField::Amount, 1, kMaxAmount, false, 0},
    OfferFieldRange{OfferField::Count, 1, kMaxCount, false, 0},
    OfferFieldRange{OfferField::Rate, 0, kMaxRateE4, false, 4},
    // At 100 % one instalment is 13 / 12 of the amount; twice the largest
    // amount keeps every sum of 1200 of them within 64 bits.
    OfferFieldRange{OfferField::QuotedInstalment, 1, 2 * kMaxAmount, false, 0},
    OfferFieldRange{OfferField::FeePercent, 0, kMaxRateE4, false, 4},
    OfferFieldRange{OfferField::FeeAmount, 0, kMaxAmount, false, 0},
    OfferFieldRange{OfferField::Grace, 0, 60, false, 0},
    OfferFieldRange{OfferField::Deposit, 0, 0, true, 0},
    OfferFieldRange{OfferField::DepositRate, 0, kMaxRateE4, false, 4},
};
inline constexpr std::size_t kOfferFieldCount = kOfferFieldRanges.size();

// Puts `value`, as its range holds it, in `terms` as `field`: the rate or
// the quoted instalment as the price. A count of months beyond an int is
// kept just beyond the range. Never throws.
void SetOfferField(OfferTerms& terms, OfferField field, std::int64_t value);

// What is wrong with an input.
enum class OfferFault {
  OutOfRule,        // not a value its range admits
  NothingReceived,  // fee and deposit leave nothing of the amount
};

// The first input out of its range (in the order of OfferField), or a fee
// and deposit leaving nothing received (named as the deposit when there is
// one, else the fee).
struct OfferRejection {
  OfferField field;
  OfferFault fault;
};

// One month of the borrower's money; month 0 is the loan's day.
struct CashFlow {
  int month;
  std::int64_t paid;      // instalments and grace interest
  std::int64_t received;  // the loan less fee and deposit, deposit interest,
                          // the deposit back
  std::int64_t net() const { return received - paid; }
};

enum class RateOutcome {
  Shown,         // the rates below are the offer's (0 when it costs 0)
  CostsNothing,  // more is received than paid, deposit interest counted
  NoSingleRate,  // the flows' running sum changes sign more than once
  AboveHundredPercentAMonth,  // too dear for a rate worth showing
};

enum class SolvedOutcome {
  NotQuoted,      // the offer states its rate
  Solved,         // solvedRateE4 is the rate
  NoRateGivesIt,  // no rate from 0 to 100 % gives the quoted instalment
};

struct OfferResult {
  std::int64_t fee;  // amount × percent / 100 rounded, a half up, plus sum
  std::int64_t received;  // at month 0
  std::int64_t firstInstalment;
  std::int64_t lastInstalment;
  std::int64_t paid;  // instalments and grace interest in all
  std::int64_t depositInterest;  // received in all
  std::int64_t cost;  // paid + fee - amount - deposit interest
  std::vector<CashFlow> flows;  // months 0 to grace + count
  RateOutcome rates;
  // Hundredths of a percent, when `rates` is Shown: the effective yearly
  // rate (1 + m)^12 - 1 and the nominal 12 m, m the monthly rate above 0 at
  // which the flows are worth nothing.
  std::int64_t effectiveE2;
  std::int64_t nominalE2;
  SolvedOutcome solved;
  // For a quoted instalment: the yearly rate, times 10^4, at which the
  // method's unrounded instalment is the quoted one.
  std::int64_t solvedRateE4;
};

using OfferOutcome = std::variant<OfferRejection, OfferResult>;

// Works out `terms`, or says which input is out of range. Throws what
// SummarizeLoan throws, which in-range terms never give,
// std::invalid_argument for a method outside LoanMethod, and
// std::bad_alloc.
OfferOutcome WorkOutOffer(const OfferTerms& terms);

// Offers side by side. The cheapest are those at the lowest effective rate
// shown, one offer that costs nothing being cheaper than any rate; several
// when equal. An offer without a rate shown is never cheapest.
struct OfferComparison {
  std::vector<std::size_t> cheapest;  // indices into the offers, in order
  // Each offer's cost less the first cheapest's; empty when none is.
  std::vector<std::int64_t> costOverCheapest;
};

// Compares any number of offers (the window has four). Never throws but
// for memory.
OfferComparison CompareOffers(std::span<const OfferResult> offers);

}  // namespace vamcalc
