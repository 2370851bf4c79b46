#include "present/due_dates.h"

#include <algorithm>

namespace vamcalc {

QCalendar JalaliCalendar() { return QCalendar(QCalendar::System::Jalali); }

QDate FirstLoanDate() { return JalaliCalendar().dateFromParts(1350, 1, 1); }

QDate LastLoanDate() {
  const QCalendar jalali = JalaliCalendar();
  return jalali.dateFromParts(1450, 12, jalali.daysInMonth(12, 1450));
}

namespace {

// Instalment `k` (from 1) of a loan made on `loan`, a valid date.
QDate DueOf(const QCalendar& jalali, const QCalendar::YearMonthDay& loan,
            int k) {
  // Months counted from the start of year 0, so that a year boundary is
  // crossed by plain division.
  const int month = loan.year * 12 + (loan.month - 1) + k;
  const int year = month / 12;
  const int monthOfYear = month % 12 + 1;
  const int day = std::min(loan.day, jalali.daysInMonth(monthOfYear, year));
  return jalali.dateFromParts(year, monthOfYear, day);
}

}  // namespace

QDate DueDate(QDate loanDate, int k) {
  const QCalendar jalali = JalaliCalendar();
  const QCalendar::YearMonthDay loan = jalali.partsFromDate(loanDate);
  if (!loan.isValid() || k < 1) {
    return QDate();
  }
  return DueOf(jalali, loan, k);
}

std::vector<std::int64_t> DueDays(QDate loanDate, int count) {
  const QCalendar jalali = JalaliCalendar();
  const QCalendar::YearMonthDay loan = jalali.partsFromDate(loanDate);
  std::vector<std::int64_t> days;
  if (!loan.isValid()) {
    return days;
  }
  // The loan's parts read once: a long loan has 1200 of these.
  days.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int k = 1; k <= count; ++k) {
    days.push_back(DueOf(jalali, loan, k).toJulianDay());
  }
  return days;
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
