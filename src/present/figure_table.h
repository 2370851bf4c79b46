// A table of figures as every window, the clipboard and the files show it:
// headings, a line per row and a totals line last, each cell's text made by
// the table itself. The schedule and an offer's cash flows are such tables.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "present/figures.h"

namespace vamcalc {

class FigureTable {
 public:
  virtual ~FigureTable() = default;

  // The column headings, first (rightmost) column first.
  virtual std::span<const std::u16string_view> Headings() const = 0;

  int ColumnCount() const { return static_cast<int>(Headings().size()); }

  // The rows' lines and the totals line, if it has one; 0 for a table of
  // no rows.
  int LineCount() const;

  // Whether `line` is the totals line.
  bool IsTotals(int line) const;

  // The text of one cell in `figures`; empty outside the table. The totals
  // line's first cell is «جمع».
  std::u16string Cell(int line, int column, Figures figures) const;

 protected:
  FigureTable() = default;
  FigureTable(const FigureTable&) = default;
  FigureTable& operator=(const FigureTable&) = default;

 private:
  // The number of rows, the totals line not counted.
  virtual std::size_t RowCount() const = 0;
  // The cell of row `row` (below RowCount) in column `column` (below
  // ColumnCount).
  virtual std::u16string RowCell(std::size_t row, int column,
                                 Figures figures) const = 0;
  // Whether the rows end in a totals line: not where they do not add up.
  virtual bool HasTotals() const { return true; }
  // The cell of the totals line in `column`, from 1 on; empty where a
  // column has no sum, as every column of a table without totals.
  virtual std::u16string TotalsCell(int /*column*/, Figures /*figures*/) const {
    return {};
  }
};

// Lines put above a table's headings in its tab text and CSV, a cell each
// as the table's: what the table is of, where the table alone does not say.
using TableHead = std::vector<std::vector<std::u16string>>;

// The lines of `head`, then the headings and every line, cells split by
// tabs and lines ending in "\n", which spreadsheets paste as a table; plain
// figures.
std::u16string TabText(const FigureTable& table, const TableHead& head = {});

// The same as CSV (see CsvOfTabText).
std::string Csv(const FigureTable& table, const TableHead& head = {});

// A table's lines as printed: the headings first, then every line in
// `figures`, each marked bold (the headings and the totals) or not.
struct PrintedLines {
  std::vector<std::vector<std::u16string>> cells;
  std::vector<bool> bold;
};
PrintedLines LinesToPrint(const FigureTable& table, Figures figures);

}  // namespace vamcalc
