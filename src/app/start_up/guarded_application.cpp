/*
 * Loads the font and texts once the QApplication base exists, and stops an event's exception
 * before it unwinds into Qt's event loop.
 */
#include "app/start_up/guarded_application.h"

#include "app/start_up/window_resources.h"

namespace vamcalc {

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
  LoadWindowResources(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException(MessageBoxes());
    return false;
  }
}

}  // namespace vamcalc
