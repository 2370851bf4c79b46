// Qt's Jalali calendar, which the program dates its schedules in, against
// ICU's Persian calendar over every year a schedule can reach from the date
// picker: the loan years and a hundred years after.
#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <QTest>
#include <cstdlib>
#include <memory>
#include <set>

#include "present/due_dates.h"

using vamcalc::JalaliCalendar;

namespace {

// The years where the two calendars put a leap day differently: in each
// pair Qt puts it in the second year, ICU in the first. The program follows
// Qt; see the README.
const std::set<int> kLeapYearsInDispute = {1436, 1437, 1469, 1470,
                                           1502, 1503, 1535, 1536};

int FirstYear() {
  return JalaliCalendar().partsFromDate(vamcalc::FirstLoanDate()).year;
}
int LastLoanYear() {
  return JalaliCalendar().partsFromDate(vamcalc::LastLoanDate()).year;
}
// A schedule runs for at most 1200 months.
int LastYear() { return LastLoanYear() + 100; }

std::unique_ptr<icu::Calendar> PersianCalendar() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
      icu::Locale("fa_IR@calendar=persian"), status));
  if (U_FAILURE(status)) {
    return nullptr;
  }
  return calendar;
}

// ICU's calendar set to the Jalali day year/month/day, month from 1.
void SetDay(icu::Calendar& calendar, int year, int month, int day) {
  calendar.clear();
  calendar.set(year, month - 1, day);
}

struct Day {
  int year, month, day;
  bool operator==(const Day&) const = default;
};

Day IcuDay(icu::Calendar& calendar) {
  UErrorCode status = U_ZERO_ERROR;
  Day day{calendar.get(UCAL_YEAR, status), calendar.get(UCAL_MONTH, status) + 1,
          calendar.get(UCAL_DATE, status)};
  return U_SUCCESS(status) ? day : Day{0, 0, 0};
}

}  // namespace

class DueDatesIcuTest : public QObject {
  Q_OBJECT

 private slots:
  // Esfand's length decides every leap day; only the known years differ.
  void leapYears() {
    auto icu = PersianCalendar();
    QVERIFY(icu != nullptr);
    std::set<int> disputed;
    for (int year = FirstYear(); year <= LastYear(); ++year) {
      SetDay(*icu, year, 12, 1);
      UErrorCode status = U_ZERO_ERROR;
      const int esfand = icu->getActualMaximum(UCAL_DATE, status);
      QVERIFY(U_SUCCESS(status));
      if (JalaliCalendar().daysInMonth(12, year) != esfand) {
        disputed.insert(year);
      }
    }
    QCOMPARE(disputed, kLeapYearsInDispute);
  }

  // Both calendars name the same Gregorian day as Nowruz, except in the year
  // after each leap day that ICU puts a year earlier than Qt.
  void newYearsDays() {
    auto icu = PersianCalendar();
    QVERIFY(icu != nullptr);
    std::set<int> differing;
    for (int year = FirstYear(); year <= LastYear(); ++year) {
      SetDay(*icu, year, 1, 1);
      UErrorCode status = U_ZERO_ERROR;
      const int icuJulianDay = icu->get(UCAL_JULIAN_DAY, status);
      QVERIFY(U_SUCCESS(status));
      if (JalaliCalendar().dateFromParts(year, 1, 1).toJulianDay() !=
          icuJulianDay) {
        differing.insert(year);
      }
    }
    QCOMPARE(differing, (std::set<int>{1437, 1470, 1503, 1536}));
  }

  // ICU adds months the way a schedule counts them (the day kept, or the
  // month's last day): every due date of the longest schedules from the
  // first and the last loan year, on days that must be cut short, agrees but
  // for the 30th of Esfand in a disputed year.
  void dueDates() {
    auto icu = PersianCalendar();
    QVERIFY(icu != nullptr);
    const int lastLoanYear = LastLoanYear();
    for (const Day loan : {Day{FirstYear(), 6, 31}, Day{FirstYear(), 11, 30},
                           Day{lastLoanYear, 1, 31}, Day{lastLoanYear, 8, 30},
                           Day{lastLoanYear, 12, 29}}) {
      const QDate loanDate =
          JalaliCalendar().dateFromParts(loan.year, loan.month, loan.day);
      for (int k = 1; k <= 1200; ++k) {
        SetDay(*icu, loan.year, loan.month, loan.day);
        UErrorCode status = U_ZERO_ERROR;
        icu->add(UCAL_MONTH, k, status);
        QVERIFY(U_SUCCESS(status));
        const Day expected = IcuDay(*icu);
        const QCalendar::YearMonthDay due =
            JalaliCalendar().partsFromDate(vamcalc::DueDate(loanDate, k));
        const Day actual{due.year, due.month, due.day};
        if (actual == expected) {
          continue;
        }
        QVERIFY2(kLeapYearsInDispute.count(actual.year) == 1 &&
                     actual.month == 12 && expected.month == 12 &&
                     actual.year == expected.year &&
                     std::abs(actual.day - expected.day) == 1,
                 qPrintable(QStringLiteral("loan %1/%2/%3, instalment %4")
                                .arg(loan.year)
                                .arg(loan.month)
                                .arg(loan.day)
                                .arg(k)));
      }
    }
  }
};

QTEST_GUILESS_MAIN(DueDatesIcuTest)
#include "due_dates_icu_test.moc"
