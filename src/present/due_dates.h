// When each instalment of a loan falls due, in the Solar Hijri (Jalali)
// calendar that Persian banks date their loans in. Needs Qt Core only.
#pragma once

#include <QCalendar>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace vamcalc {

// Qt's own Jalali calendar, the one every date of the program is read in.
QCalendar JalaliCalendar();

// The earliest and latest loan dates the date picker offers: 1350/01/01 and
// the last day of 1450, so that the longest schedule (1200 months) stays in
// years whose leap days the program's tests have checked.
QDate FirstLoanDate();
QDate LastLoanDate();

// The day instalment `k` (from 1) falls due: `k` months after `loanDate`, on
// the same day of the month, or on that month's last day when it is shorter.
// An invalid `loanDate` or a `k` below 1 gives an invalid date.
QDate DueDate(QDate loanDate, int k);

// The days instalments 1 to `count` fall due (see DueDate), as Julian day
// numbers, rising. Empty for an invalid `loanDate`. Never throws but for
// memory.
std::vector<std::int64_t> DueDays(QDate loanDate, int count);

// `date` as yyyy/MM/dd in the Jalali calendar with ASCII digits;
// empty for an invalid date.
QString JalaliText(QDate date);

}  // namespace vamcalc
