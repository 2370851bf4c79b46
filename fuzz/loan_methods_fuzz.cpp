// Holds the loan methods to a second computation in GMP's exact rationals.
//
// The first byte chooses what the input is. Even: loan terms drawn from the
// whole ranges, the amount, the count and the rate each either at or near an
// edge or anywhere in its range. Those terms are written as the texts a user
// would type and read back, and then every method's summary and every row of
// its schedule is compared with the rationals' figures. Odd: three arbitrary
// texts, whose reading is compared with a plain pattern match of the rules.

#include <gmp.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_input.h"
#include "loan/loan.h"
#include "loan/methods.h"

namespace vamcalc::fuzz {
namespace {

// GMP's integers and rationals, freed when they go out of scope.
struct Z {
  Z() { mpz_init(v); }
  explicit Z(std::int64_t value) : Z() { Set(value); }
  ~Z() { mpz_clear(v); }
  Z(const Z&) = delete;
  Z& operator=(const Z&) = delete;
  void Set(std::int64_t value) {
    mpz_set_si(v, static_cast<long>(value));  // long is 64 bits here
  }
  std::int64_t Get() const { return mpz_get_si(v); }
  bool FitsInt64() const { return mpz_fits_slong_p(v) != 0; }
  mpz_t v;
};

struct Q {
  Q() { mpq_init(v); }
  ~Q() { mpq_clear(v); }
  Q(const Q&) = delete;
  Q& operator=(const Q&) = delete;
  // numerator / denominator, in lowest terms.
  void Set(std::int64_t numerator, std::int64_t denominator) {
    mpq_set_si(v, static_cast<long>(numerator),
               static_cast<unsigned long>(denominator));
    mpq_canonicalize(v);
  }
  void Set(const Z& whole) { mpq_set_z(v, whole.v); }
  mpq_t v;
};

// `value` rounded to the nearest whole number, a half up (value >= 0).
void RoundHalfUp(Z& result, const Q& value) {
  Q half;
  half.Set(1, 2);
  Q sum;
  mpq_add(sum.v, value.v, half.v);
  mpz_fdiv_q(result.v, mpq_numref(sum.v), mpq_denref(sum.v));
}

// base^exponent by repeated squaring.
void Power(Q& result, const Q& base, unsigned exponent) {
  Q square;
  mpq_set(square.v, base.v);
  mpq_set_ui(result.v, 1, 1);
  while (exponent != 0) {
    if (exponent & 1) mpq_mul(result.v, result.v, square.v);
    exponent >>= 1;
    if (exponent != 0) mpq_mul(square.v, square.v, square.v);
  }
}

std::string Describe(const LoanTerms& terms) {
  return std::to_string(terms.amount) + " / " + std::to_string(terms.count) +
         " / " + std::to_string(terms.rateE4) + "e-4 %";
}

[[noreturn]] void FailTerms(std::string_view what, const LoanTerms& terms) {
  const std::string text = Describe(terms);
  Fail(what, std::u16string(text.begin(), text.end()));
}

void ExpectEqual(std::int64_t actual, const Z& expected, std::string_view what,
                 const LoanTerms& terms) {
  if (!expected.FitsInt64() || actual != expected.Get()) FailTerms(what, terms);
}

// The monthly rate r / 1200 with r the percent, as a rational.
void MonthlyRate(Q& rate, const LoanTerms& terms) {
  Q percent;
  percent.Set(terms.rateE4, 10'000);
  Q twelveHundred;
  twelveHundred.Set(1200, 1);
  mpq_div(rate.v, percent.v, twelveHundred.v);
}

// The equal instalment P i (1 + i)^n / ((1 + i)^n - 1), or P / n at a zero
// rate, rounded.
void AnnuityInstalment(Z& instalment, const LoanTerms& terms) {
  Q amount;
  amount.Set(terms.amount, 1);
  Q exact;
  if (terms.rateE4 == 0) {
    Q count;
    count.Set(terms.count, 1);
    mpq_div(exact.v, amount.v, count.v);
  } else {
    Q i, one, grown, factor;
    MonthlyRate(i, terms);
    one.Set(1, 1);
    mpq_add(factor.v, one.v, i.v);
    Power(grown, factor, static_cast<unsigned>(terms.count));
    Q numerator, denominator;
    mpq_mul(numerator.v, amount.v, i.v);
    mpq_mul(numerator.v, numerator.v, grown.v);
    mpq_sub(denominator.v, grown.v, one.v);
    mpq_div(exact.v, numerator.v, denominator.v);
  }
  RoundHalfUp(instalment, exact);
}

struct OracleRow {
  std::int64_t instalment, interest, principal, remaining;
};

// Equal instalments month by month: the interest on what is owed, rounded;
// the rest of the instalment off the principal but never more than is owed;
// the last month clears it.
std::vector<OracleRow> AnnuityRows(const Z& instalment,
                                   const LoanTerms& terms) {
  Q i;
  MonthlyRate(i, terms);
  Z owed(terms.amount), interest, principal;
  std::vector<OracleRow> rows;
  for (int number = 1; number <= terms.count; ++number) {
    Q owedQ, interestQ;
    owedQ.Set(owed);
    mpq_mul(interestQ.v, owedQ.v, i.v);
    RoundHalfUp(interest, interestQ);
    if (number == terms.count) {
      mpz_set(principal.v, owed.v);
    } else {
      mpz_sub(principal.v, instalment.v, interest.v);
      if (mpz_cmp(principal.v, owed.v) > 0) mpz_set(principal.v, owed.v);
    }
    mpz_sub(owed.v, owed.v, principal.v);
    Z paid;
    mpz_add(paid.v, interest.v, principal.v);
    rows.push_back({paid.Get(), interest.Get(), principal.Get(), owed.Get()});
  }
  return rows;
}

// A fixed total interest spread evenly: each row its share rounded down, the
// last the remainder; a row never takes more principal than is owed, nor
// less than none.
std::vector<OracleRow> EvenRows(std::int64_t instalment,
                                std::int64_t lastInstalment,
                                std::int64_t totalInterest,
                                const LoanTerms& terms) {
  Z share, count(terms.count), total(totalInterest);
  mpz_fdiv_q(share.v, total.v, count.v);
  Z owed(terms.amount), principal, paid;
  std::vector<OracleRow> rows;
  for (int number = 1; number <= terms.count; ++number) {
    const bool last = number == terms.count;
    paid.Set(last ? lastInstalment : instalment);
    if (last) {
      mpz_set(principal.v, owed.v);
    } else {
      mpz_sub(principal.v, paid.v, share.v);
      if (mpz_sgn(principal.v) < 0) mpz_set_ui(principal.v, 0);
      if (mpz_cmp(principal.v, owed.v) > 0) mpz_set(principal.v, owed.v);
    }
    mpz_sub(owed.v, owed.v, principal.v);
    Z interest;
    mpz_sub(interest.v, paid.v, principal.v);
    rows.push_back({paid.Get(), interest.Get(), principal.Get(), owed.Get()});
  }
  return rows;
}

void CheckRows(const std::vector<ScheduleRow>& rows,
               const std::vector<OracleRow>& expected,
               const MethodSummary& summary, const LoanTerms& terms) {
  if (rows.size() != expected.size()) FailTerms("row count", terms);
  std::int64_t instalments = 0, interest = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ScheduleRow& row = rows[k];
    const OracleRow& want = expected[k];
    if (row.number != static_cast<int>(k) + 1 ||
        row.instalment != want.instalment || row.interest != want.interest ||
        row.principal != want.principal || row.remaining != want.remaining) {
      FailTerms("a schedule row differs from GMP's", terms);
    }
    if (row.interest < 0 || row.principal < 0 || row.remaining < 0) {
      FailTerms("a negative part in a schedule row", terms);
    }
    instalments += row.instalment;
    interest += row.interest;
  }
  if (rows.back().remaining != 0 || instalments != summary.totalRepayment ||
      interest != summary.totalInterest ||
      rows.back().instalment != summary.lastInstalment) {
    FailTerms("the schedule does not add up to the summary", terms);
  }
}

void CheckQuickRule(const LoanTerms& terms) {
  const MethodSummary summary =
      SummarizeLoan(LoanMethod::QuickRule, terms);
  // P r (n + 1) / 2400 rounded down, r the percent.
  Q exact, rate;
  exact.Set(terms.amount * (terms.count + 1), 2400);
  rate.Set(terms.rateE4, 10'000);
  mpq_mul(exact.v, exact.v, rate.v);
  Z interest, repayment, instalment, last, count(terms.count);
  mpz_fdiv_q(interest.v, mpq_numref(exact.v), mpq_denref(exact.v));
  Z amount(terms.amount);
  mpz_add(repayment.v, amount.v, interest.v);
  mpz_fdiv_q(instalment.v, repayment.v, count.v);
  mpz_submul_ui(last.v, instalment.v, static_cast<unsigned long>(terms.count - 1));
  mpz_add(last.v, last.v, repayment.v);
  ExpectEqual(summary.totalInterest, interest, "quick rule interest", terms);
  ExpectEqual(summary.totalRepayment, repayment, "quick rule total", terms);
  ExpectEqual(summary.instalment, instalment, "quick rule instalment", terms);
  ExpectEqual(summary.lastInstalment, last, "quick rule last instalment",
              terms);
  CheckRows(LoanSchedule(summary, terms),
            EvenRows(summary.instalment, summary.lastInstalment,
                     summary.totalInterest, terms),
            summary, terms);
}

void CheckAnnuity(const LoanTerms& terms) {
  const MethodSummary summary =
      SummarizeLoan(LoanMethod::Annuity, terms);
  Z instalment;
  AnnuityInstalment(instalment, terms);
  ExpectEqual(summary.instalment, instalment, "annuity instalment", terms);
  const std::vector<OracleRow> rows = AnnuityRows(instalment, terms);
  Z interest(0);
  for (const OracleRow& row : rows) {
    Z part(row.interest);
    mpz_add(interest.v, interest.v, part.v);
  }
  Z repayment(terms.amount), last(rows.back().instalment);
  mpz_add(repayment.v, repayment.v, interest.v);
  ExpectEqual(summary.totalInterest, interest, "annuity interest", terms);
  ExpectEqual(summary.totalRepayment, repayment, "annuity total", terms);
  ExpectEqual(summary.lastInstalment, last, "annuity last instalment", terms);
  CheckRows(LoanSchedule(summary, terms), rows, summary, terms);
}

// The program's own method, worked out from the terms, is CalculateLoan's
// figures for the texts they were read from; its schedule spreads them like
// the quick rule's.
void CheckOwn(const LoanTerms& terms, const LoanInputs& inputs,
              char16_t separator) {
  const MethodSummary summary =
      SummarizeLoan(LoanMethod::Own, terms);
  const LoanOutcome outcome = CalculateLoan(inputs, separator);
  const auto* results = std::get_if<LoanResults>(&outcome);
  if (results == nullptr) FailTerms("CalculateLoan rejects the terms", terms);
  Z total(terms.amount), interest(results->totalInterest), last;
  mpz_add(total.v, total.v, interest.v);
  Z instalment(results->instalment);
  mpz_set(last.v, total.v);
  mpz_submul_ui(last.v, instalment.v, static_cast<unsigned long>(terms.count - 1));
  ExpectEqual(summary.instalment, instalment, "own instalment", terms);
  ExpectEqual(summary.totalInterest, interest, "own interest", terms);
  ExpectEqual(summary.totalRepayment, total, "own total", terms);
  ExpectEqual(summary.lastInstalment, last, "own last instalment", terms);
  CheckRows(LoanSchedule(summary, terms),
            EvenRows(summary.instalment, summary.lastInstalment,
                     summary.totalInterest, terms),
            summary, terms);
}

std::u16string Digits(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return {text.begin(), text.end()};
}

void CheckTerms(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const std::uint64_t choice = bytes.Take(1);
  const LoanTerms terms{
      Draw(bytes.Take(8), choice & 1, 1, 1'000'000'000'000'000),
      static_cast<int>(Draw(bytes.Take(2), choice & 2, 1, 1200)),
      Draw(bytes.Take(4), choice & 4, 0, 1'000'000)};
  const char16_t separator = (choice & 8) ? u',' : u'.';
  const int zeros = static_cast<int>((choice >> 4) & 3);
  // The rate as a user writes it: the decimals without trailing zeros, or
  // all four, as the input chooses.
  std::u16string rate = Digits(terms.rateE4 / 10'000, zeros);
  std::int64_t decimals = terms.rateE4 % 10'000;
  int places = 4;
  if (!(choice & 64)) {
    while (places > 0 && decimals % 10 == 0) {
      decimals /= 10;
      --places;
    }
  }
  if (places > 0) rate += separator + Digits(decimals, places);
  const LoanInputs inputs{Digits(terms.amount, zeros),
                          Digits(terms.count, zeros), rate};

  const TermsOutcome read = ReadLoanTerms(inputs, separator);
  const auto* back = std::get_if<LoanTerms>(&read);
  if (back == nullptr || back->amount != terms.amount ||
      back->count != terms.count || back->rateE4 != terms.rateE4) {
    FailTerms("the terms' texts do not read back as the terms", terms);
  }
  CheckOwn(terms, inputs, separator);
  CheckQuickRule(terms);
  CheckAnnuity(terms);
}

// `text` read as an ASCII whole number from 1 to `limit`, or nothing.
std::optional<std::int64_t> WholeIn(const std::string& text,
                                    std::int64_t limit) {
  if (!std::regex_match(text, std::regex("[0-9]+"))) return std::nullopt;
  Z value, high(limit);
  mpz_set_str(value.v, text.c_str(), 10);
  if (mpz_sgn(value.v) <= 0 || mpz_cmp(value.v, high.v) > 0) {
    return std::nullopt;
  }
  return value.Get();
}

// The rate times 10^4: digits, perhaps the separator and up to four digits,
// at least one digit, from 0 to 100; or nothing.
std::optional<std::int64_t> RateE4(const std::string& text, char separator) {
  std::smatch parts;
  const std::string pattern =
      std::string("([0-9]*)([") + separator + "]([0-9]{0,4}))?";
  if (!std::regex_match(text, parts, std::regex(pattern)) ||
      parts[1].length() + parts[3].length() == 0) {
    return std::nullopt;
  }
  // The digits with the decimals filled to four places, as one integer.
  const std::string scaled =
      "0" + parts[1].str() + parts[3].str() +
      std::string(4 - static_cast<std::size_t>(parts[3].length()), '0');
  Z value, high(1'000'000);
  mpz_set_str(value.v, scaled.c_str(), 10);
  if (mpz_cmp(value.v, high.v) > 0) return std::nullopt;
  return value.Get();
}

// The text when it is ASCII, else one that no rule accepts.
std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '\x80';
  return narrow;
}

void CheckTexts(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeaderSize = 4;
  if (size < kHeaderSize) return;
  const char16_t separator = data[1] % 2 == 0 ? u'.' : u',';
  const std::u16string units = CodeUnits(data + kHeaderSize, size - kHeaderSize);
  const std::size_t amountSize = std::min<std::size_t>(data[2], units.size());
  const std::size_t countSize =
      std::min<std::size_t>(data[3], units.size() - amountSize);
  const LoanInputs inputs{units.substr(0, amountSize),
                          units.substr(amountSize, countSize),
                          units.substr(amountSize + countSize)};
  const std::u16string all =
      inputs.amount + u" | " + inputs.count + u" | " + inputs.rate;

  const std::optional<std::int64_t> amount =
      WholeIn(Narrow(inputs.amount), 1'000'000'000'000'000);
  const std::optional<std::int64_t> count = WholeIn(Narrow(inputs.count), 1200);
  const std::optional<std::int64_t> rate =
      RateE4(Narrow(inputs.rate), static_cast<char>(separator));
  const std::optional<LoanField> refused =
      !amount  ? std::optional(LoanField::Amount)
      : !count ? std::optional(LoanField::Count)
      : !rate  ? std::optional(LoanField::Rate)
               : std::nullopt;
  const TermsOutcome read = ReadLoanTerms(inputs, separator);
  if (const auto* rejection = std::get_if<TermsRejection>(&read)) {
    if (refused != rejection->field) {
      Fail("rejected where the rules accept, or another field", all);
    }
    return;
  }
  const LoanTerms& terms = std::get<LoanTerms>(read);
  if (refused || terms.amount != *amount || terms.count != *count ||
      terms.rateE4 != *rate) {
    Fail("accepted where the rules reject, or read another value", all);
  }
  // Whatever the methods accept, the main window reads as numbers too.
  if (!std::holds_alternative<LoanResults>(CalculateLoan(inputs, separator))) {
    Fail("CalculateLoan rejects terms the methods accept", all);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    CheckTerms(data + 1, size - 1);
  } else {
    CheckTexts(data, size);
  }
  return 0;
}
