// The printed schedule: one A4 document a borrower can keep or hand over.
#pragma once

#include <QString>

#include <cstddef>

#include "present/figures.h"
#include "present/loan_details.h"
#include "present/schedule_table.h"

class QIODevice;

namespace vamcalc {

// What the printed schedule shows: the loan, the method (an index into
// kMethods), its schedule, and the digits to write them in.
struct SchedulePrint {
  const LoanDetails& details;
  std::size_t method;
  const ScheduleTable& table;
  Figures figures = Figures::Persian;
};

// Writes `print` to `device` as a PDF: A4 pages read right to left with the
// loan's inputs, the method, its totals and the whole table (headings on
// every page), in the program's own Persian font, embedded.
// Returns false when `device` took less than all of it. Never throws but for
// memory.
bool WriteSchedulePdf(QIODevice& device, const SchedulePrint& print);

}  // namespace vamcalc
