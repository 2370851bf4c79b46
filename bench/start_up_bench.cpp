// The bare window of bare_window.cpp dressed as the program is before its
// own code runs: an application given the program's built-in font and Qt's
// Persian texts, a window with the program's font, captions and title. Set
// beside the floor and the program by start_up.sh, it shows what those
// parts cost on their own. It runs until it is ended.
// Built a second time with VAMCALC_LOAD_PROGRAM, it also carries the
// program's windows, which it shows instead when given any argument: their
// code is then loaded and bound at every start, as in the program, so that
// what is left between it and the program is the main window's own work.

#include <QApplication>
#include <QString>

#include "app/start_up/window_resources.h"
#include "bare_window.h"
#ifdef VAMCALC_LOAD_PROGRAM
#include "app/main_window/mainform.h"
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vamcalc::LoadWindowResources(app);
#ifdef VAMCALC_LOAD_PROGRAM
  if (argc > 1) {
    vamcalc::TForm1 form;
    form.show();
    return app.exec();
  }
#endif
  vamcalc::BareWindow window;
  // The program's title, which start_up.sh looks for.
  window.setWindowTitle(
      QString::fromUtf8("(Tormesh - Jan 2015)  - محاسبه Velnaro "));
  window.show();
  return app.exec();
}
