// The window on a screen set up by the test's command line: its size, and
// the scale factor that the desktop gives it. Runs as a program of its own,
// since Qt reads the screens once, when the application starts.
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/main_window/mainform.h"
#include "app/start_up/guarded_application.h"

namespace {

// The check mark's own green, and how near a pixel must come to it to count
// as inside the stroke rather than on its smoothed edge.
const QColor kInk(0, 128, 0);
constexpr int kInside = 24;

bool Greenish(const QColor& c) {
  return c.green() - std::max(c.red(), c.blue()) > 40;
}

bool Inside(const QColor& c) {
  return std::abs(c.red() - kInk.red()) + std::abs(c.green() - kInk.green()) +
             std::abs(c.blue() - kInk.blue()) <=
         kInside;
}

}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT

 public:
  explicit ScreenTest(qreal scale) : scale_(scale) {}

 private slots:
  void init() {
    form_ = std::make_unique<vamcalc::TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanup() { form_.reset(); }

  // The screen is the one the command line asked for.
  void screenScale() { QCOMPARE(form_->devicePixelRatio(), scale_); }

  // The title bar and the first box are on the screen; the window is wholly
  // on it where it fits, and then centred on the desktop.
  void placement() {
    const QRect area = form_->screen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
    QVERIFY2(frame.top() < form_->geometry().top(), "the frame has a title bar");
    QVERIFY(area.contains(frame.topLeft()));
    const auto* amount = form_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(area.contains(amount->mapToGlobal(QPoint())));
    if (frame.width() <= area.width()) {
      QVERIFY(frame.right() <= area.right());
    }
    if (frame.height() <= area.height()) {
      QVERIFY(frame.bottom() <= area.bottom());
    }
    if (area.contains(frame)) {
      const QPoint centre = form_->screen()->virtualGeometry().center();
      QVERIFY((frame.center() - centre).manhattanLength() <= 1);
    }
  }

  // The check mark is drawn for the screen's pixels: its stroke has solid
  // green inside and at most a pixel of smoothing at each side, where an
  // 18-pixel image blown up blurs over several.
  void checkMarkIsSharp() {
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    const QImage drawn = button->grab().toImage();
    QCOMPARE(drawn.devicePixelRatio(), scale_);
    int edge = 0;
    int inside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor c = drawn.pixelColor(x, y);
        if (Inside(c)) {
          ++inside;
        } else if (Greenish(c)) {
          ++edge;
        }
      }
    }
    qInfo("check mark: %d pixels inside the stroke, %d on its edge", inside,
          edge);
    QVERIFY(inside > 0);
    QVERIFY(edge < inside);
  }

 private:
  qreal scale_;
  std::unique_ptr<vamcalc::TForm1> form_;
};

// The first argument is the scale factor that the screen is set up with.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const qreal scale = std::stod(argv[1]);
  // Qt and QTest read the arguments after it, behind the program's name.
  argv[1] = argv[0];
  int testArgc = argc - 1;
  vamcalc::GuardedApplication app(testArgc, argv + 1);
  ScreenTest test(scale);
  return QTest::qExec(&test, testArgc, argv + 1);
}

#include "screen_test.moc"
