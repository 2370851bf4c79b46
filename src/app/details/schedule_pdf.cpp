/*
 * Gathers the title and the paragraphs that stand above the printed table, then hands them to
 * TablePdf with the table itself, which turns both into the document's bytes.
 */
#include "app/details/schedule_pdf.h"

#include "app/shared/qt_text.h"
#include "app/shared/table_pdf.h"
#include "present/due_dates.h"
#include "present/loan_details.h"
#include "present/method_table.h"

namespace vamcalc {

QByteArray SchedulePdf(const SchedulePrint& print) {
  const Figures figures = print.figures;
  const MethodRow& method = RowOf(print.summary.method);
  PrintedHead head;
  head.title = QStringLiteral("جدول اقساط وام");
  QStringList figureLines;
  for (const SummaryLine& line : SummaryLines(print.summary)) {
    figureLines << FromU16(CaptionedFigure(line, figures));
  }
  // The date is put into `figures` here, like the totals, but `print.inputs` goes in as given, so
  // the caller must have written it in the same digits.
  head.paragraphs = {
      QStringLiteral("جدول اقساط وام — %1").arg(FromU16(method.name)),
      KeptInPairs(QStringLiteral("%1    تاریخ وام: %2")
                      .arg(FromU16(print.inputs),
                           FromU16(DigitsIn(
                               ToU16(JalaliText(print.table.LoanDate())),
                               figures)))),
      FromU16(method.description),
      KeptInPairs(figureLines.join(QStringLiteral("    "))),
      FromU16(method.roundingNote)};
  return TablePdf(head, print.table, figures);
}

}  // namespace vamcalc
