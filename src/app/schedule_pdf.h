// The printed schedule: one A4 document a borrower can keep or hand over.
#pragma once

#include <QString>

#include "app/schedule_sheet.h"
#include "loan/methods.h"
#include "text/grouped_number.h"

class QIODevice;

namespace vamcalc {

// Everything the printed schedule shows besides its rows.
struct SchedulePrint {
  QString amount, count, rate;  // the inputs as the user typed them
  MethodSummary summary;
  ScheduleSheet sheet;
  DigitScript digits = DigitScript::Persian;
};

// Writes `print` to `device` as a PDF: A4 pages read right to left with the
// loan's inputs, the method, its totals and the whole table (headings on
// every page), all within the margins, in the program's own Persian font,
// embedded, so that text copied from it keeps every letter.
// Returns false when `device` took less than all of it. Never throws but for
// memory.
bool WriteSchedulePdf(QIODevice& device, const SchedulePrint& print);

}  // namespace vamcalc
