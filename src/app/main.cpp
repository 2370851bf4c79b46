#include <iostream>

#include "app/guarded_application.h"
#include "app/mainform.h"

namespace {

// Qt aborts when it finds no display; a platform named by the user is taken
// on trust.
bool HasDisplay() {
#ifdef Q_OS_WIN
  return true;  // Windows always has its desktop.
#else
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::cerr << "vamcalc needs a graphical desktop; without one, start it "
                 "under xvfb-run.\n";
    return 1;
  }
  vamcalc::GuardedApplication app(argc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  app.setDesktopFileName(QStringLiteral("vamcalc"));
  vamcalc::TForm1 form;
  form.show();
  return app.exec();
}
