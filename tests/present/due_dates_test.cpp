/*
 * Checks the month arithmetic behind instalment due dates, the Jalali text of a date and the two
 * ends of the loan date range. Due dates are compared as text, so the dueDate rows rely on
 * JalaliText as well as DueDate; textOfAGregorianDay pins that text to fixed Gregorian days. QTest
 * runs dueDate once for each row that dueDate_data adds.
 */
#include <QTest>

#include "present/due_dates.h"

using vamcalc::DueDate;
using vamcalc::JalaliCalendar;
using vamcalc::JalaliText;

namespace {

QDate Jalali(int year, int month, int day) {
  return JalaliCalendar().dateFromParts(year, month, day);
}

}  // namespace

class DueDatesTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest pairs this with dueDate by its name, and the column names and types must match the
  // QFETCH lines there.
  void dueDate_data() {
    QTest::addColumn<QDate>("loan");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same day next month") << Jalali(1403, 1, 15) << 1
                                         << "1403/02/15";
    QTest::newRow("31st into a 30-day month") << Jalali(1403, 6, 31) << 1
                                              << "1403/07/30";
    // Month 6 + 7 is 13, so month 1 of 1404. The 31st returns although instalment 1 was cut to the
    // 30th, because k counts from the loan's date.
    QTest::newRow("31st again in a 31-day month") << Jalali(1403, 6, 31) << 7
                                                  << "1404/01/31";
    QTest::newRow("30th into a leap Esfand") << Jalali(1403, 11, 30) << 1
                                             << "1403/12/30";
    QTest::newRow("30th into a common Esfand") << Jalali(1404, 11, 30) << 1
                                               << "1404/12/29";
    QTest::newRow("29 Esfand stays the 29th") << Jalali(1404, 12, 29) << 12
                                              << "1405/12/29";
    QTest::newRow("30 Esfand next year") << Jalali(1403, 12, 30) << 12
                                         << "1404/12/29";
    QTest::newRow("over the new year") << Jalali(1403, 11, 30) << 2
                                       << "1404/01/30";
    QTest::newRow("twelve months is a year") << Jalali(1403, 5, 10) << 12
                                             << "1404/05/10";
    // 1200 months are exactly 100 years, so only the year changes.
    QTest::newRow("longest schedule from the first date")
        << vamcalc::FirstLoanDate() << 1200 << "1450/01/01";
    QTest::newRow("longest schedule from the last date")
        << vamcalc::LastLoanDate() << 1200 << "1550/12/29";
  }

  // The instalment keeps the loan's day of the month, or the month's last
  // day when the month is shorter, and never drifts from clamping before.
  void dueDate() {
    QFETCH(QDate, loan);
    QFETCH(int, k);
    QFETCH(QString, expected);
    QCOMPARE(JalaliText(DueDate(loan, k)), expected);
  }

  // Instalments count from 1, and bad input gives an invalid QDate.
  void noDueDateWithoutALoanDateOrNumber() {
    QVERIFY(!DueDate(QDate(), 1).isValid());
    QVERIFY(!DueDate(Jalali(1403, 1, 1), 0).isValid());
    QVERIFY(!DueDate(Jalali(1403, 1, 1), -3).isValid());
  }

  // Nowruz 1404 fell on 21 March 2025; the text pads month and day.
  void textOfAGregorianDay() {
    QCOMPARE(JalaliText(QDate(2025, 3, 21)), QStringLiteral("1404/01/01"));
    // 1403 is a leap year, so the day before Nowruz is the 30th.
    QCOMPARE(JalaliText(QDate(2025, 3, 20)), QStringLiteral("1403/12/30"));
    QCOMPARE(JalaliText(QDate()), QString());
  }

  void pickerRangeIsWholeYears() {
    QCOMPARE(JalaliText(vamcalc::FirstLoanDate()), QStringLiteral("1350/01/01"));
    // 1450 is a common year, so Esfand ends on the 29th.
    QCOMPARE(JalaliText(vamcalc::LastLoanDate()), QStringLiteral("1450/12/29"));
  }
};

QTEST_GUILESS_MAIN(DueDatesTest)
#include "due_dates_test.moc"
