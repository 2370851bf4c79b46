// Time to build and show the program's window, and from a key press in Edit1
// to its rewritten word label, each beside a bare window of the same widgets;
// and from a key press in the standing window's paid box to its rewritten
// figures and late table, for the longest loan.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/mainform.h"
#include "app/shared/reports.h"
#include "app/standing/standing_window.h"
#include "bare_window.h"
#include "present/due_dates.h"
#include "present/loan_details.h"
#include "present/method_table.h"
#include "spelling/spelling.h"
#include "thread_time.h"

namespace {

// A window under test, the box that takes the key presses and the label a
// key press must rewrite (none where nothing is rewritten), and what the
// box holds before the key presses.
struct Subject {
  std::unique_ptr<QWidget> window;
  QLineEdit* box = nullptr;
  QLabel* words = nullptr;
  QString typed = QStringLiteral("1000000");
};

Subject Form() {
  auto form = std::make_unique<vamcalc::TForm1>();
  auto* box = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
  auto* words = form->findChild<QLabel*>(QStringLiteral("Label6"));
  return {std::move(form), box, words};
}

Subject Bare(bool selectableWords) {
  auto bare = std::make_unique<vamcalc::BareWindow>(selectableWords);
  QLineEdit* box = bare->firstBox();
  QLabel* words = bare->firstWords();
  return {std::move(bare), box, words};
}

Subject BareDoingNothing() {
  Subject subject = Bare(false);
  subject.words = nullptr;
  return subject;
}

// The bare window whose first label is rewritten on every change of the
// first box with words spelled beforehand: what Qt alone spends on showing
// the new words.
Subject BareRewriting(bool selectableWords) {
  Subject subject = Bare(selectableWords);
  const QString shortWords =
      QString::fromStdU16String(vamcalc::SpellNumber(u"1000000"));
  const QString longWords =
      QString::fromStdU16String(vamcalc::SpellNumber(u"10000005"));
  QLabel* words = subject.words;
  QObject::connect(subject.box, &QLineEdit::textChanged, words,
                   [=](const QString& text) {
                     words->setText(text.size() == 7 ? shortWords : longWords);
                   });
  return subject;
}

// The standing window of the longest loan at the largest rate, by equal
// instalments, made on 1403/01/01 and asked about on the last day there
// is, so that a key press in the paid box, to "975" and back to "97",
// works out 225 or 1103 late instalments; the settlement must be
// rewritten.
Subject Standing() {
  const auto details = std::get<vamcalc::LoanDetails>(vamcalc::LoanDetails::Read(
      {u"1000000000000000", u"1200", u"100"}, u'.'));
  const auto annuity = static_cast<std::size_t>(
      &vamcalc::RowOf(vamcalc::LoanMethod::Annuity) - vamcalc::kMethods.data());
  auto window = std::make_unique<vamcalc::StandingWindow>(
      details, annuity, vamcalc::JalaliCalendar().dateFromParts(1403, 1, 1),
      QStringLiteral("ریال"), vamcalc::MessageBoxes());
  auto* day = window->findChild<QDateEdit*>(QStringLiteral("Day"));
  day->setDate(day->maximumDate());
  auto* box = window->findChild<QLineEdit*>(QStringLiteral("Paid"));
  auto* settlement = window->findChild<QLabel*>(QStringLiteral("Figure7"));
  return {std::move(window), box, settlement, QStringLiteral("97")};
}

Subject BareLabel() { return BareRewriting(false); }

Subject BareSelectableLabel() { return BareRewriting(true); }

// Shown and painted once, as the user first sees it.
void ShowAndPaint(QWidget& window) {
  window.show();
  QCoreApplication::processEvents();
}

using vamcalc::ThreadSeconds;

void BM_BuildAndShow(benchmark::State& state, Subject (*make)()) {
  for (auto _ : state) {
    const double start = ThreadSeconds();
    Subject subject = make();
    ShowAndPaint(*subject.window);
    // Closing the window is not part of showing it.
    state.SetIterationTime(ThreadSeconds() - start);
  }
}

// One key press: a 5 typed after what the box holds ("1000000" in Edit1),
// or erased again, so every press changes the number worked out.
void PressKey(QLineEdit* box, bool erase) {
  QTest::keyClick(box, erase ? Qt::Key_Backspace : Qt::Key_5);
  QCoreApplication::processEvents();
}

void BM_KeyPress(benchmark::State& state, Subject (*make)()) {
  Subject subject = make();
  ShowAndPaint(*subject.window);
  subject.box->setText(subject.typed);
  QCoreApplication::processEvents();
  if (subject.words != nullptr) {
    const QString before = subject.words->text();
    PressKey(subject.box, false);
    const bool rewritten = subject.words->text() != before;
    PressKey(subject.box, true);
    if (!rewritten) {
      state.SkipWithError("a key press left its label as it was");
      return;
    }
  }
  bool erase = false;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    PressKey(subject.box, erase);
    state.SetIterationTime(ThreadSeconds() - start);
    erase = !erase;
  }
}

// Prints the runs as the console reporter does and keeps the time of each,
// the median where runs are repeated, so that every run of the program's
// window can be set beside the bare windows of its benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate &&
                          run.aggregate_name == "median";
      if (run.error_occurred ||
          (run.run_type != Run::RT_Iteration && !median)) {
        continue;
      }
      // Named "<benchmark>/<window>" when registered.
      const std::string& name = run.run_name.function_name;
      const std::size_t slash = name.find('/');
      times_[name.substr(0, slash)][name.substr(slash + 1)] =
          run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // One line per bare window: the program's time, the bare window's and
  // their ratio.
  void PrintRatios() const {
    std::printf("\n%-44s %12s %12s %7s\n", "program's window vs bare window",
                "program", "bare", "ratio");
    for (const auto& [benchmark, variants] : times_) {
      const auto form = variants.find("form");
      if (form == variants.end()) continue;
      for (const auto& [variant, time] : variants) {
        if (variant == "form") continue;
        const std::string row = benchmark + " vs " + variant;
        std::printf("%-44s %9.1f us %9.1f us %7.2f\n", row.c_str(),
                    form->second, time, form->second / time);
      }
    }
  }

  // The standing window's answer to a key beside one frame at 60 Hz.
  void PrintStanding() const {
    const auto standing = times_.find("BM_StandingKeyPress");
    if (standing == times_.end()) return;
    const auto time = standing->second.find("standing");
    if (time == standing->second.end()) return;
    std::printf(
        "\nstanding window, a key in the paid box: %.1f us, within one frame "
        "(16.7 ms at 60 Hz): %s\n",
        time->second, time->second < 1e6 / 60 ? "yes" : "NO");
  }

 private:
  // Benchmark, then window variant, to time per iteration.
  std::map<std::string, std::map<std::string, double>> times_;
};

// A window the benchmarks measure, under the name its runs carry.
struct Window {
  const char* name;
  Subject (*make)();
};

using WindowBenchmark = void (*)(benchmark::State&, Subject (*)());

// Registers `run` once for each window, as "<benchmark>/<window>".
template <std::size_t N>
void Register(const std::string& benchmark, WindowBenchmark run,
              const Window (&windows)[N]) {
  for (const Window& window : windows) {
    benchmark::RegisterBenchmark((benchmark + "/" + window.name).c_str(), run,
                                 window.make)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Off-screen unless told otherwise: a display server's round trips would
  // swamp what is measured.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Register("BM_BuildAndShow", BM_BuildAndShow,
           {{"form", Form}, {"bare", BareDoingNothing}});
  Register("BM_KeyPress", BM_KeyPress,
           {{"form", Form},
            {"bare", BareDoingNothing},
            {"bare_label", BareLabel},
            {"bare_selectable_label", BareSelectableLabel}});
  Register("BM_StandingKeyPress", BM_KeyPress, {{"standing", Standing}});
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  reporter.PrintStanding();
  benchmark::Shutdown();
  return 0;
}
