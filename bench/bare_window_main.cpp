// The bare window alone, as a program, so that its peak memory can be set
// beside the program's.

#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vamcalc::BareWindow window;
  window.show();
  return app.exec();
}
