// The details window for the longest schedule (1200 instalments), built,
// laid out and painted, beside the same window for a single instalment (what
// the rows cost) and beside an empty window of the same size (what the
// controls cost); and the schedule with its due dates worked out alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/details/details_window.h"
#include "app/shared/reports.h"
#include "loan/methods.h"
#include "present/due_dates.h"
#include "thread_time.h"

namespace {

const QSize kSize(900, 680);
const vamcalc::LoanInputs kLongest{u"1000000000", u"1200", u"23"};
const vamcalc::LoanInputs kShortest{u"1000000000", u"1", u"23"};

using vamcalc::ThreadSeconds;

std::unique_ptr<QWidget> DetailsFor(const vamcalc::LoanInputs& inputs) {
  auto window = std::make_unique<vamcalc::DetailsWindow>(
      inputs, u'.', vamcalc::MessageBoxes());
  window->resize(kSize);
  return window;
}

std::unique_ptr<QWidget> Details() { return DetailsFor(kLongest); }

std::unique_ptr<QWidget> OneRow() { return DetailsFor(kShortest); }

std::unique_ptr<QWidget> Empty() {
  auto window = std::make_unique<QWidget>();
  window->resize(kSize);
  return window;
}

void BM_Open(benchmark::State& state, std::unique_ptr<QWidget> (*make)()) {
  for (auto _ : state) {
    const double start = ThreadSeconds();
    std::unique_ptr<QWidget> window = make();
    window->show();
    QCoreApplication::processEvents();
    state.SetIterationTime(ThreadSeconds() - start);
  }
}

// The schedule of every method, each row with its due date as text: what
// the window computes before it draws a line.
void BM_ScheduleWithDates(benchmark::State& state) {
  const auto terms = std::get<vamcalc::LoanTerms>(
      vamcalc::ReadLoanTerms(kLongest, u'.'));
  const auto method = static_cast<vamcalc::LoanMethod>(state.range(0));
  const QDate loanDate = vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30);
  for (auto _ : state) {
    const vamcalc::MethodSummary summary =
        vamcalc::SummarizeLoan(method, terms);
    const auto rows = vamcalc::LoanSchedule(summary, terms);
    for (const vamcalc::ScheduleRow& row : rows) {
      benchmark::DoNotOptimize(
          vamcalc::JalaliText(vamcalc::DueDate(loanDate, row.number)));
    }
  }
}

// Keeps the median time of each opening so that the two can be set side
// by side.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate &&
                          run.aggregate_name == "median";
      if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
        const std::string& name = run.run_name.function_name;
        if (name == "BM_Open/details") details_ = run.GetAdjustedRealTime();
        if (name == "BM_Open/one_row") oneRow_ = run.GetAdjustedRealTime();
        if (name == "BM_Open/empty") empty_ = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio() const {
    if (details_ > 0 && oneRow_ > 0 && empty_ > 0) {
      std::printf("\n%-44s %9.1f us\n", "details window, 1200 rows", details_);
      std::printf("%-44s %9.1f us %7.2f\n", "  beside the same window, 1 row", oneRow_,
                  details_ / oneRow_);
      std::printf("%-44s %9.1f us %7.2f\n", "  beside an empty window of its size",
                  empty_, details_ / empty_);
    }
  }

 private:
  double details_ = 0;
  double oneRow_ = 0;
  double empty_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  for (const auto& [name, make] :
       {std::pair{"BM_Open/details", &Details},
        std::pair{"BM_Open/one_row", &OneRow},
        std::pair{"BM_Open/empty", &Empty}}) {
    benchmark::RegisterBenchmark(name, BM_Open, make)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("BM_ScheduleWithDates", BM_ScheduleWithDates)
      ->ArgName("method")
      ->DenseRange(0, 2)
      ->Unit(benchmark::kMicrosecond);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
