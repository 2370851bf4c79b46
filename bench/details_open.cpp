// Opens the details window for the longest schedule (1200 instalments) and
// an empty window of the same size in turns on the window system at hand
// (an X display, Xvfb where there is none), each from its construction
// until the window system has shown it and its first frame is painted, then
// closes it; prints the median wall time and processor time of each and
// their ratio.
// Usage: vamcalc_details_open [RUNS], on an X display (QT_QPA_PLATFORM=xcb).

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "app/details/details_window.h"
#include "app/shared/reports.h"
#include "app/start_up/window_resources.h"
#include "thread_time.h"

namespace {

const QSize kSize(900, 680);
const vamcalc::LoanInputs kLongest{u"1000000000", u"1200", u"23"};

using vamcalc::ThreadSeconds;

double WallSeconds() {
  return std::chrono::duration<double>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts the paint events of the window itself, so that "shown" means a
// frame was drawn and not merely that the window system mapped it.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted = true;
    }
    return QObject::eventFilter(watched, event);
  }
  bool painted = false;
};

struct Sample {
  double wall;
  double cpu;
};

// Builds a window with `make`, shows it, waits until it is exposed and
// painted, and closes it; false when the window system never showed it.
bool Open(const std::function<std::unique_ptr<QWidget>()>& make,
          Sample& sample) {
  const double wall = WallSeconds();
  const double cpu = ThreadSeconds();
  std::unique_ptr<QWidget> window = make();
  PaintWatch watch;
  window->installEventFilter(&watch);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get(), 5000)) {
    return false;
  }
  while (!watch.painted) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  sample = {WallSeconds() - wall, ThreadSeconds() - cpu};
  window->removeEventFilter(&watch);
  window.reset();
  // What closing leaves behind (the unmapping, deferred deletions) is
  // handled before the next window is timed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half]
                                : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program's own font and translation, as the program opens the window.
  vamcalc::LoadWindowResources(app);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const auto details = [] {
    std::unique_ptr<QWidget> window = std::make_unique<vamcalc::DetailsWindow>(
        kLongest, u'.', vamcalc::MessageBoxes());
    window->resize(kSize);
    return window;
  };
  const auto empty = [] {
    auto window = std::make_unique<QWidget>();
    window->resize(kSize);
    return window;
  };
  // One of each first, untimed, so that fonts, styles and the connection
  // to the display are loaded for both alike.
  Sample warm{};
  if (!Open(details, warm) || !Open(empty, warm)) {
    std::fprintf(stderr, "the window system did not show the window\n");
    return 1;
  }
  std::vector<double> detailsWall, detailsCpu, emptyWall, emptyCpu;
  for (int run = 0; run < runs; ++run) {
    // In turns, the first of each pair swapped every run, so that load from
    // other programs and what one window leaves behind fall on both alike.
    for (const bool isDetails : {run % 2 == 0, run % 2 != 0}) {
      Sample sample{};
      const bool shown =
          isDetails ? Open(details, sample) : Open(empty, sample);
      if (!shown) {
        std::fprintf(stderr, "the window system did not show the window\n");
        return 1;
      }
      (isDetails ? detailsWall : emptyWall).push_back(sample.wall);
      (isDetails ? detailsCpu : emptyCpu).push_back(sample.cpu);
    }
  }
  const double dWall = Median(detailsWall) * 1e3;
  const double dCpu = Median(detailsCpu) * 1e3;
  const double eWall = Median(emptyWall) * 1e3;
  const double eCpu = Median(emptyCpu) * 1e3;
  std::printf("%-40s %10s %10s   (medians of %d, platform %s)\n", "", "wall",
              "processor", runs, qPrintable(QGuiApplication::platformName()));
  std::printf("%-40s %7.2f ms %7.2f ms\n", "details window, 1200 rows", dWall,
              dCpu);
  std::printf("%-40s %7.2f ms %7.2f ms\n", "empty window of its size", eWall,
              eCpu);
  std::printf("%-40s %10.2f %10.2f\n", "ratio", dWall / eWall, dCpu / eCpu);
  return 0;
}
