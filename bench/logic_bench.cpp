// Cost per call of reading a number, spelling it and the loan calculation;
// the spelling beside ICU's rule-based Persian spelling on one mixed list of
// numbers, with the ratio of the two; the loan methods on the largest loan
// they take, a 1200-row schedule among them; and four loan offers of the
// longest kind with their rates, as the offers window works them out at
// every key press; and where the longest loan stands on a day, as the
// standing window asks it at every key.

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QDate>

#include "allocation_counter.h"
#include "loan/loan.h"
#include "loan/methods.h"
#include "loan/offers.h"
#include "present/due_dates.h"
#include "present/loan_standing.h"
#include "spelling/spelling.h"
#include "text/number_text.h"

namespace {

// Runs `call` as the benchmark's body and reports the allocations per call.
template <typename Call>
void MeasureCalls(benchmark::State& state, Call call) {
  const std::size_t before = vamcalc::AllocationCount();
  for (auto _ : state) {
    call();
  }
  const std::size_t made = vamcalc::AllocationCount() - before;
  state.counters["allocs"] = benchmark::Counter(
      static_cast<double>(made), benchmark::Counter::kAvgIterations);
}

void BM_ParseNumberDef(benchmark::State& state, std::u16string_view text) {
  MeasureCalls(state, [text] {
    benchmark::DoNotOptimize(vamcalc::ParseNumberDef(text));
  });
}
BENCHMARK_CAPTURE(BM_ParseNumberDef, amount, u"1000000");
BENCHMARK_CAPTURE(BM_ParseNumberDef, fraction_exponent, u" -12.375e3 ");

void BM_SpellNumber(benchmark::State& state, std::u16string_view digits) {
  MeasureCalls(state, [digits] {
    benchmark::DoNotOptimize(vamcalc::SpellNumber(digits));
  });
}
BENCHMARK_CAPTURE(BM_SpellNumber, 1_digit, u"7");
BENCHMARK_CAPTURE(BM_SpellNumber, 6_digits, u"987654");
BENCHMARK_CAPTURE(BM_SpellNumber, 12_digits, u"123456789012");
BENCHMARK_CAPTURE(BM_SpellNumber, 27_digits, u"123456789012345678901234567");

// 100 000 numbers of 1 to 15 digits, a third each of 1-3, 4-9 and 10-15
// digits, from xorshift32 with seed 12345.
std::vector<std::u16string> MixedNumbers() {
  std::uint32_t x = 12345;
  const auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  constexpr int kLengths[3][2] = {{1, 3}, {4, 9}, {10, 15}};
  std::vector<std::u16string> numbers(100'000);
  for (std::u16string& number : numbers) {
    const auto [lo, hi] = kLengths[next() % 3];
    const std::uint32_t length = lo + next() % (hi - lo + 1);
    number += static_cast<char16_t>(u'1' + next() % 9);
    while (number.size() < length) {
      number += static_cast<char16_t>(u'0' + next() % 10);
    }
  }
  return numbers;
}

const std::vector<std::u16string>& Mixed() {
  static const std::vector<std::u16string> numbers = MixedNumbers();
  return numbers;
}

void BM_SpellNumber_Mixed(benchmark::State& state) {
  const std::vector<std::u16string>& numbers = Mixed();
  std::size_t i = 0;
  MeasureCalls(state, [&] {
    benchmark::DoNotOptimize(vamcalc::SpellNumber(numbers[i]));
    i = i + 1 == numbers.size() ? 0 : i + 1;
  });
}
BENCHMARK(BM_SpellNumber_Mixed);

void BM_IcuSpellout_Mixed(benchmark::State& state) {
  std::vector<std::int64_t> values;
  for (const std::u16string& number : Mixed()) {
    values.push_back(std::stoll(std::string(number.begin(), number.end())));
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT,
                                          icu::Locale("fa"), status);
  if (U_FAILURE(status)) {
    state.SkipWithError("ICU has no Persian spelling");
    return;
  }
  std::size_t i = 0;
  MeasureCalls(state, [&] {
    icu::UnicodeString words;
    format.format(static_cast<int64_t>(values[i]), words);
    benchmark::DoNotOptimize(words);
    i = i + 1 == values.size() ? 0 : i + 1;
  });
}
BENCHMARK(BM_IcuSpellout_Mixed);

void BM_CalculateLoan(benchmark::State& state) {
  const vamcalc::LoanInputs inputs{u"1000000", u"12", u"18"};
  MeasureCalls(state, [&inputs] {
    benchmark::DoNotOptimize(vamcalc::CalculateLoan(inputs));
  });
}
BENCHMARK(BM_CalculateLoan);

// The largest loan the methods take: the most months, at the largest rate
// with all four decimals.
const vamcalc::LoanInputs kLargestLoan{u"1000000000000000", u"1200",
                                       u"99.9999"};

vamcalc::LoanTerms LargestTerms() {
  return std::get<vamcalc::LoanTerms>(vamcalc::ReadLoanTerms(kLargestLoan, u'.'));
}

void BM_SummarizeLoan(benchmark::State& state, vamcalc::LoanMethod method) {
  const vamcalc::LoanTerms terms = LargestTerms();
  MeasureCalls(state, [&terms, method] {
    benchmark::DoNotOptimize(
        vamcalc::SummarizeLoan(method, terms));
  });
}
BENCHMARK_CAPTURE(BM_SummarizeLoan, own, vamcalc::LoanMethod::Own)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SummarizeLoan, quick_rule, vamcalc::LoanMethod::QuickRule)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SummarizeLoan, annuity, vamcalc::LoanMethod::Annuity)
    ->Unit(benchmark::kMicrosecond);

// The whole calculation of a 1200-row equal-instalment schedule: its summary,
// then its rows.
void BM_AnnuitySchedule(benchmark::State& state) {
  const vamcalc::LoanTerms terms = LargestTerms();
  MeasureCalls(state, [&terms] {
    const vamcalc::MethodSummary summary = vamcalc::SummarizeLoan(
        vamcalc::LoanMethod::Annuity, terms);
    benchmark::DoNotOptimize(vamcalc::LoanSchedule(summary, terms));
  });
}
BENCHMARK(BM_AnnuitySchedule)->Unit(benchmark::kMicrosecond);

// Four offers of 1200 instalments after 60 grace months: one for each
// method, with a fee, the grace interest paid either way and a deposit
// earning interest, and a quoted instalment; every rate proved.
std::vector<vamcalc::OfferTerms> LongestOffers() {
  using vamcalc::GraceInterest;
  using vamcalc::LoanMethod;
  const auto offer = [](LoanMethod method, GraceInterest grace) {
    vamcalc::OfferTerms terms{1'000'000'000'000, 1200, method,
                              vamcalc::YearlyRate{230'000}};
    terms.feePercentE4 = 20'000;
    terms.graceMonths = 60;
    terms.graceInterest = grace;
    terms.deposit = 200'000'000'000;
    terms.depositRateE4 = 50'000;
    return terms;
  };
  std::vector<vamcalc::OfferTerms> offers = {
      offer(LoanMethod::Own, GraceInterest::Monthly),
      offer(LoanMethod::QuickRule, GraceInterest::Spread),
      offer(LoanMethod::Annuity, GraceInterest::Monthly),
      offer(LoanMethod::Annuity, GraceInterest::Spread)};
  offers.back().price = vamcalc::QuotedInstalment{20'000'000'000};
  return offers;
}

void BM_FourOffers(benchmark::State& state) {
  const std::vector<vamcalc::OfferTerms> offers = LongestOffers();
  // Timed only while every rate is worked out, not cut short by an outcome.
  for (const vamcalc::OfferTerms& terms : offers) {
    const vamcalc::OfferOutcome outcome = vamcalc::WorkOutOffer(terms);
    const auto* result = std::get_if<vamcalc::OfferResult>(&outcome);
    if (result == nullptr || result->rates != vamcalc::RateOutcome::Shown ||
        result->solved == vamcalc::SolvedOutcome::NoRateGivesIt) {
      state.SkipWithError("an offer without its rates");
      return;
    }
  }
  MeasureCalls(state, [&offers] {
    for (const vamcalc::OfferTerms& terms : offers) {
      benchmark::DoNotOptimize(vamcalc::WorkOutOffer(terms));
    }
  });
}
BENCHMARK(BM_FourOffers)->Unit(benchmark::kMicrosecond);

// The longest loan at the largest rate, by equal instalments, made on
// 1403/01/01 and asked about with the usual extra percent.
vamcalc::LoanStanding LongestStanding() {
  const vamcalc::LoanTerms terms{1'000'000'000'000'000, 1200, 1'000'000};
  return vamcalc::LoanStanding(
      terms, vamcalc::SummarizeLoan(vamcalc::LoanMethod::Annuity, terms),
      vamcalc::JalaliCalendar().dateFromParts(1403, 1, 1));
}

// One question: `paid` instalments paid on `day`, which must be answered
// with `late` late instalments.
void BM_Standing(benchmark::State& state, bool worst) {
  const vamcalc::LoanStanding loan = LongestStanding();
  // The worst: nothing paid on the last day there is, every instalment
  // late. The usual: three late, two days after the 100th fell due.
  const QDate day = worst ? loan.LastDay()
                          : vamcalc::DueDate(loan.LoanDate(), 100).addDays(2);
  const std::u16string paid = worst ? u"0" : u"97";
  const std::size_t late = worst ? 1200 : 3;
  const vamcalc::StandingOutcome outcome = loan.Ask(paid, day, u"6");
  const auto* sheet = std::get_if<vamcalc::StandingSheet>(&outcome);
  if (sheet == nullptr || sheet->standing.late.size() != late) {
    state.SkipWithError("not the late instalments asked for");
    return;
  }
  MeasureCalls(state, [&] {
    benchmark::DoNotOptimize(loan.Ask(paid, day, u"6"));
  });
}
BENCHMARK_CAPTURE(BM_Standing, all_late, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Standing, three_late, false)
    ->Unit(benchmark::kMicrosecond);

// Shows the results as usual and keeps the processor time per call of the
// two spellings of the mixed list, and the times of the 1200-row schedule
// and of the four offers and the standing.
class MixedListReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      if (name == "BM_SpellNumber_Mixed") spellNumber = run.GetAdjustedCPUTime();
      if (name == "BM_IcuSpellout_Mixed") icu = run.GetAdjustedCPUTime();
      if (name == "BM_AnnuitySchedule") {
        schedule = run.GetAdjustedRealTime();
        scheduleCpu = run.GetAdjustedCPUTime();
      }
      if (name == "BM_FourOffers") {
        offers = run.GetAdjustedRealTime();
        offersCpu = run.GetAdjustedCPUTime();
      }
      if (name == "BM_Standing/all_late") {
        standing = run.GetAdjustedRealTime();
        standingCpu = run.GetAdjustedCPUTime();
      }
    }
  }

  double spellNumber = 0;
  double icu = 0;
  double schedule = 0;     // microseconds of the clock
  double scheduleCpu = 0;  // microseconds of the processor
  double offers = 0;       // the same for the four offers
  double offersCpu = 0;
  double standing = 0;  // the same for the standing with every one late
  double standingCpu = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MixedListReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.spellNumber > 0 && reporter.icu > 0) {
    std::printf(
        "\nMixed list, per call: SpellNumber %.1f ns, ICU %.1f ns; "
        "SpellNumber is %.2fx as fast as ICU\n",
        reporter.spellNumber, reporter.icu, reporter.icu / reporter.spellNumber);
  }
  if (reporter.schedule > 0) {
    std::printf(
        "1200-row schedule (10^15 / 1200 / 99.9999 %%): %.3f ms "
        "(processor %.3f ms), under 5 ms: %s\n",
        reporter.schedule / 1000, reporter.scheduleCpu / 1000,
        reporter.schedule < 5000 ? "yes" : "NO");
  }
  if (reporter.offers > 0) {
    std::printf(
        "Four offers of 1200 instalments after 60 grace months, rates "
        "proved: %.3f ms (processor %.3f ms), under 5 ms: %s\n",
        reporter.offers / 1000, reporter.offersCpu / 1000,
        reporter.offers < 5000 ? "yes" : "NO");
  }
  if (reporter.standing > 0) {
    std::printf(
        "Standing of a 1200-month loan with every instalment late: %.3f ms "
        "(processor %.3f ms), under 1 ms: %s\n",
        reporter.standing / 1000, reporter.standingCpu / 1000,
        reporter.standing < 1000 ? "yes" : "NO");
  }
  return 0;
}
