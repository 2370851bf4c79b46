/*
 * Checks the working out of a loan offer with fees, grace months and a blocked deposit: what is
 * received and paid, the cost, the yearly rates behind the cash flows, and the rate that would
 * give a quoted instalment. Terms are built by small helpers and changed by lambdas on a copy, so
 * each case shows only what differs from a common offer. WorkOutOffer returns either a result or a
 * rejection naming a field and a fault. Results then go to CompareOffers, which finds the cheapest
 * by effective rate and not by cost.
 */
#include "loan/offers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "text/errors.h"

// The expected figures were worked out apart from the program: the
// instalments from the methods' formulas, the rates from the cash flows in
// exact rational arithmetic; the small offers by hand.

namespace vamcalc {
namespace {

constexpr LoanMethod kOwn = LoanMethod::Own;
constexpr LoanMethod kQuick = LoanMethod::QuickRule;
constexpr LoanMethod kAnnuity = LoanMethod::Annuity;

OfferTerms Rated(std::int64_t amount, int count, std::int64_t rateE4,
                 LoanMethod method) {
  // The price is given as a yearly rate in ten-thousandths of a percent, 230000 being 23 %. Fees,
  // grace and deposit are left at their defaults, to be set by With where a case needs them.
  return {amount, count, method, YearlyRate{rateE4}};
}

OfferTerms Quoted(std::int64_t amount, int count, std::int64_t instalment,
                  LoanMethod method = kAnnuity) {
  // Here the price is the instalment itself, and the rate has to be solved from it. The method
  // still matters, as it decides how a rate would turn into that instalment.
  return {amount, count, method, QuotedInstalment{instalment}};
}

template <typename Change>
OfferTerms With(OfferTerms terms, Change change) {
  // Works on a copy, since the terms come in by value; the shared constants below stay as they are
  // however many cases change them.
  change(terms);
  return terms;
}

// The result of terms that must be accepted; a rejection ends the test.
OfferResult WorkOutOrFail(const OfferTerms& terms) {
  const OfferOutcome outcome = WorkOutOffer(terms);
  if (const auto* rejection = std::get_if<OfferRejection>(&outcome)) {
    // Thrown because a function that returns a value can't use GoogleTest's fatal assertions.
    throw std::runtime_error(
        "offer rejected at field " +
        std::to_string(static_cast<int>(rejection->field)));
  }
  return std::get<OfferResult>(outcome);
}

// The base of most cases: 1000000000 over 60 months at 23 % in equal instalments, with no fee,
// grace or deposit.
const OfferTerms kFiveYears = Rated(1'000'000'000, 60, 230'000, kAnnuity);
const OfferTerms kWithDeposit =
    With(Rated(1'000'000'000, 60, 180'000, kAnnuity),
         [](OfferTerms& t) { t.deposit = 200'000'000; });
const OfferTerms kWithGrace =
    With(Rated(1'000'000'000, 48, 200'000, kAnnuity),
         [](OfferTerms& t) { t.graceMonths = 6; });
const OfferTerms kQuoted = Quoted(1'000'000'000, 36, 40'000'000);

// The offers' figures.

struct FiguresCase {
  const char* name;
  OfferTerms terms;
  // What the borrower has in hand at the start: the amount less the fees and the deposit. With
  // 200000000 of 1000000000 blocked it is 800000000.
  std::int64_t received;
  std::int64_t firstInstalment;
  std::int64_t lastInstalment;
  // The sum of the instalments and of interest paid during grace. The fee is not in it, because it
  // was already held back from what is received.
  std::int64_t paid;
  // What is paid above the amount, plus the fees, less the interest the deposit earns. A 2 % fee
  // on 1000000000 raises 691428261 by 20000000 to 711428261, while the deposit itself adds
  // nothing, as it is returned.
  std::int64_t cost;
  // Yearly rate with monthly compounding, in hundredths of a percent: at 23 % / 12 a month,
  // 1.0191667^12 - 1 is 25.59 %, held as 2559.
  std::int64_t effectiveE2;
  // Twelve times the monthly rate without compounding, in the same unit, so 23 % is 2300.
  std::int64_t nominalE2;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class OfferFiguresTest : public testing::TestWithParam<FiguresCase> {};

TEST_P(OfferFiguresTest, Computes) {
  const FiguresCase& c = GetParam();
  const OfferResult result = WorkOutOrFail(c.terms);
  EXPECT_EQ(result.received, c.received);
  EXPECT_EQ(result.firstInstalment, c.firstInstalment);
  EXPECT_EQ(result.lastInstalment, c.lastInstalment);
  EXPECT_EQ(result.paid, c.paid);
  EXPECT_EQ(result.cost, c.cost);
  // Fatal, because the two rates below are of use only when the outcome says that they are shown.
  ASSERT_EQ(result.rates, RateOutcome::Shown);
  EXPECT_EQ(result.effectiveE2, c.effectiveE2);
  EXPECT_EQ(result.nominalE2, c.nominalE2);
}

// The same fee given as 2 % or as 20000000 must lead to equal figures. The quick rule stated at 23
// % comes out at a nominal 19.85 %, since it charges less interest than a loan on a falling debt
// would. A quoted instalment with 3 grace months is still paid 36 times, so the total stays at
// 1440000000 and only the rate falls, from 28.64 to 23.74 %. At 100 % a month the effective rate
// is 2^12 - 1 = 4095, or 409500 %.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferFiguresTest,
    testing::Values(
        FiguresCase{"EqualInstalments", kFiveYears, 1'000'000'000, 28'190'471,
                    28'190'472, 1'691'428'261, 691'428'261, 2559, 2300},
        FiguresCase{"QuickRule",
                    Rated(1'000'000'000, 60, 230'000, kQuick), 1'000'000'000,
                    26'409'722, 26'409'735, 1'584'583'333, 584'583'333, 2176,
                    1985},
        FiguresCase{"OwnMethod", Rated(1'000'000'000, 60, 230'000, kOwn),
                    1'000'000'000, 26'569'444, 26'569'470, 1'594'166'666,
                    594'166'666, 2210, 2014},
        FiguresCase{"FeePercent",
                    With(kFiveYears,
                         [](OfferTerms& t) { t.feePercentE4 = 20'000; }),
                    980'000'000, 28'190'471, 28'190'472, 1'691'428'261,
                    711'428'261, 2682, 2400},
        FiguresCase{"FeeAsASum",
                    With(kFiveYears,
                         [](OfferTerms& t) { t.feeAmount = 20'000'000; }),
                    980'000'000, 28'190'471, 28'190'472, 1'691'428'261,
                    711'428'261, 2682, 2400},
        // The flows are worth nothing at -12.68 % a month too.
        FiguresCase{"Deposit", kWithDeposit, 800'000'000, 25'393'427,
                    25'393'470, 1'523'605'663, 523'605'663, 2870, 2550},
        FiguresCase{"DepositEarning",
                    With(kWithDeposit,
                         [](OfferTerms& t) { t.depositRateE4 = 50'000; }),
                    800'000'000, 25'393'427, 25'393'470, 1'523'605'663,
                    473'605'683, 2620, 2350},
        FiguresCase{"GracePaidMonthly", kWithGrace, 1'000'000'000, 30'430'362,
                    30'430'390, 1'560'657'406, 560'657'406, 2194, 2000},
        FiguresCase{"GraceSpread",
                    With(kWithGrace,
                         [](OfferTerms& t) {
                           // The six months of grace interest, 6 × 16666667 = 100000002, are
                           // shared out over the 48 instalments instead: 2083333 more in each,
                           // with the remainder in the last. The total paid is the same as with
                           // monthly payment, but it is paid later, so the effective rate drops
                           // from 21.94 to 20.20 %.
                           t.graceInterest = GraceInterest::Spread;
                         }),
                    1'000'000'000, 32'513'695, 32'513'741, 1'560'657'406,
                    560'657'406, 2020, 1854},
        FiguresCase{"InterestFreeLoansFee",
                    Rated(300'000'000, 36, 40'000, kQuick), 300'000'000,
                    8'847'222, 8'847'230, 318'500'000, 18'500'000, 400, 393},
        FiguresCase{"QuotedInstalment", kQuoted, 1'000'000'000, 40'000'000,
                    40'000'000, 1'440'000'000, 440'000'000, 2864, 2545},
        FiguresCase{"QuotedWithGrace",
                    With(kQuoted, [](OfferTerms& t) { t.graceMonths = 3; }),
                    1'000'000'000, 40'000'000, 40'000'000, 1'440'000'000,
                    440'000'000, 2374, 2149},
        FiguresCase{"CostsZero", Rated(1'200'000, 12, 0, kAnnuity), 1'200'000,
                    100'000, 100'000, 1'200'000, 0, 0, 0},
        // Worth nothing exactly at a half hundredth: 1 + effective is
        // 20001 / 20000, and 0.005 % is rounded up.
        FiguresCase{"EffectiveExactlyHalfway",
                    With(Quoted(20'000, 1, 20'001),
                         [](OfferTerms& t) { t.graceMonths = 11; }),
                    20'000, 20'001, 20'001, 20'001, 1, 1, 0},
        // A month at 1 / 240000 is a nominal 0.005 % a year.
        FiguresCase{"NominalExactlyHalfway", Quoted(240'000, 1, 240'001),
                    240'000, 240'001, 240'001, 240'001, 1, 1, 1},
        // 100 % a month, the most a rate is shown for.
        FiguresCase{"HundredPercentAMonth", Quoted(1000, 1, 2000), 1000, 2000,
                    2000, 2000, 1000, 40'950'000, 120'000}),
    [](const auto& info) { return std::string(info.param.name); });

// The cash flows of a small offer worked out by hand: a 1 % fee, a month's
// grace at 12 %, then 609 twice; 600 of the 1200 blocked at 12 % and
// returned with the last instalment.
TEST(OfferFlowsTest, MonthByMonth) {
  OfferTerms terms = Rated(1200, 2, 120'000, kAnnuity);
  terms.feePercentE4 = 10'000;
  terms.graceMonths = 1;
  terms.deposit = 600;
  terms.depositRateE4 = 120'000;
  const OfferResult result = WorkOutOrFail(terms);
  // Month, paid and received. At the start 1200 - 12 of fee - 600 of deposit leaves 588. The grace
  // month costs 1 % of 1200, which is 12, against 6 of deposit interest. The instalment 609.02
  // rounds to 609, and the last month brings back 600 + 6. Month 0 is the payout, so there are 1 +
  // 1 + 2 flows.
  const std::vector<std::vector<std::int64_t>> expected = {
      {0, 0, 588}, {1, 12, 6}, {2, 609, 6}, {3, 609, 606}};
  ASSERT_EQ(result.flows.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const CashFlow& flow = result.flows[k];
    // Packed into a vector so that a mismatch prints all three figures of the month together.
    EXPECT_EQ((std::vector<std::int64_t>{flow.month, flow.paid, flow.received}),
              expected[k])
        << "month " << k;
  }
  // The net flow is seen from the borrower: 606 received less 609 paid.
  EXPECT_EQ(result.flows[3].net(), -3);
  EXPECT_EQ(result.fee, 12);
  EXPECT_EQ(result.paid, 1230);
  EXPECT_EQ(result.depositInterest, 18);
  // 1230 paid less the 1200 borrowed, plus the fee of 12, less 18 of deposit interest. The net
  // flows 588, -6, -603 and -3 add up to the same 24 with the opposite sign.
  EXPECT_EQ(result.cost, 24);
}

// Offers without a rate shown.

struct OutcomeCase {
  const char* name;
  OfferTerms terms;
  RateOutcome outcome;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class RateOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(RateOutcomeTest, SaysWhy) {
  const OutcomeCase& c = GetParam();
  const OfferResult result = WorkOutOrFail(c.terms);
  EXPECT_EQ(result.rates, c.outcome);
}

// Each reason for showing no rate has a case near its edge or with a clear sign. A quoted
// instalment of 1000 repays only 36000 of 1000000000, so the offer costs nothing. One month from
// 1000 to 2001 is 100.1 %, just over the limit that the case of 2000 above still meets.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RateOutcomeTest,
    testing::Values(
        OutcomeCase{"DepositInterestOutweighsTheCost",
                    With(Rated(1'000'000'000, 12, 10'000, kAnnuity),
                         [](OfferTerms& t) {
                           t.deposit = 500'000'000;
                           // Half the amount at 20 % earns about 8333333 a month, some 100 million
                           // over the year, far more than the interest on the whole amount at 1 %.
                           t.depositRateE4 = 200'000;
                         }),
                    RateOutcome::CostsNothing},
        OutcomeCase{"QuotedBelowTheAmount", Quoted(1'000'000'000, 36, 1000),
                    RateOutcome::CostsNothing},
        // 4 received; 20 grace months paying 2 against 1 of deposit
        // interest; 1199 instalments of 0 quick-rule rials, each month 1 of
        // deposit interest; then 1192 against 7. The running sum falls below
        // nothing at month 5, rises above it at 37 and ends at -2.
        OutcomeCase{"RunningSumTurnsThreeTimes",
                    With(Rated(290, 1200, 62'200, kQuick),
                         [](OfferTerms& t) {
                           t.feeAmount = 280;
                           t.graceMonths = 20;
                           t.deposit = 6;
                           // At 100 % a year a deposit of 6 earns 0.5 a month, which is rounded up
                           // to 1; the turns of the running sum depend on that rounding.
                           t.depositRateE4 = 1'000'000;
                         }),
                    RateOutcome::NoSingleRate},
        OutcomeCase{"JustAboveHundredPercentAMonth", Quoted(1000, 1, 2001),
                    RateOutcome::AboveHundredPercentAMonth},
        OutcomeCase{"AlmostAllOfItAFee",
                    With(kFiveYears,
                         [](OfferTerms& t) { t.feePercentE4 = 999'999; }),
                    RateOutcome::AboveHundredPercentAMonth}),
    [](const auto& info) { return std::string(info.param.name); });

// The rate that gives a quoted instalment.

struct SolvedCase {
  const char* name;
  OfferTerms terms;
  SolvedOutcome outcome;
  // The stated rate that gives the instalment, in ten-thousandths of a percent; 0 in the cases
  // where nothing was solved, which is why the outcome is checked first.
  std::int64_t rateE4;
};

void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }

class SolvedRateTest : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedRateTest, Solves) {
  const SolvedCase& c = GetParam();
  const OfferResult result = WorkOutOrFail(c.terms);
  ASSERT_EQ(result.solved, c.outcome);
  EXPECT_EQ(result.solvedRateE4, c.rateE4);
}

// For the quick rule 36 × 40000000 leaves 440000000 of interest over 18.5 months, so the rate is
// 0.44 × 12 / 18.5 = 28.5405 %. The own method charges 19 months and gives 27.7895 %. Solutions
// are confined to 0 to 100 %: 2400 for one month at 100 % earns 200, so 2600 is solved and 2601 is
// not. At the other end 12 × 100 just repays 1200 at 0 %, while 12 × 99 falls short and no rate
// gives it.
INSTANTIATE_TEST_SUITE_P(
    Quoted, SolvedRateTest,
    testing::Values(
        SolvedCase{"EqualInstalments", kQuoted, SolvedOutcome::Solved,
                   254'534},
        SolvedCase{"QuickRule", Quoted(1'000'000'000, 36, 40'000'000, kQuick),
                   SolvedOutcome::Solved, 285'405},
        SolvedCase{"OwnMethod", Quoted(1'000'000'000, 36, 40'000'000, kOwn),
                   SolvedOutcome::Solved, 277'895},
        // The unrounded instalment at 23 % is 28 190 471.46.
        SolvedCase{"RoundedInstalmentBack",
                   Quoted(1'000'000'000, 60, 28'190'471),
                   SolvedOutcome::Solved, 230'000},
        SolvedCase{"AmountOverCountIsZero", Quoted(1200, 12, 100),
                   SolvedOutcome::Solved, 0},
        // One month at (24000001 / 24000000 - 1) × 1200 % = 0.00005 %.
        SolvedCase{"ExactlyHalfway", Quoted(24'000'000, 1, 24'000'001),
                   SolvedOutcome::Solved, 1},
        SolvedCase{"QuickRuleAtHundred", Quoted(2400, 1, 2600, kQuick),
                   SolvedOutcome::Solved, 1'000'000},
        SolvedCase{"QuickRuleAboveHundred", Quoted(2400, 1, 2601, kQuick),
                   SolvedOutcome::NoRateGivesIt, 0},
        SolvedCase{"EqualInstalmentsAtHundred", Quoted(1200, 1, 1300),
                   SolvedOutcome::Solved, 1'000'000},
        SolvedCase{"EqualInstalmentsAboveHundred", Quoted(1200, 1, 1301),
                   SolvedOutcome::NoRateGivesIt, 0},
        SolvedCase{"BelowAmountOverCount", Quoted(1200, 12, 99, kOwn),
                   SolvedOutcome::NoRateGivesIt, 0},
        SolvedCase{"StatedRate", kFiveYears, SolvedOutcome::NotQuoted, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs out of range.

struct RejectedCase {
  const char* name;
  OfferTerms terms;
  OfferField field;
  // Tells a value outside its own range from values that are each in range but together leave the
  // borrower nothing.
  OfferFault fault;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.name; }

class RejectOfferTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectOfferTest, NamesTheField) {
  const RejectedCase& c = GetParam();
  const OfferOutcome outcome = WorkOutOffer(c.terms);
  const auto* rejection = std::get_if<OfferRejection>(&outcome);
  ASSERT_NE(rejection, nullptr);
  EXPECT_EQ(rejection->field, c.field);
  EXPECT_EQ(rejection->fault, c.fault);
}

constexpr OfferFault kOutOfRule = OfferFault::OutOfRule;
constexpr OfferFault kNothingReceived = OfferFault::NothingReceived;

template <typename Change>
OfferTerms Changed(Change change) {
  // Starts from an offer that is accepted as it stands, so a rejection is due to the change alone.
  return With(kFiveYears, change);
}

// Limits are tested one step outside: an amount or fee of 10^15 + 1, a count of 1201, 61 months of
// grace and a rate of 100.0001 %.
INSTANTIATE_TEST_SUITE_P(
    Outside, RejectOfferTest,
    testing::Values(
        RejectedCase{"AmountZero", Changed([](OfferTerms& t) { t.amount = 0; }),
                     OfferField::Amount, kOutOfRule},
        RejectedCase{"AmountJustAbove",
                     Changed([](OfferTerms& t) {
                       t.amount = 1'000'000'000'000'001;
                     }),
                     OfferField::Amount, kOutOfRule},
        RejectedCase{"CountJustAbove",
                     Changed([](OfferTerms& t) { t.count = 1201; }),
                     OfferField::Count, kOutOfRule},
        RejectedCase{"RateJustAbove",
                     Changed([](OfferTerms& t) {
                       t.price = YearlyRate{1'000'001};
                     }),
                     OfferField::Rate, kOutOfRule},
        RejectedCase{"RateNegative",
                     Changed([](OfferTerms& t) { t.price = YearlyRate{-1}; }),
                     OfferField::Rate, kOutOfRule},
        RejectedCase{"QuotedZero",
                     Changed([](OfferTerms& t) {
                       t.price = QuotedInstalment{0};
                     }),
                     OfferField::QuotedInstalment, kOutOfRule},
        RejectedCase{"QuotedJustAbove",
                     Changed([](OfferTerms& t) {
                       // The limit for a quoted instalment is 2 × 10^15, twice that for the
                       // amount.
                       t.price = QuotedInstalment{2'000'000'000'000'001};
                     }),
                     OfferField::QuotedInstalment, kOutOfRule},
        RejectedCase{"FeePercentJustAbove",
                     Changed([](OfferTerms& t) {
                       t.feePercentE4 = 1'000'001;
                     }),
                     OfferField::FeePercent, kOutOfRule},
        RejectedCase{"FeeAmountNegative",
                     Changed([](OfferTerms& t) { t.feeAmount = -1; }),
                     OfferField::FeeAmount, kOutOfRule},
        RejectedCase{"FeeAmountJustAbove",
                     Changed([](OfferTerms& t) {
                       t.feeAmount = 1'000'000'000'000'001;
                     }),
                     OfferField::FeeAmount, kOutOfRule},
        RejectedCase{"GraceJustAbove",
                     Changed([](OfferTerms& t) { t.graceMonths = 61; }),
                     OfferField::Grace, kOutOfRule},
        RejectedCase{"DepositAboveTheAmount",
                     Changed([](OfferTerms& t) {
                       // The limit here is not fixed but is the amount of the offer, so one unit
                       // above 1000000000 is refused as out of range.
                       t.deposit = 1'000'000'001;
                     }),
                     OfferField::Deposit, kOutOfRule},
        RejectedCase{"DepositRateJustAbove",
                     Changed([](OfferTerms& t) {
                       t.depositRateE4 = 1'000'001;
                     }),
                     OfferField::DepositRate, kOutOfRule},
        RejectedCase{"FirstFieldOutsideIsNamed",
                     Changed([](OfferTerms& t) {
                       t.count = 0;
                       // Also out of range, but the count comes earlier in the order of checking
                       // and is the one named.
                       t.graceMonths = 61;
                     }),
                     OfferField::Count, kOutOfRule},
        RejectedCase{"WholeAmountAFee",
                     Changed([](OfferTerms& t) {
                       // 100 % is within the range of the field itself, so the fault is that
                       // nothing is received.
                       t.feePercentE4 = 1'000'000;
                     }),
                     OfferField::FeePercent, kNothingReceived},
        RejectedCase{"FeesLeaveNothing",
                     Changed([](OfferTerms& t) {
                       t.feePercentE4 = 500'000;
                       // Half the amount goes as the percentage and the other half as this sum.
                       // The rejection names the fee sum, the deduction that brings what is left
                       // to 0.
                       t.feeAmount = 500'000'000;
                     }),
                     OfferField::FeeAmount, kNothingReceived},
        RejectedCase{"DepositAndFeeLeaveNothing",
                     Changed([](OfferTerms& t) {
                       t.feePercentE4 = 10'000;
                       // The fee of 1 % takes 10000000 and the deposit the remaining 990000000.
                       // The deposit is below the amount and so in range; it is named because it
                       // uses up the rest.
                       t.deposit = 990'000'000;
                     }),
                     OfferField::Deposit, kNothingReceived}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RejectOfferTest, OneRialReceivedIsAnOffer) {
  // The lower edge of what is accepted: with no fee, a deposit of one less than the amount leaves
  // 1 in hand.
  const OfferResult result = WorkOutOrFail(
      Changed([](OfferTerms& t) { t.deposit = 999'999'999; }));
  EXPECT_EQ(result.received, 1);
}

// Offers side by side.

OfferResult WithRate(RateOutcome rates, std::int64_t effectiveE2,
                     std::int64_t cost) {
  // The empty braces set the remaining fields to zero, so a made-up result holds no stray values
  // and the comparison rests on the three figures given.
  OfferResult result{};
  result.rates = rates;
  result.effectiveE2 = effectiveE2;
  result.cost = cost;
  return result;
}

struct ComparisonCase {
  const char* name;
  std::vector<OfferResult> offers;
  // Positions in the list of offers, counted from 0; more than one when the lowest rate is shared,
  // and none when no offer can be ranked.
  std::vector<std::size_t> cheapest;
  // Each offer's cost less that of the first cheapest one, in the order of the offers. It is
  // negative for an offer that costs less in total but has a higher rate.
  std::vector<std::int64_t> costOverCheapest;
};

void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

class CompareOffersTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(CompareOffersTest, FindsTheCheapest) {
  const ComparisonCase& c = GetParam();
  const OfferComparison comparison = CompareOffers(c.offers);
  EXPECT_EQ(comparison.cheapest, c.cheapest);
  EXPECT_EQ(comparison.costOverCheapest, c.costOverCheapest);
}

constexpr RateOutcome kShown = RateOutcome::Shown;

// The ranking goes by effective rate: at 19.99 % an offer costing 1000 wins over one at 20.01 %
// that costs 10, whose difference is then -990. With two equal rates the first is the base, so
// costs of 500, 700 and 600 give -200, 0 and -100. An offer that costs nothing ranks below a rate
// of 0, and the other outcomes without a rate can't win but still get a difference. The real
// offers in the first case are worked out while the table is built, before the test body runs.
INSTANTIATE_TEST_SUITE_P(
    Sets, CompareOffersTest,
    testing::Values(
        ComparisonCase{"TheThreeMethods",
                       {WorkOutOrFail(kFiveYears),
                        WorkOutOrFail(Rated(1'000'000'000, 60, 230'000, kQuick)),
                        WorkOutOrFail(Rated(1'000'000'000, 60, 230'000, kOwn))},
                       {1},
                       {106'844'928, 0, 9'583'333}},
        ComparisonCase{"LowerRateButDearer",
                       {WithRate(kShown, 2000, 900), WithRate(kShown, 1999, 1000),
                        WithRate(kShown, 2500, 100),
                        WithRate(kShown, 2001, 10)},
                       {1},
                       {-100, 0, -900, -990}},
        ComparisonCase{"EqualRates",
                       {WithRate(kShown, 2100, 500), WithRate(kShown, 2000, 700),
                        WithRate(kShown, 2000, 600)},
                       {1, 2},
                       {-200, 0, -100}},
        ComparisonCase{"CostingNothingBeatsZero",
                       {WithRate(kShown, 0, 0),
                        WithRate(RateOutcome::CostsNothing, 0, -5)},
                       {1},
                       {5, 0}},
        ComparisonCase{"WithoutARateNeverCheapest",
                       {WithRate(RateOutcome::NoSingleRate, 0, 10),
                        WithRate(RateOutcome::AboveHundredPercentAMonth, 0, 20),
                        WithRate(kShown, 5000, 30)},
                       {2},
                       {-20, -10, 0}},
        ComparisonCase{"NoneWithARate",
                       {WithRate(RateOutcome::NoSingleRate, 0, 10)},
                       {},
                       {}},
        ComparisonCase{"NoOffers", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
