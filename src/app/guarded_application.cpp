/*
 * Wraps Qt's event delivery in a catch-all, so an exception from a handler is reported and the
 * event loop carries on.
 */
#include "app/guarded_application.h"

#include "app/window_resources.h"

namespace vamcalc {

GuardedApplication::GuardedApplication(int& argc, char** argv, Reports& reports)
    : QApplication(argc, argv), reports_(reports) {
  LoadWindowResources(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException(reports_);
    return false;
  }
}

}  // namespace vamcalc
