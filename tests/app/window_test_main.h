#pragma once

#include <QLocale>
#include <QTest>

#include "app/start_up/start_up.h"

// Runs the window test class `Test` as a program of its own: drawn
// off-screen on Linux, so it needs no display (on Windows, on its desktop);
// numbers read the C locale's way, whatever the machine is set to; and
// started by the program's own start-up, so the process is set up as the
// program's is and an exception escaping an event reaches the error report
// as in the program. Returns 0 when every test passed, else 1.
template <class Test>
int RunWindowTest(int argc, char** argv) {
#ifndef Q_OS_WIN
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  qputenv("LC_ALL", "C");
  QLocale::setDefault(QLocale::c());
  const auto app = vamcalc::OpenApplication(argc, argv);
  Test test;
  return QTest::qExec(&test, argc, argv) == 0 ? 0 : 1;
}

// QTEST_MAIN for a window test class, on the program's application object.
#define WINDOW_TEST_MAIN(Test) \
  int main(int argc, char** argv) { return RunWindowTest<Test>(argc, argv); }
