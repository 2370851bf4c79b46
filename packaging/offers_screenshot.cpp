// Saves a picture of the offers window for the README: the four offers of
// 1 000 000 000 a borrower brings home, each under its name («بانک الف»:
// equal instalments at 23 percent over 60 months; «بانک ب»: 18 percent with
// a 1 percent fee and 200 000 000 blocked at 5 percent; «فروشگاه ج»: 36
// quoted instalments of 40 000 000 after 3 months' grace; «بانک د»: 20
// percent over 48 months, 6 months' grace spread), the results and the
// verdict, at scale 1 as a desktop shows it, at the window's first size of
// 1100 × 760 or the size given.
// Usage: vamcalc_offers_screenshot FILE.png [WIDTH HEIGHT]

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "app/offers/offers_window.h"
#include "app/shared/reports.h"
#include "app/start_up/guarded_application.h"
#include "loan/methods.h"
#include "present/due_dates.h"
#include "window_picture.h"

namespace {

// The box or choice of offer `offer` (from 1, not yet named) whose caption
// is `caption`.
template <class Widget>
Widget* Named(const QWidget& window, const QString& caption, int offer) {
  const QString name = caption + QStringLiteral("، پیشنهاد ") +
                       QChar(0x06F0 + offer);
  for (Widget* widget : window.findChildren<Widget*>()) {
    if (widget->accessibleName() == name) return widget;
  }
  std::fprintf(stderr, "no box %s\n", qPrintable(name));
  std::exit(1);
}

void Fill(const QWidget& window, const QString& caption, int offer,
          const QString& text) {
  Named<QLineEdit>(window, caption, offer)->setText(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr,
                 "usage: vamcalc_offers_screenshot FILE.png [WIDTH HEIGHT]\n");
    return 2;
  }
  DrawAtScaleOne();
  vamcalc::GuardedApplication app(argc, argv);
  vamcalc::OffersWindow window(
      vamcalc::LoanTerms{1'000'000'000, 60, 230'000},
      vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30),
      vamcalc::MessageBoxes());
  for (int i = 1; i < 4; ++i) {
    window.findChild<QPushButton*>(QStringLiteral("AddOffer"))->click();
  }
  for (int offer = 2; offer <= 4; ++offer) {
    Fill(window, QStringLiteral("مبلغ وام"), offer,
         QStringLiteral("1000000000"));
  }
  Fill(window, QStringLiteral("تعداد اقساط"), 2, QStringLiteral("60"));
  Fill(window, QStringLiteral("درصد سود"), 2, QStringLiteral("18"));
  Fill(window, QStringLiteral("کارمزد (درصد)"), 2, QStringLiteral("1"));
  Fill(window, QStringLiteral("سپرده"), 2, QStringLiteral("200000000"));
  Fill(window, QStringLiteral("سود سپرده (درصد)"), 2, QStringLiteral("5"));
  Fill(window, QStringLiteral("تعداد اقساط"), 3, QStringLiteral("36"));
  Named<QComboBox>(window, QStringLiteral("درصد سود یا قسط اعلام‌شده"), 3)
      ->setCurrentIndex(1);
  Fill(window, QStringLiteral("قسط اعلام‌شده"), 3, QStringLiteral("40000000"));
  Fill(window, QStringLiteral("دورهٔ تنفس (ماه)"), 3, QStringLiteral("3"));
  Fill(window, QStringLiteral("تعداد اقساط"), 4, QStringLiteral("48"));
  Fill(window, QStringLiteral("درصد سود"), 4, QStringLiteral("20"));
  Fill(window, QStringLiteral("دورهٔ تنفس (ماه)"), 4, QStringLiteral("6"));
  Named<QComboBox>(window, QStringLiteral("سود تنفس"), 4)->setCurrentIndex(1);
  // Named last, since the boxes are found by the offers' numbers.
  const QStringList names = {QStringLiteral("بانک الف"), QStringLiteral("بانک ب"),
                             QStringLiteral("فروشگاه ج"), QStringLiteral("بانک د")};
  for (int offer = 1; offer <= 4; ++offer) {
    Fill(window, QStringLiteral("نام"), offer, names[offer - 1]);
  }
  window.resize(1100, 760);
  if (argc == 4) {
    window.resize(QString::fromLocal8Bit(argv[2]).toInt(),
                  QString::fromLocal8Bit(argv[3]).toInt());
  }
  return SaveWindowPicture(window, argv[1]);
}
