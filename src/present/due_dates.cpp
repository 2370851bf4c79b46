#include "present/due_dates.h"

#include <algorithm>

namespace vamcalc {

QCalendar JalaliCalendar() { return QCalendar(QCalendar::System::Jalali); }

QDate FirstLoanDate() { return JalaliCalendar().dateFromParts(1350, 1, 1); }

QDate LastLoanDate() {
  const QCalendar jalali = JalaliCalendar();
  return jalali.dateFromParts(1450, 12, jalali.daysInMonth(12, 1450));
}

QDate DueDate(QDate loanDate, int k) {
  const QCalendar jalali = JalaliCalendar();
  const QCalendar::YearMonthDay loan = jalali.partsFromDate(loanDate);
  if (!loan.isValid() || k < 1) {
    return QDate();
  }
  // Months counted from the start of year 0, so that a year boundary is
  // crossed by plain division.
  const int month = loan.year * 12 + (loan.month - 1) + k;
  const int year = month / 12;
  const int monthOfYear = month % 12 + 1;
  const int day = std::min(loan.day, jalali.daysInMonth(monthOfYear, year));
  return jalali.dateFromParts(year, monthOfYear, day);
}

QString JalaliText(QDate date) {
  const QCalendar::YearMonthDay parts = JalaliCalendar().partsFromDate(date);
  if (!parts.isValid()) {
    return QString();
  }
  return QStringLiteral("%1/%2/%3")
      .arg(parts.year, 4, 10, QLatin1Char('0'))
      .arg(parts.month, 2, 10, QLatin1Char('0'))
      .arg(parts.day, 2, 10, QLatin1Char('0'));
}

}  // namespace vamcalc
