// Cost per call of reading a number, spelling it and the loan calculation.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

#include "allocation_counter.h"
#include "loan/loan.h"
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

void BM_CalculateLoan(benchmark::State& state) {
  const vamcalc::LoanInputs inputs{u"1000000", u"12", u"18"};
  MeasureCalls(state, [&inputs] {
    benchmark::DoNotOptimize(vamcalc::CalculateLoan(inputs));
  });
}
BENCHMARK(BM_CalculateLoan);

}  // namespace

BENCHMARK_MAIN();
