#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/details/details_window.h"
#include "form_fixture.h"
#include "present/due_dates.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale kPersian(QLocale::Persian, QLocale::Iran);

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it, from 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) +
           0.0722 * linear(c.blueF());
  };
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// A details window, shown, whose loan is dated 1403/11/30.
struct DateFixture {
  DateFixture() : window({u"1000000", u"12", u"18"}, u'.', reports) {
    Box()->setDate(vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30));
    window.show();
  }

  QDateEdit* Box() const {
    return window.findChild<QDateEdit*>(u"LoanDate"_s);
  }
  QLineEdit* Field() const { return Box()->findChild<QLineEdit*>(); }

  // Clicks the text where the cursor goes to `position`.
  void ClickAt(int position) const {
    QLineEdit* field = Field();
    for (int x = 0; x < field->width(); ++x) {
      const QPoint place(x, field->height() / 2);
      if (field->cursorPositionAt(place) == position) {
        QTest::mouseClick(field, Qt::LeftButton, {}, place);
        return;
      }
    }
    QFAIL("no place in the text puts the cursor there");
  }

  RecordingReports reports;
  vamcalc::DetailsWindow window;
};

}  // namespace

class LoanDateEditTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void persianWeek_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("fa_IR") << kPersian;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
  }

  // The month sheet's week is Persian whatever the locale in force when it
  // is made, which it reads for its first day and its names: Saturday
  // first, and only Friday in the weekend's colour, legible on the sheet.
  void persianWeek() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    DateFixture f;
    QDateEdit* box = f.Box();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(box->findChild<QCalendarWidget*>() == nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {},
                      QPoint(box->width() - 4, box->height() / 2));
    auto* sheet = box->findChild<QCalendarWidget*>();
    QVERIFY(sheet != nullptr);
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->firstDayOfWeek(), Qt::Saturday);

    // The sheet's model: the weekday names in row 0, the seven days in the
    // last seven columns.
    const QAbstractItemModel* days =
        sheet->findChild<QTableView*>(u"qt_calendar_calendarview"_s)->model();
    const int saturday = days->columnCount() - 7;
    const int thursday = saturday + 5;
    const int friday = saturday + 6;
    for (int column = saturday; column <= friday; ++column) {
      const int day = (Qt::Saturday + column - saturday - 1) % 7 + 1;
      QCOMPARE(days->index(0, column).data().toString(),
               kPersian.dayName(day, QLocale::ShortFormat));
    }
    // Row 3 lies inside the month shown, whatever day it starts on.
    for (int row : {0, 3}) {
      const auto ink = [&](int column) {
        return days->index(row, column).data(Qt::ForegroundRole).value<QColor>();
      };
      QCOMPARE(ink(saturday), ink(thursday));
      QVERIFY(ink(friday) != ink(thursday));
      QCOMPARE(ink(friday),
               sheet->weekdayTextFormat(Qt::Friday).foreground().color());
      const QColor ground =
          days->index(row, friday).data(Qt::BackgroundRole).value<QColor>();
      QVERIFY2(Contrast(ink(friday), ground) >= 4.5,
               qPrintable(u"%1 on %2"_s.arg(ink(friday).name(), ground.name())));
    }
    QCOMPARE(sheet->weekdayTextFormat(Qt::Saturday),
             sheet->weekdayTextFormat(Qt::Thursday));
    QCOMPARE(sheet->weekdayTextFormat(Qt::Sunday),
             sheet->weekdayTextFormat(Qt::Thursday));
    sheet->window()->close();
  }

  void widestDateFits_data() {
    QTest::addColumn<QLocale>("digits");
    QTest::newRow("Persian digits") << kPersian;
    QTest::newRow("ASCII digits") << QLocale::c();
  }

  // Every date the box takes fits its text field whole, in either digit
  // set, in the box's own font: nothing is cut or scrolled away.
  void widestDateFits() {
    QFETCH(QLocale, digits);
    DateFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QDateEdit* box = f.Box();
    QLineEdit* field = f.Field();
    const QFontMetrics metrics = field->fontMetrics();
    QString widest;
    int widestWidth = 0;
    for (QDate day = vamcalc::FirstLoanDate(); day <= vamcalc::LastLoanDate();
         day = day.addDays(1)) {
      const QString text =
          digits.toString(day, box->displayFormat(), box->calendar());
      if (const int width = metrics.horizontalAdvance(text);
          width > widestWidth) {
        widest = text;
        widestWidth = width;
      }
    }
    // QLineEdit keeps 2 pixels free at either end of its text, and the
    // cursor after it.
    const QMargins margins = field->textMargins();
    const int room =
        field->contentsRect().width() - margins.left() - margins.right() -
        2 * 2 - field->style()->pixelMetric(QStyle::PM_TextCursorWidth);
    QVERIFY2(widestWidth <= room,
             qPrintable(u"%1 takes %2 px of %3"_s.arg(widest)
                            .arg(widestWidth)
                            .arg(room)));
    QVERIFY(field->geometry().right() < box->width());
  }

  void typedAfterClick_data() {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("year, Persian digits")
        << 2 << u"۱۳۹۹"_s << u"۱۳۹۹/۱۱/۳۰"_s;
    QTest::newRow("year, ASCII digits") << 4 << u"1405"_s << u"۱۴۰۵/۱۱/۳۰"_s;
    QTest::newRow("month, ASCII digits") << 6 << u"05"_s << u"۱۴۰۳/۰۵/۳۰"_s;
    QTest::newRow("month then day, Persian digits")
        << 5 << u"۰۸۱۲"_s << u"۱۴۰۳/۰۸/۱۲"_s;
    QTest::newRow("day, Arabic-Indic digits")
        << 9 << u"٠٧"_s << u"۱۴۰۳/۱۱/۰۷"_s;
  }

  // A click puts the cursor where it lands, and digits typed then fill the
  // section clicked, shown in Persian digits while they are typed.
  void typedAfterClick() {
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DateFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QLineEdit* field = f.Field();
    f.ClickAt(cursor);
    QCOMPARE(field->cursorPosition(), cursor);
    QVERIFY(!field->hasSelectedText());
    for (const QChar digit : typed) {
      TypeText(f.Box(), QString(digit));
      const QString text = field->text();
      QVERIFY2(std::none_of(text.begin(), text.end(),
                            [](QChar c) { return c >= u'0' && c <= u'9'; }),
               qPrintable(text));
    }
    QCOMPARE(field->text(), shown);
    QCOMPARE(kPersian.toString(f.Box()->date(), u"yyyy/MM/dd"_s,
                               vamcalc::JalaliCalendar()),
             shown);
  }
};

WINDOW_TEST_MAIN(LoanDateEditTest)
#include "loan_date_edit_test.moc"
