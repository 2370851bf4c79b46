// The printed schedule: one A4 document a borrower can keep or hand over.
#pragma once

#include <QString>

#include <string>

#include "present/figures.h"
#include "loan/methods.h"
#include "present/schedule_table.h"

class QIODevice;

namespace vamcalc {

// What the printed schedule shows: the loan's terms as read, the method's
// summary and schedule, and the digits they are written in.
struct SchedulePrint {
  std::u16string inputs;  // LoanDetails::InputsLine
  MethodSummary summary;
  ScheduleTable table;
  Figures figures = Figures::Persian;
};

// Writes `print` to `device` as a PDF: A4 pages read right to left with the
// loan's inputs, the method, its totals and the whole table (headings on
// every page), all within the margins, in the program's own Persian font,
// embedded, so that text copied from it keeps every letter.
// Returns false when `device` took less than all of it. Never throws but for
// memory.
bool WriteSchedulePdf(QIODevice& device, const SchedulePrint& print);

}  // namespace vamcalc
