// The printed schedule: one A4 document a borrower can keep or hand over.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "loan/methods.h"
#include "present/figures.h"
#include "present/schedule_table.h"

namespace vamcalc {

// What the printed schedule shows: the loan's terms as read, the method's
// summary and schedule, and the digits they are written in.
struct SchedulePrint {
  std::u16string inputs;  // LoanDetails::InputsLine
  MethodSummary summary;
  ScheduleTable table;
  Figures figures = Figures::Persian;
};

// `print` as a whole PDF, made in memory: A4 pages read right to left with
// the loan's inputs, the method, its totals and the whole table (headings
// on every page), all within the margins, in the program's own Persian
// font, embedded, so that text copied from it keeps every letter.
// Never throws but for memory.
QByteArray SchedulePdf(const SchedulePrint& print);

}  // namespace vamcalc
