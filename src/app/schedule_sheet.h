// A repayment schedule with its due dates, as rows of text for the
// clipboard and for files.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "loan/methods.h"

namespace vamcalc {

// The schedule's column headings, first column first.
QStringList ScheduleHeaders();

// A method's schedule and the day the loan was made, from which each row's
// due date follows.
struct ScheduleSheet {
  QDate loanDate;
  std::vector<ScheduleRow> rows;
};

// The sums of a schedule's columns.
struct ScheduleTotals {
  std::int64_t instalments = 0;
  std::int64_t interest = 0;
  std::int64_t principal = 0;
};

// Adds up `rows`. Never throws.
ScheduleTotals SumSchedule(const std::vector<ScheduleRow>& rows);

// The word that heads the totals row.
QString TotalsCaption();

// The headings, one line per row and the totals row, each cell plain ASCII
// digits or a yyyy/MM/dd Jalali date. Never throws but for memory.
std::vector<QStringList> ScheduleCells(const ScheduleSheet& sheet);

// The cells as tab-separated lines ending in "\n", which spreadsheets paste
// as a table.
QString ScheduleTabText(const ScheduleSheet& sheet);

// The cells as CSV in UTF-8 with a byte-order mark (so that spreadsheets
// read the Persian), lines ending in CRLF.
QByteArray ScheduleCsv(const ScheduleSheet& sheet);

}  // namespace vamcalc
