// Holds the loan offers to a second computation written apart from them.
//
// The input draws an offer from the whole ranges, each input either at or
// near an edge or anywhere, at times a step outside its range. The check
// reads the ranges again, works out the cash flows again from the terms and
// the methods' schedules (which the methods target holds to GMP), and finds
// every rate by bisection over its rounded value: each step asks whether
// the flows are worth more than nothing at the rounding boundary, in GMP's
// exact integers where the boundary is a fraction and in MPFR's directed
// rounding where it is a twelfth root. The rounded figures must be equal.

#include <gmpxx.h>
#include <mpfr.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_input.h"
#include "loan/methods.h"
#include "loan/offers.h"

namespace vamcalc::fuzz {
namespace {

// The bound itself fits 64 bits, but its products need not: 10^15 times a fee of 1,000,000 is
// 10^21, past the 9.2 * 10^18 of an int64_t. That is why the checks below multiply through Z().
constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000;

// The cast picks one of mpz_class's own integer constructors and keeps the full value only where
// long is 64 bits wide.
mpz_class Z(std::int64_t value) { return mpz_class(static_cast<long>(value)); }

std::string Describe(const OfferTerms& t) {
  std::string text = std::to_string(t.amount) + " / " +
                     std::to_string(t.count) + " / method " +
                     std::to_string(static_cast<int>(t.method));
  if (const auto* rate = std::get_if<YearlyRate>(&t.price)) {
    text += " / rate " + std::to_string(rate->e4) + "e-4 %";
  } else {
    text += " / quoted " +
            std::to_string(std::get<QuotedInstalment>(t.price).amount);
  }
  return text + " / fee " + std::to_string(t.feePercentE4) + "e-4 % + " +
         std::to_string(t.feeAmount) + " / grace " +
         std::to_string(t.graceMonths) +
         (t.graceInterest == GraceInterest::Monthly ? " monthly" : " spread") +
         " / deposit " + std::to_string(t.deposit) + " at " +
         std::to_string(t.depositRateE4) + "e-4 %";
}

// Never returns, so code after a failed comparison may rely on what was compared; CheckOffer
// indexes the library's flows only once the month counts agree.
[[noreturn]] void FailTerms(std::string_view what, const OfferTerms& terms) {
  const std::string text = Describe(terms);
  Fail(what, std::u16string(text.begin(), text.end()));
}

// value / divisor rounded to the nearest whole number, a half up.
mpz_class RoundHalfUp(const mpz_class& value, const mpz_class& divisor) {
  // Works out floor((2 * value + divisor) / (2 * divisor)), which stays in integers and needs a
  // positive divisor. For 5 / 2 that is floor(12 / 4) = 3, and for 7 / 3 it is floor(17 / 6) = 2.
  mpz_class result;
  mpz_class twice = 2 * value + divisor;
  mpz_class twiceDivisor = 2 * divisor;
  mpz_fdiv_q(result.get_mpz_t(), twice.get_mpz_t(), twiceDivisor.get_mpz_t());
  return result;
}

// The input the library must refuse first, by the ranges read again.
std::optional<OfferField> Refused(const OfferTerms& t) {
  const auto outside = [](std::int64_t v, std::int64_t low, std::int64_t high) {
    return v < low || v > high;
  };
  // The order of these tests is part of the check: with several inputs out of range, CheckOffer
  // expects the library to name the one tested first here.
  if (outside(t.amount, 1, kMaxAmount)) return OfferField::Amount;
  if (outside(t.count, 1, 1200)) return OfferField::Count;
  if (const auto* rate = std::get_if<YearlyRate>(&t.price)) {
    if (outside(rate->e4, 0, 1'000'000)) return OfferField::Rate;
  } else if (outside(std::get<QuotedInstalment>(t.price).amount, 1,
                     2 * kMaxAmount)) {
    return OfferField::QuotedInstalment;
  }
  if (outside(t.feePercentE4, 0, 1'000'000)) return OfferField::FeePercent;
  if (outside(t.feeAmount, 0, kMaxAmount)) return OfferField::FeeAmount;
  if (outside(t.graceMonths, 0, 60)) return OfferField::Grace;
  if (outside(t.deposit, 0, t.amount)) return OfferField::Deposit;
  if (outside(t.depositRateE4, 0, 1'000'000)) return OfferField::DepositRate;
  // The percentage comes in units of 10^-4 %, so the divisor is 100 * 10,000. An amount of
  // 1,000,000 at 15,000 (1.5 %) gives 15,000, and the fixed fee is added after the rounding.
  const mpz_class fee =
      RoundHalfUp(Z(t.amount) * Z(t.feePercentE4), 1'000'000) + t.feeAmount;
  // Inputs that are each in range can still leave the borrower nothing in hand. The blame then
  // goes to the deposit if there is one, next to the fixed fee, last to the percentage: amount 100
  // with deposit 60 and fixed fee 40 leaves 0 and names the deposit.
  if (Z(t.amount) - fee - t.deposit <= 0) {
    return t.deposit > 0     ? OfferField::Deposit
           : t.feeAmount > 0 ? OfferField::FeeAmount
                             : OfferField::FeePercent;
  }
  return std::nullopt;
}

// The instalments from the methods' schedules; the program's own method's
// must be CalculateLoan's for the rate spelled with a comma and four
// decimals.
std::vector<mpz_class> ScheduleInstalments(const OfferTerms& t,
                                           std::int64_t rateE4) {
  const LoanTerms loan{t.amount, t.count, rateE4};
  std::string decimals = std::to_string(rateE4 % 10'000);
  // Without the padding a small fraction would change its value: 50 must become "0,0050", not
  // "0,50". The remainder has at most four digits, so the count of zeros cannot go below 0 for the
  // rates that Refused lets through.
  decimals.insert(0, 4 - decimals.size(), '0');
  const std::string rate = std::to_string(rateE4 / 10'000) + "," + decimals;
  const std::string amount = std::to_string(t.amount);
  const std::string count = std::to_string(t.count);
  const LoanInputs inputs{{amount.begin(), amount.end()},
                          {count.begin(), count.end()},
                          {rate.begin(), rate.end()}};
  const MethodSummary summary = SummarizeLoan(t.method, loan);
  if (t.method == LoanMethod::Own) {
    const LoanOutcome outcome = CalculateLoan(inputs, u',');
    const auto* results = std::get_if<LoanResults>(&outcome);
    if (results == nullptr || results->instalment != summary.instalment ||
        results->totalInterest != summary.totalInterest) {
      FailTerms("own method unlike CalculateLoan", t);
    }
  }
  std::vector<mpz_class> instalments;
  // Flows reads one entry for each of the t.count instalments, so the schedule has to supply a row
  // for every month.
  for (const ScheduleRow& row : LoanSchedule(summary, loan)) {
    instalments.push_back(Z(row.instalment));
  }
  return instalments;
}

// One month seen from the borrower. Both parts start at zero, and Flows leaves them so in months
// where nothing moves.
struct Month {
  mpz_class paid, received;
};

std::vector<Month> Flows(const OfferTerms& t, const mpz_class& received) {
  const int months = t.graceMonths + t.count;
  // The index is the month: 0 is the day the loan is paid out, then come the grace months, then
  // the instalments. With 2 grace months and 3 instalments there are 6 entries, and the
  // instalments stand at 3, 4 and 5.
  std::vector<Month> flows(static_cast<std::size_t>(months) + 1);
  flows[0].received = received;
  // A yearly rate in 10^-4 % becomes a monthly fraction by dividing by 100 * 10,000 * 12. A
  // deposit of 1,200,000 at 100,000 (10 %) earns 10,000 a month, rounded once and then repeated.
  const mpz_class depositInterest =
      RoundHalfUp(Z(t.deposit) * Z(t.depositRateE4), 12'000'000);
  for (int month = 1; month <= months; ++month) {
    flows[month].received = depositInterest;
  }
  // The deposit comes back with the last instalment. It is added after the loop because that month
  // also earns interest, which an assignment would lose.
  flows[months].received += t.deposit;
  // A quoted instalment is taken as the whole monthly payment: the grace months cost nothing and
  // graceInterest plays no part.
  if (const auto* quoted = std::get_if<QuotedInstalment>(&t.price)) {
    for (int k = 1; k <= t.count; ++k) {
      flows[t.graceMonths + k].paid = Z(quoted->amount);
    }
    return flows;
  }
  const std::int64_t rateE4 = std::get<YearlyRate>(t.price).e4;
  const std::vector<mpz_class> instalments = ScheduleInstalments(t, rateE4);
  // No principal is repaid during the grace months, so each one bears interest on the full amount.
  const mpz_class graceMonth = RoundHalfUp(Z(t.amount) * Z(rateE4), 12'000'000);
  mpz_class share = 0, rest = 0;
  if (t.graceInterest == GraceInterest::Monthly) {
    for (int month = 1; month <= t.graceMonths; ++month) {
      flows[month].paid = graceMonth;
    }
  } else {
    // The rounded monthly interest is multiplied, not the exact one. With 100 a month, 2 grace
    // months and 3 instalments, the total of 200 gives a share of 66 and a rest of 2, which the
    // last instalment bears.
    const mpz_class total = graceMonth * t.graceMonths;
    mpz_fdiv_q_ui(share.get_mpz_t(), total.get_mpz_t(),
                  static_cast<unsigned long>(t.count));
    rest = total - share * t.count;
  }
  // With monthly grace interest, share and rest are still zero, so the same additions serve both
  // ways of charging it.
  for (int k = 1; k <= t.count; ++k) {
    flows[t.graceMonths + k].paid = instalments[k - 1] + share;
  }
  flows[months].paid += rest;
  return flows;
}

// The sign of sum of flows[t] / (1 + p / q)^t, times (p + q)^T, exactly.
int WorthSignAtFraction(const std::vector<mpz_class>& net, long p, long q) {
  // Horner's scheme without fractions: each step multiplies the earlier flows by p + q and the new
  // one by the next power of q. As p + q is positive, the common factor leaves the sign alone. For
  // flows 100 and -110 at 1 / 10 the sum is 100 * 11 - 110 * 10 = 0, so 10 % is exactly their
  // rate.
  mpz_class sum = 0, qPower = 1;
  for (const mpz_class& flow : net) {
    sum = sum * (p + q) + flow * qPower;
    qPower *= q;
  }
  return sgn(sum);
}

// MPFR numbers, freed when they go out of scope.
struct R {
  explicit R(mpfr_prec_t precision) { mpfr_init2(v, precision); }
  ~R() { mpfr_clear(v); }
  R(const R&) = delete;
  R& operator=(const R&) = delete;
  mpfr_t v;
};

// The sign of the flows' worth at the monthly rate whose effective yearly
// rate is (2k + 1) / 20000, that is at v = (20000 / (20001 + 2k))^(1/12),
// from bounds taken with rounding down and up; 0 when even 4096 bits leave
// it open, which only a worth of exactly nothing does in practice.
int WorthSignAtEffective(const std::vector<mpz_class>& net, long k) {
  // Tries 256, 1024 and 4096 bits, and goes on to the next only when the bounds straddle zero.
  for (mpfr_prec_t precision = 256; precision <= 4096; precision *= 4) {
    R low(precision), high(precision), lowPower(precision),
        highPower(precision), lowSum(precision), highSum(precision),
        term(precision);
    mpfr_set_ui(low.v, 20'000, MPFR_RNDN);
    // Division and root both round down here and both up for high, so the true discount factor
    // stays between the two. The root grows with its argument, so a lower bound stays one.
    mpfr_div_ui(low.v, low.v, static_cast<unsigned long>(20'001 + 2 * k),
                MPFR_RNDD);
    mpfr_rootn_ui(low.v, low.v, 12, MPFR_RNDD);
    mpfr_set_ui(high.v, 20'000, MPFR_RNDN);
    mpfr_div_ui(high.v, high.v, static_cast<unsigned long>(20'001 + 2 * k),
                MPFR_RNDU);
    mpfr_rootn_ui(high.v, high.v, 12, MPFR_RNDU);
    mpfr_set_ui(lowPower.v, 1, MPFR_RNDN);
    mpfr_set_ui(highPower.v, 1, MPFR_RNDN);
    mpfr_set_ui(lowSum.v, 0, MPFR_RNDN);
    mpfr_set_ui(highSum.v, 0, MPFR_RNDN);
    for (std::size_t t = 0; t < net.size(); ++t) {
      if (t > 0) {
        mpfr_mul(lowPower.v, lowPower.v, low.v, MPFR_RNDD);
        mpfr_mul(highPower.v, highPower.v, high.v, MPFR_RNDU);
      }
      // A received flow is worth least at the smaller power, a paid one at the larger, because its
      // negative sign turns the order round. Using one power for both would break the bounds.
      const bool positive = net[t] > 0;
      mpfr_mul_z(term.v, positive ? lowPower.v : highPower.v,
                 net[t].get_mpz_t(), MPFR_RNDD);
      mpfr_add(lowSum.v, lowSum.v, term.v, MPFR_RNDD);
      mpfr_mul_z(term.v, positive ? highPower.v : lowPower.v,
                 net[t].get_mpz_t(), MPFR_RNDU);
      mpfr_add(highSum.v, highSum.v, term.v, MPFR_RNDU);
    }
    // Only a bound that lies wholly on one side of zero proves a sign.
    if (mpfr_sgn(lowSum.v) > 0) return 1;
    if (mpfr_sgn(highSum.v) < 0) return -1;
  }
  return 0;
}

// The smallest k in [0, high] with above(k), which holds at high and, once
// it holds, for every k after.
long Bisect(long high, const std::function<bool(long)>& above) {
  // At each step above() is false for everything below low and true at high. The value at the
  // original high is never tested, so a caller must be sure of it. For an answer of 3 in [0, 10]
  // the middles are 5, 2, 4 and 3.
  long low = 0;
  while (low < high) {
    const long middle = low + (high - low) / 2;
    if (above(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

void CheckRates(const OfferTerms& terms, const OfferResult& result,
                const std::vector<mpz_class>& net, const mpz_class& cost) {
  RateOutcome outcome = RateOutcome::Shown;
  long effective = 0, nominal = 0;
  // Counts how often the running total changes sign, skipping zeros: 100, 0, -5 is one change. A
  // single change with a total that is not zero means a single positive rate; with more, several
  // rates could fit and bisection would find just one of them.
  int changes = 0, last = 0;
  mpz_class running = 0;
  for (const mpz_class& flow : net) {
    running += flow;
    const int sign = sgn(running);
    if (sign != 0 && last != 0 && sign != last) ++changes;
    if (sign != 0) last = sign;
  }
  // The total of net is -cost, so a positive cost means the flows are worth less than nothing at a
  // zero rate and turn positive at the rate sought. A cost of exactly zero enters no branch and
  // leaves both rates at 0.
  if (cost < 0) {
    outcome = RateOutcome::CostsNothing;
  } else if (cost > 0 && changes > 1) {
    outcome = RateOutcome::NoSingleRate;
  } else if (cost > 0 && WorthSignAtFraction(net, 1, 1) < 0) {
    // At 100 % a month the worth is still negative, so the rate lies higher. Past this test, both
    // upper ends given to Bisect are sure to satisfy its condition.
    outcome = RateOutcome::AboveHundredPercentAMonth;
  } else if (cost > 0) {
    // At most 100 % a month: 1200 % nominal, 409500 % effective.
    nominal = Bisect(120'000, [&](long j) {
      // j counts hundredths of a yearly percent, so j and a half is (2j + 1) / 240000 a month. At
      // 1 % a month, 1199 gives 2399 / 240000, still below, and 1200 gives 2401 / 240000, above,
      // so the answer is 12.00 %. A worth of exactly zero counts as not above, which rounds a half
      // up.
      return WorthSignAtFraction(net, 2 * j + 1, 240'000) > 0;
    });
    effective = Bisect(40'950'000, [&](long k) {
      // An undecided sign of 0 counts as not above, just as an exact tie does. The 1 % a month
      // above makes 12.6825 % a year, and the first boundary past it is 12.685 %, at k = 1268.
      return WorthSignAtEffective(net, k) > 0;
    });
  }
  if (result.rates != outcome) FailTerms("rate outcome", terms);
  if (outcome != RateOutcome::Shown) {
    return;
  }
  if (result.nominalE2 != nominal) FailTerms("nominal rate", terms);
  if (result.effectiveE2 != effective) FailTerms("effective rate", terms);
}

// The method's unrounded instalment at the yearly percent `rate`.
mpq_class Instalment(const OfferTerms& t, const mpq_class& rate) {
  const mpq_class amount(Z(t.amount)), count(t.count);
  switch (t.method) {
    case LoanMethod::QuickRule:
      return (amount + amount * rate * (t.count + 1) / 2400) / count;
    case LoanMethod::Own:
      // The halving is in whole numbers, so 12 and 13 months both give a factor of 7. Doing it in
      // rationals would give another figure for odd counts.
      return (amount + amount * rate * (t.count / 2 + 1) / 1200) / count;
    case LoanMethod::Annuity: {
      // At a zero rate the formula below would divide by grown - 1 = 0.
      if (rate == 0) return amount / count;
      const mpq_class i = rate / 1200;
      mpq_class grown = 1;
      // GMP has no power function for rationals, so numerator and denominator are raised
      // separately, and canonicalize prepares the fraction for the arithmetic that follows.
      mpz_pow_ui(grown.get_num_mpz_t(), mpq_class(1 + i).get_num_mpz_t(),
                 static_cast<unsigned long>(t.count));
      mpz_pow_ui(grown.get_den_mpz_t(), mpq_class(1 + i).get_den_mpz_t(),
                 static_cast<unsigned long>(t.count));
      grown.canonicalize();
      return amount * i * grown / (grown - 1);
    }
  }
  return 0;
}

void CheckSolved(const OfferTerms& terms, const OfferResult& result) {
  const auto* quoted = std::get_if<QuotedInstalment>(&terms.price);
  if (quoted == nullptr) {
    if (result.solved != SolvedOutcome::NotQuoted) {
      FailTerms("a rate solved for a stated rate", terms);
    }
    return;
  }
  const mpq_class q(Z(quoted->amount));
  // The instalment rises with the rate, so its values at 0 % and 100 % bound what can be reached.
  // For 1200 over 12 months the lowest is 100, and a quoted 99 has no rate.
  if (Instalment(terms, 0) > q || Instalment(terms, 100) < q) {
    if (result.solved != SolvedOutcome::NoRateGivesIt) {
      FailTerms("a rate solved where none gives the instalment", terms);
    }
    return;
  }
  // k counts units of 10^-4 %, and the test is made half a unit above it. A quote exactly on that
  // boundary is not exceeded, so it rounds up to the next k. The test on 100 % above ensures that
  // the upper end holds.
  const long rateE4 = Bisect(1'000'000, [&](long k) {
    return Instalment(terms, mpq_class(2 * k + 1, 20'000)) > q;
  });
  if (result.solved != SolvedOutcome::Solved ||
      result.solvedRateE4 != rateE4) {
    FailTerms("solved rate", terms);
  }
}

void CheckOffer(const OfferTerms& terms) {
  const OfferOutcome outcome = WorkOutOffer(terms);
  const std::optional<OfferField> refused = Refused(terms);
  if (const auto* rejection = std::get_if<OfferRejection>(&outcome)) {
    // An empty optional equals no field, so this also catches a rejection of terms that the ranges
    // allow.
    if (refused != rejection->field) FailTerms("rejected another field", terms);
    return;
  }
  if (refused) FailTerms("accepted terms out of range", terms);
  const OfferResult& result = std::get<OfferResult>(outcome);

  const mpz_class fee =
      RoundHalfUp(Z(terms.amount) * Z(terms.feePercentE4), 1'000'000) +
      terms.feeAmount;
  const mpz_class received = Z(terms.amount) - fee - terms.deposit;
  // Needs terms that passed Refused: Flows divides by the count and sizes its vector from the
  // count and the grace months.
  const std::vector<Month> flows = Flows(terms, received);
  if (result.flows.size() != flows.size()) FailTerms("month count", terms);
  mpz_class paid = 0, depositInterest = 0;
  std::vector<mpz_class> net;
  for (std::size_t t = 0; t < flows.size(); ++t) {
    const CashFlow& flow = result.flows[t];
    if (flow.month != static_cast<int>(t) || flows[t].paid != Z(flow.paid) ||
        flows[t].received != Z(flow.received)) {
      FailTerms("a month's flow", terms);
    }
    paid += flows[t].paid;
    // Month 0 is left out because what is received then is the loan itself, not interest.
    if (t > 0) depositInterest += flows[t].received;
    net.push_back(flows[t].received - flows[t].paid);
  }
  // The last month's receipts include the returned deposit, which is no earning.
  depositInterest -= terms.deposit;
  // Equals minus the sum of net. With amount 1000, fee 20, deposit 100, deposit interest 5 and
  // 1080 paid, the cost is 95, and the flows add up to 880 + 105 - 1080 = -95.
  const mpz_class cost = paid + fee - terms.amount - depositInterest;
  const std::size_t first = static_cast<std::size_t>(terms.graceMonths) + 1;
  if (Z(result.fee) != fee || Z(result.received) != received ||
      Z(result.paid) != paid || Z(result.depositInterest) != depositInterest ||
      Z(result.cost) != cost) {
    FailTerms("the offer's sums", terms);
  }
  if (Z(result.firstInstalment) != flows[first].paid ||
      Z(result.lastInstalment) != flows.back().paid) {
    FailTerms("first or last instalment", terms);
  }
  CheckRates(terms, result, net, cost);
  CheckSolved(terms, result);
}

// An input in [low, high], a little outside it when `wide`.
std::int64_t DrawField(Bytes& bytes, int size, bool edge, bool wide,
                       std::int64_t low, std::int64_t high) {
  // The wider range goes 2 past each end, so a count is drawn from -1 to 1202 and both refusals
  // can be reached.
  return wide ? Draw(bytes.Take(size), edge, low - 2, high + 2)
              : Draw(bytes.Take(size), edge, low, high);
}

OfferTerms DrawTerms(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  // The fields take their bytes one after another, and some choices take more than others, so
  // changing a draw or its order gives saved inputs another meaning.
  const std::uint64_t choice = bytes.Take(2);
  const auto bit = [choice](int k) { return ((choice >> k) & 1) != 0; };
  // Asking for both bits keeps three quarters of the choices within the ranges, where the flows
  // and rates are compared.
  const bool wide = bit(15) && bit(14);
  OfferTerms t{};
  t.amount = DrawField(bytes, 8, bit(0), wide, 1, kMaxAmount);
  t.count = static_cast<int>(DrawField(bytes, 2, bit(1), wide, 1, 1200));
  t.method = static_cast<LoanMethod>(bytes.Take(1) % 3);
  if (!bit(2)) {
    t.price = YearlyRate{DrawField(bytes, 4, bit(3), wide, 0, 1'000'000)};
  } else if (bit(3) || t.count <= 0 || t.amount <= 0) {
    // A widened draw can make the count zero or negative, so this branch also keeps such terms
    // away from the division below.
    t.price = QuotedInstalment{
        DrawField(bytes, 8, bit(13), wide, 1, 2 * kMaxAmount)};
  } else {
    // Near what a rate up to about 100 % gives, where the rates are shown.
    const std::int64_t base = t.amount / t.count;
    // Adds up to 1099 thousandths of the interest-free instalment; a base under 1000 adds nothing.
    // For 12,000,000 over 12 months the base is 1,000,000, and a draw of 250 adds 250,000.
    const std::int64_t extra =
        base / 1000 * static_cast<std::int64_t>(bytes.Take(2) % 1100);
    // The last draw shifts the quote by -2 to 2, to reach amounts just beside the interest-free
    // one, and the floor of 1 keeps tiny loans quotable.
    t.price = QuotedInstalment{std::max<std::int64_t>(
        1, base + extra + static_cast<std::int64_t>(bytes.Take(1) % 5) - 2)};
  }
  // The short form gives at most 65,535, or 6.5535 %, so the fee seldom uses up the loan and the
  // later checks are reached.
  t.feePercentE4 = bit(4) ? DrawField(bytes, 4, bit(5), wide, 0, 1'000'000)
                          : static_cast<std::int64_t>(bytes.Take(2));
  t.feeAmount = bit(6) ? DrawField(bytes, 8, bit(5), wide, 0, kMaxAmount)
                       : static_cast<std::int64_t>(bytes.Take(3));
  t.graceMonths = static_cast<int>(DrawField(bytes, 1, bit(7), wide, 0, 60));
  t.graceInterest = bit(8) ? GraceInterest::Spread : GraceInterest::Monthly;
  // The amount may have been drawn below zero, and the maximum keeps the upper end from falling
  // under the lower one.
  t.deposit = bit(9) ? DrawField(bytes, 8, bit(10), wide, 0,
                                 std::max<std::int64_t>(t.amount, 0))
                     : 0;
  t.depositRateE4 = DrawField(bytes, 4, bit(11), wide, 0, 1'000'000);
  return t;
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  // A disagreement ends in FailTerms, which does not return, so reaching the return means that
  // every comparison made for this offer held.
  CheckOffer(DrawTerms(data, size));
  return 0;
}
