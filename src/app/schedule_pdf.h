// The printed schedule: one A4 document a borrower can keep or hand over.
#pragma once

#include <QByteArray>
#include <QString>

#include "app/schedule_sheet.h"
#include "loan/methods.h"
#include "text/grouped_number.h"

namespace vamcalc {

// Everything the printed schedule shows besides its rows.
struct SchedulePrint {
  QString amount, count, rate;  // the inputs as the user typed them
  MethodSummary summary;
  ScheduleSheet sheet;
  DigitScript digits = DigitScript::Persian;
};

// `print` as a whole PDF, made in memory: A4 pages read right to left with
// the loan's inputs, the method, its totals and the whole table (headings on
// every page), in the program's own Persian font, embedded.
// Never throws but for memory.
QByteArray SchedulePdf(const SchedulePrint& print);

}  // namespace vamcalc
