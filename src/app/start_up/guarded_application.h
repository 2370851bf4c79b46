// The program's application object: it loads the windows' font and texts,
// and an exception that escapes an event is reported, never ends the run.
#pragma once

#include <QApplication>

#include "app/shared/reports.h"

namespace vamcalc {

// The application object. An exception that escapes the handling of an
// event goes to the top-level error report, and the program carries on with
// the next event: nothing typed or pasted ends it.
class GuardedApplication : public QApplication {
 public:
  // `argc` and `argv` as QApplication takes them. Loads the window's font
  // and Qt's Persian texts.
  GuardedApplication(int& argc, char** argv);

  // Delivers `event` as QApplication does; an escaping exception goes to
  // the message boxes of MessageBoxes() and the event counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vamcalc
