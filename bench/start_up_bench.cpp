// One start of a window program, ended as soon as its window is first on
// the screen, so that start-up time and peak memory can be measured from
// outside, run after run:
//   program  the program's own start: its application object, which loads
//            the built-in font and Qt's Persian texts, its icon and window;
//   bare     a plain Qt application with the bare window of the same
//            widgets;
//   dressed  the bare window's application given the program's font and
//            translations first, and nothing else of the program;
//   iconed   as dressed, and given the program's icon as well.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/main_window/mainform.h"
#include "app/shared/program_icon.h"
#include "app/start_up/start_up.h"
#include "app/start_up/window_resources.h"
#include "bare_window.h"

namespace {

// Ends the event loop once a window is exposed, after its first paint.
class QuitWhenShown : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      QMetaObject::invokeMethod(
          qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

int Usage() {
  std::fputs("usage: vamcalc_start_bench program|bare|dressed|iconed\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return Usage();
  }
  const char* mode = argv[1];
  QuitWhenShown quit;
  if (std::strcmp(mode, "program") == 0) {
    int qtArgc = 1;
    const auto app = vamcalc::OpenApplication(qtArgc, argv);
    app->setDesktopFileName(QStringLiteral("vamcalc"));
    app->setWindowIcon(vamcalc::ProgramIcon());
    app->installEventFilter(&quit);
    vamcalc::TForm1 form;
    form.show();
    return app->exec();
  }
  const bool bare = std::strcmp(mode, "bare") == 0;
  const bool iconed = std::strcmp(mode, "iconed") == 0;
  if (!bare && !iconed && std::strcmp(mode, "dressed") != 0) {
    return Usage();
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (!bare) {
    vamcalc::LoadWindowResources(app);
  }
  if (iconed) {
    app.setWindowIcon(vamcalc::ProgramIcon());
  }
  app.installEventFilter(&quit);
  vamcalc::BareWindow window;
  window.show();
  return app.exec();
}
