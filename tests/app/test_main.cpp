#include <QLocale>
#include <cstring>

#include "app/guarded_application.h"
#include "app_tests.h"

// The tests draw off-screen, so they need no display, and read numbers the
// C locale's way, whatever the machine is set to. With --words-fit-only
// first, only the fit of the words runs: ctest runs that again at other
// scale factors.
int main(int argc, char** argv) {
  const bool fitOnly =
      argc > 1 && std::strcmp(argv[1], "--words-fit-only") == 0;
  if (fitOnly) {
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C");
  QLocale::setDefault(QLocale::c());
  vamcalc::GuardedApplication app(argc, argv);
  if (fitOnly) {
    return RunWordsFitTests(argc, argv) == 0 ? 0 : 1;
  }
  int failures = 0;
  for (const auto run :
       {RunLayoutTests, RunLiveSpellTests, RunCalculateTests, RunKeysTests,
        RunReportsTests, RunHostileInputTests, RunWordsFitTests,
        RunWordsCopyTests, RunWordsAloudTests, RunPastedDigitsTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
