// A table printed on A4: a few lines about it, then the table itself,
// page after page. The details window's schedule and the offers window's
// cash flows are both printed this way.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "present/figure_table.h"
#include "present/figures.h"

namespace vamcalc {

// What is printed above a table.
struct PrintedHead {
  QString title;           // the document's title, for a reader's list
  QStringList paragraphs;  // above the table, each wrapped as it needs
};

// `line`, captions with their values four spaces apart, each caption kept
// with its value when the paragraph wraps.
QString KeptInPairs(const QString& line);

// `head` and `table` in `figures` as a whole PDF, made in memory: A4 pages
// read right to left, the paragraphs and the table (headings on every page,
// the totals bold) within the margins, in the program's own Persian font,
// embedded, so that text copied from it keeps every letter. Never throws
// but for memory.
QByteArray TablePdf(const PrintedHead& head, const FigureTable& table,
                    Figures figures);

}  // namespace vamcalc
