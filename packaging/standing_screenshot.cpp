// Saves a picture of the standing window for the README: the loan of
// 1 000 000 000 over 60 instalments at 23 percent by equal instalments,
// dated 1403/11/30, ten instalments paid, asked about on 1404/12/15, at
// scale 1 as a desktop shows it.
// Usage: vamcalc_standing_screenshot FILE.png [WIDTH HEIGHT]

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <cstdio>

#include "app/shared/reports.h"
#include "app/standing/standing_window.h"
#include "app/start_up/guarded_application.h"
#include "present/due_dates.h"
#include "present/loan_details.h"
#include "present/method_table.h"
#include "window_picture.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr,
                 "usage: vamcalc_standing_screenshot FILE.png [WIDTH HEIGHT]\n");
    return 2;
  }
  DrawAtScaleOne();
  vamcalc::GuardedApplication app(argc, argv);
  const QCalendar jalali = vamcalc::JalaliCalendar();
  const vamcalc::DetailsOutcome outcome =
      vamcalc::LoanDetails::Read({u"1000000000", u"60", u"23"}, u'.');
  const auto method = static_cast<std::size_t>(
      &vamcalc::RowOf(vamcalc::LoanMethod::Annuity) - vamcalc::kMethods.data());
  vamcalc::StandingWindow window(std::get<vamcalc::LoanDetails>(outcome),
                                 method, jalali.dateFromParts(1403, 11, 30),
                                 QStringLiteral("ریال"),
                                 vamcalc::MessageBoxes());
  // A fixed day, so that a new picture differs only where the window does.
  window.findChild<QDateEdit*>(QStringLiteral("Day"))
      ->setDate(jalali.dateFromParts(1404, 12, 15));
  window.findChild<QLineEdit*>(QStringLiteral("Paid"))
      ->setText(QStringLiteral("10"));
  if (argc == 4) {
    window.resize(QString::fromLocal8Bit(argv[2]).toInt(),
                  QString::fromLocal8Bit(argv[3]).toInt());
  }
  return SaveWindowPicture(window, argv[1]);
}
