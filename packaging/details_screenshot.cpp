// Saves a picture of the details window for the README: the loan of
// 1 000 000 000 over 60 instalments at 23 percent, dated 1403/11/30, at
// scale 1 as a desktop shows it.
// Usage: vamcalc_details_screenshot FILE.png

#include <QApplication>
#include <QDateEdit>
#include <cstdio>

#include "app/details/details_window.h"
#include "app/shared/reports.h"
#include "app/start_up/guarded_application.h"
#include "present/due_dates.h"
#include "window_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vamcalc_details_screenshot FILE.png\n");
    return 2;
  }
  DrawAtScaleOne();
  vamcalc::GuardedApplication app(argc, argv);
  vamcalc::DetailsWindow window({u"1000000000", u"60", u"23"}, u'.',
                                vamcalc::MessageBoxes());
  // A fixed date, so that a new picture differs only where the window does.
  window.findChild<QDateEdit*>(QStringLiteral("LoanDate"))
      ->setDate(vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30));
  window.resize(900, 680);
  return SaveWindowPicture(window, argv[1]);
}
