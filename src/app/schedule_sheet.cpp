/*
 * Lays a schedule out as a grid of text and joins it for the clipboard or a CSV file.
 * ScheduleCells builds the grid for both, so the two outputs agree cell for cell and differ only
 * in separators, line ends and encoding. Numbers are written ungrouped, which also keeps commas
 * out of the figures.
 */
#include "app/schedule_sheet.h"

#include "app/due_dates.h"

namespace vamcalc {

// The order here is the column order that ScheduleCells must follow.
QStringList ScheduleHeaders() {
  return {QStringLiteral("شماره"), QStringLiteral("تاریخ سررسید"),
          QStringLiteral("مبلغ قسط"), QStringLiteral("سود"),
          QStringLiteral("اصل"), QStringLiteral("مانده")};
}

// Instalments of 100 and 100 with interest 10 and 5 and principal 90 and 95 give 200, 15 and 185.
// The remaining balance is not added up, and no rows give zeros.
ScheduleTotals SumSchedule(const std::vector<ScheduleRow>& rows) {
  ScheduleTotals totals;
  for (const ScheduleRow& row : rows) {
    totals.instalments += row.instalment;
    totals.interest += row.interest;
    totals.principal += row.principal;
  }
  return totals;
}

QString TotalsCaption() { return QStringLiteral("جمع"); }

std::vector<QStringList> ScheduleCells(const ScheduleSheet& sheet) {
  std::vector<QStringList> cells;
  // Two more than the rows, for the headings and the totals: 3 instalments make 5 lines.
  cells.reserve(sheet.rows.size() + 2);
  cells.push_back(ScheduleHeaders());
  for (const ScheduleRow& row : sheet.rows) {
    cells.push_back({QString::number(row.number),
                     JalaliText(DueDate(sheet.loanDate, row.number)),
                     QString::number(row.instalment),
                     QString::number(row.interest),
                     QString::number(row.principal),
                     QString::number(row.remaining)});
  }
  const ScheduleTotals totals = SumSchedule(sheet.rows);
  // The empty texts hold the places of the date and the remaining balance, so the sums stay under
  // their own headings.
  cells.push_back({TotalsCaption(), QString(),
                   QString::number(totals.instalments),
                   QString::number(totals.interest),
                   QString::number(totals.principal), QString()});
  return cells;
}

QString ScheduleTabText(const ScheduleSheet& sheet) {
  QString text;
  for (const QStringList& line : ScheduleCells(sheet)) {
    text += line.join(u'\t');
    text += u'\n';
  }
  return text;
}

QByteArray ScheduleCsv(const ScheduleSheet& sheet) {
  // No cell holds a comma, a quote or a line break, so none needs quoting.
  QByteArray csv("\xEF\xBB\xBF");
  for (const QStringList& line : ScheduleCells(sheet)) {
    csv += line.join(u',').toUtf8();
    csv += "\r\n";
  }
  return csv;
}

}  // namespace vamcalc
