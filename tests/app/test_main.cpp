#include <QLocale>

#include "app/guarded_application.h"
#include "app_tests.h"

// The tests draw off-screen, so they need no display, and read numbers the
// C locale's way, whatever the machine is set to.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C");
  QLocale::setDefault(QLocale::c());
  vamcalc::GuardedApplication app(argc, argv);
  int failures = 0;
  for (const auto run : {RunLayoutTests, RunLiveSpellTests, RunCalculateTests,
                         RunKeysTests, RunReportsTests,
                         RunHostileInputTests, RunDesktopTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
