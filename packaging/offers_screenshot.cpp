// Saves a picture of the offers window for the README: four offers of
// 1 000 000 000 side by side (equal instalments at 23 percent, the same by
// the quick rule, with a 2 percent fee, and 40 000 000 quoted over 36
// months) and the verdict, at scale 1 as a desktop shows it.
// Usage: vamcalc_offers_screenshot FILE.png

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
#include "present/method_table.h"
#include "window_picture.h"

namespace {

// The box or choice of offer `offer` (from 1) whose caption is `caption`.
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vamcalc_offers_screenshot FILE.png\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("QT_SCALE_FACTOR", "1");
  vamcalc::GuardedApplication app(argc, argv);
  vamcalc::OffersWindow window(
      vamcalc::LoanTerms{1'000'000'000, 60, 230'000},
      vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30),
      vamcalc::MessageBoxes());
  for (int i = 1; i < 4; ++i) {
    window.findChild<QPushButton*>(QStringLiteral("AddOffer"))->click();
  }
  for (int offer = 2; offer <= 4; ++offer) {
    Named<QLineEdit>(window, QStringLiteral("مبلغ وام"), offer)
        ->setText(QStringLiteral("1000000000"));
    Named<QLineEdit>(window, QStringLiteral("تعداد اقساط"), offer)
        ->setText(offer == 4 ? QStringLiteral("36") : QStringLiteral("60"));
    Named<QLineEdit>(window, QStringLiteral("درصد سود"), offer)
        ->setText(QStringLiteral("23"));
  }
  const auto quickRule = static_cast<int>(
      &vamcalc::RowOf(vamcalc::LoanMethod::QuickRule) - vamcalc::kMethods.data());
  Named<QComboBox>(window, QStringLiteral("روش"), 2)->setCurrentIndex(quickRule);
  Named<QLineEdit>(window, QStringLiteral("کارمزد (درصد)"), 3)
      ->setText(QStringLiteral("2"));
  Named<QComboBox>(window, QStringLiteral("درصد سود یا قسط اعلام‌شده"), 4)
      ->setCurrentIndex(1);
  Named<QLineEdit>(window, QStringLiteral("قسط اعلام‌شده"), 4)
      ->setText(QStringLiteral("40000000"));
  window.resize(1280, 900);
  return SaveWindowPicture(window, argv[1]);
}
