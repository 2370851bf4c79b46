#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/details/details_window.h"
#include "app/standing/standing_window.h"
#include "form_fixture.h"
#include "present/due_dates.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::StandingWindow;

namespace {

QDate Jalali(int year, int month, int day) {
  return vamcalc::JalaliCalendar().dateFromParts(year, month, day);
}

// What a screen reader is told a widget is called.
QString Heard(QWidget* widget) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
  return node == nullptr ? QString() : node->text(QAccessible::Name);
}

// The figure whose caption is `caption`, as a screen reader hears it: the
// caption and the value, or "(none)".
QString Figure(const QWidget& window, const QString& caption) {
  const QString prefix = caption + u": "_s;
  for (QLabel* label : window.findChildren<QLabel*>()) {
    const QString heard = Heard(label);
    if (heard.startsWith(prefix)) {
      if (heard != prefix + label->text()) return u"?"_s;
      return label->text();
    }
  }
  return u"(none)"_s;
}

// Replaces the text of the box a screen reader calls `name` by typing.
void Retype(const QWidget& window, const QString& name, const QString& text) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (Heard(box) == name) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
      TypeText(box, text);
      return;
    }
  }
  QFAIL(qPrintable(u"no box "_s + name));
}

// The details window of the first worked example: 1 000 000 000 over 60
// instalments at 23 %, made on 1403/11/30, its schedule by equal
// instalments; the standing window opened from it by Ctrl+T.
struct Opened {
  Opened() : details({u"1000000000", u"60", u"23"}, u'.', reports) {
    details.show();
    if (!QTest::qWaitForWindowActive(&details)) qFatal("no active window");
    details.findChild<QDateEdit*>(u"LoanDate"_s)->setDate(Jalali(1403, 11, 30));
    auto* method = details.findChild<QComboBox*>(u"ScheduleMethod"_s);
    method->setCurrentIndex(method->findText(u"اقساط مساوی"_s));
    QTest::keyClick(&details, Qt::Key_T, Qt::ControlModifier);
    window = details.findChild<StandingWindow*>();
  }
  RecordingReports reports;
  vamcalc::DetailsWindow details;
  StandingWindow* window = nullptr;
};

}  // namespace

class StandingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensAfterTheOffersButton() {
    Opened o;
    QVERIFY(o.window);
    QVERIFY(o.window->isVisible());
    auto* offers = o.details.findChild<QPushButton*>(u"OpenOffers"_s);
    auto* standing = o.details.findChild<QPushButton*>(u"OpenStanding"_s);
    QCOMPARE(standing->text(), u"وضعیت وام…"_s);
    QCOMPARE(offers->nextInFocusChain(), standing);
    // The method of the details window's schedule, and the day today
    // within the loan's days, with the instalments due by then paid.
    QCOMPARE(o.window->findChild<QComboBox*>(u"Method"_s)->currentText(),
             u"اقساط مساوی"_s);
    QCOMPARE(Figure(*o.window, u"اقساط معوق"_s), u"۰"_s);
    QCOMPARE(Figure(*o.window, u"اقساط سررسیدشده"_s),
             Figure(*o.window, u"اقساط پرداخت‌شده"_s));
  }

  // Two instalments behind on 1404/12/15, typed with the keys, read back
  // through the accessibility tree.
  void twoInstalmentsBehind() {
    Opened o;
    auto* day = o.window->findChild<QDateEdit*>(u"Day"_s);
    day->setFocus();
    // Each part of the date selected and typed over, as Tab and the arrow
    // keys of a date box select them.
    for (const auto& [section, digits] :
         {std::pair{QDateTimeEdit::YearSection, u"۱۴۰۴"_s},
          std::pair{QDateTimeEdit::MonthSection, u"۱۲"_s},
          std::pair{QDateTimeEdit::DaySection, u"۱۵"_s}}) {
      day->setSelectedSection(section);
      TypeText(day, digits);
    }
    QCOMPARE(day->date(), Jalali(1404, 12, 15));
    Retype(*o.window, u"اقساط پرداخت‌شده"_s, u"۱۰"_s);
    QCOMPARE(Figure(*o.window, u"اقساط سررسیدشده"_s), u"۱۲"_s);
    QCOMPARE(Figure(*o.window, u"اقساط معوق"_s), u"۲"_s);
    QCOMPARE(Figure(*o.window, u"جمع جریمهٔ دیرکرد"_s), u"۱٬۳۴۳٬۸۷۵"_s);
    QCOMPARE(Figure(*o.window, u"بدهی معوق"_s), u"۵۷٬۷۲۴٬۸۱۷"_s);
    QCOMPARE(Figure(*o.window, u"اصل باقی‌مانده"_s), u"۸۷۹٬۵۳۷٬۴۹۸"_s);
    QCOMPARE(Figure(*o.window, u"سود تعلق‌گرفته تا این تاریخ"_s),
             u"۸٬۳۱۳٬۴۳۷"_s);
    QCOMPARE(Figure(*o.window, u"مبلغ تسویه"_s), u"۹۴۵٬۵۷۵٬۷۵۲"_s);
    QCOMPARE(Figure(*o.window, u"سود بخشوده با تسویه"_s), u"۴۶۵٬۲۹۱٬۶۷۴"_s);
    QAbstractItemModel* late =
        o.window->findChild<QTableView*>(u"Late"_s)->model();
    QCOMPARE(late->rowCount(), 3);
    QCOMPARE(late->index(0, 1).data().toString(), u"۱۴۰۴/۱۰/۳۰"_s);
    QCOMPARE(late->index(1, 3).data().toString(), u"۱۵"_s);
    QCOMPARE(late->index(2, 4).data().toString(), u"۱٬۳۴۳٬۸۷۵"_s);

    // The extra percent at 0: the penalties at the rate alone.
    Retype(*o.window, u"جریمهٔ دیرکرد (درصد اضافه بر نرخ سود)"_s, u"0"_s);
    QCOMPARE(late->index(0, 4).data().toString(), u"۷۹۹٬۳۷۴"_s);

    // The settlement's words in the details window's unit, copied whole.
    auto* unit = o.details.findChild<QComboBox*>(u"ChequeUnit"_s);
    unit->setCurrentIndex(unit->findData(u"ریال"_s));
    auto* words = o.window->findChild<QLabel*>(u"SettlementWords"_s);
    QVERIFY2(words->text().endsWith(u" ریال"_s), qPrintable(words->text()));
    QCOMPARE(Heard(words), u"مبلغ تسویه به حروف: "_s + words->text());
    QApplication::clipboard()->clear();
    auto* copy = o.window->findChild<QPushButton*>(u"CopyWords"_s);
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    QCOMPARE(QApplication::clipboard()->text(), words->text());
    QVERIFY(o.reports.errors.isEmpty());
  }

  // A box that holds no value says so under itself and to a screen reader;
  // the figures go until it is mended.
  void refusedBoxSaysWhy() {
    Opened o;
    Retype(*o.window, u"اقساط پرداخت‌شده"_s, u"61"_s);
    QLineEdit* paid = o.window->findChild<QLineEdit*>(u"Paid"_s);
    const QString why = u"اقساط پرداخت‌شده باید عددی صحیح از ۰ تا ۶۰ باشد"_s;
    QCOMPARE(paid->accessibleDescription(), why);
    bool shown = false;
    for (QLabel* mistake : o.window->findChildren<QLabel*>(u"Mistake"_s)) {
      shown = shown || (mistake->isVisible() && mistake->text() == why);
    }
    QVERIFY(shown);
    QCOMPARE(Figure(*o.window, u"مبلغ تسویه"_s), QString());
    QVERIFY(!ExportsOf(*o.window).Save(u"csv", QTemporaryDir().filePath(u"x.csv"_s)));
    QTest::keyClick(paid, Qt::Key_Backspace);
    QCOMPARE(paid->accessibleDescription(), QString());
    QVERIFY(!Figure(*o.window, u"مبلغ تسویه"_s).isEmpty());
  }

  // The late instalments copied and saved, the PDF headed with the loan,
  // the day and the count paid.
  void exports() {
    Opened o;
    o.window->findChild<QDateEdit*>(u"Day"_s)->setDate(Jalali(1404, 12, 15));
    Retype(*o.window, u"اقساط پرداخت‌شده"_s, u"10"_s);
    QApplication::clipboard()->clear();
    ExportsOf(*o.window).Copy();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.value(0), u"شماره\tتاریخ سررسید\tمبلغ قسط\tروز دیرکرد\tجریمه"_s);
    QCOMPARE(lines.value(1), u"11\t1404/10/30\t28190471\t45\t1007906"_s);
    QTemporaryDir dir;
    QVERIFY(ExportsOf(*o.window).Save(u"csv", dir.filePath(u"late.csv"_s)));
    QFile csv(dir.filePath(u"late.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains("12,1404/11/30,28190471,15,335969\r\n"));
    const QString pdf = dir.filePath(u"late.pdf"_s);
    QVERIFY(ExportsOf(*o.window).Save(u"pdf", pdf));
    const QString text = PdfText(pdf);
    if (text.isNull()) {
      QSKIP("pdftotext (poppler-utils) is not installed to read the PDF");
    }
    for (const QString& part :
         {u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s, u"۱۴۰۳/۱۱/۳۰"_s, u"۱۴۰۴/۱۲/۱۵"_s,
          u"۹۴۵٬۵۷۵٬۷۵۲"_s, u"۱٬۰۰۷٬۹۰۶"_s}) {
      QVERIFY2(text.contains(part), qPrintable(part + u"\n"_s + text));
    }
    QVERIFY(o.reports.errors.isEmpty());
  }
};

WINDOW_TEST_MAIN(StandingWindowTest)
#include "standing_window_test.moc"
