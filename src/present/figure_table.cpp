/*
 * Lays a table out as lines of text for the clipboard, files and print. Cell is the one way to a
 * figure: it checks the bounds, then asks the derived class's private RowCell or TotalsCell.
 * TabText and LinesToPrint walk the same lines through it, and Csv converts what TabText built, so
 * the outputs agree on the order of lines.
 */
#include "present/figure_table.h"

#include "present/tab_text.h"

namespace vamcalc {

namespace {

constexpr std::u16string_view kTotalsCaption = u"جمع";

std::vector<std::u16string> Line(const FigureTable& table, int line,
                                 Figures figures) {
  std::vector<std::u16string> cells;
  cells.reserve(static_cast<std::size_t>(table.ColumnCount()));
  for (int column = 0; column < table.ColumnCount(); ++column) {
    cells.push_back(table.Cell(line, column, figures));
  }
  return cells;
}

std::vector<std::u16string> HeadingLine(const FigureTable& table) {
  const std::span<const std::u16string_view> headings = table.Headings();
  return {headings.begin(), headings.end()};
}

}  // namespace

int FigureTable::LineCount() const {
  const std::size_t rows = RowCount();
  return rows == 0 ? 0 : static_cast<int>(rows) + (HasTotals() ? 1 : 0);
}

bool FigureTable::IsTotals(int line) const {
  // Without the check for lines, an empty table would take line -1 for its totals.
  return HasTotals() && LineCount() > 0 && line == LineCount() - 1;
}

std::u16string FigureTable::Cell(int line, int column, Figures figures) const {
  // Checked before the cast below, which would turn a negative line into a huge row.
  if (line < 0 || line >= LineCount() || column < 0 ||
      column >= ColumnCount()) {
    return {};
  }
  if (IsTotals(line)) {
    return column == 0 ? std::u16string(kTotalsCaption)
                       : TotalsCell(column, figures);
  }
  return RowCell(static_cast<std::size_t>(line), column, figures);
}

std::u16string TabText(const FigureTable& table, const TableHead& head) {
  std::u16string text;
  for (const std::vector<std::u16string>& line : head) {
    AddTabLine(text, line);
  }
  AddTabLine(text, HeadingLine(table));
  for (int line = 0; line < table.LineCount(); ++line) {
    AddTabLine(text, Line(table, line, Figures::Plain));
  }
  return text;
}

std::string Csv(const FigureTable& table, const TableHead& head) {
  return CsvOfTabText(TabText(table, head));
}

PrintedLines LinesToPrint(const FigureTable& table, Figures figures) {
  PrintedLines printed;
  // Cells and bold grow in step, so one index serves both; table line n is printed line n + 1.
  printed.cells.push_back(HeadingLine(table));
  printed.bold.push_back(true);
  for (int line = 0; line < table.LineCount(); ++line) {
    printed.cells.push_back(Line(table, line, figures));
    printed.bold.push_back(table.IsTotals(line));
  }
  return printed;
}

}  // namespace vamcalc
