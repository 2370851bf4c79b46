#include "app/shared/table_pdf.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "app/shared/print_font.h"
#include "app/shared/qt_text.h"

namespace vamcalc {

namespace {

// The size of the lines above the table, and of the table where it fits.
constexpr double kTextPoints = 9;
// The table gets smaller, a quarter point at a time, until its columns fit
// the page, but not below 6 points, where the font's joins and dots still
// stay clear (fonts/README.md). No table gets there: the largest loan's
// fits at 9 points, and a row of the widest figures a cell can hold, 19
// digits, at 8.25.
constexpr double kSmallestTablePoints = 6;

// A table's lines as drawn: the headings first, first column first, and for
// each line whether it is bold (the headings, the totals).
struct PrintedTable {
  std::vector<QStringList> lines;
  std::vector<bool> bold;
};

PrintedTable Printed(const FigureTable& table, Figures figures) {
  PrintedLines printed = LinesToPrint(table, figures);
  PrintedTable lines;
  lines.bold = std::move(printed.bold);
  for (const std::vector<std::u16string>& cells : printed.cells) {
    QStringList line;
    for (const std::u16string& cell : cells) {
      line << FromU16(cell);
    }
    lines.lines.push_back(line);
  }
  return lines;
}

// Draws `text` right to left at `top` across `area`, in as many lines as it
// takes: broken between words, or inside a word longer than a whole line.
// Returns where the next line starts.
qreal Paragraph(QPainter& painter, const QRectF& area, qreal top,
                const QString& text) {
  QTextLayout layout(text, painter.font(), painter.device());
  QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
  option.setTextDirection(Qt::RightToLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid();
       line = layout.createLine()) {
    line.setLineWidth(area.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  layout.draw(&painter, QPointF(area.left(), top));
  return top + height + QFontMetricsF(painter.font(), painter.device())
                                .height() / 3;
}

// How wide each column of `table` must be, at `font`, to hold its widest
// text with a margin on either side.
std::vector<qreal> ColumnWidths(const PrintedTable& table, QFont font,
                                const QPaintDevice* device) {
  const QFontMetricsF regular(font, device);
  font.setBold(true);
  const QFontMetricsF bold(font, device);
  std::vector<qreal> widths(table.lines.front().size(), 0);
  for (std::size_t i = 0; i < table.lines.size(); ++i) {
    const QFontMetricsF& metrics = table.bold[i] ? bold : regular;
    for (qsizetype column = 0; column < table.lines[i].size(); ++column) {
      widths[column] = std::max(
          widths[column], metrics.horizontalAdvance(table.lines[i][column]));
    }
  }
  const qreal margin = regular.height() * 2 / 3;
  for (qreal& width : widths) {
    width += margin;
  }
  return widths;
}

// Draws the table's lines page by page, the heading on every page, in
// columns that share the page's width out as their texts need.
class TableWriter {
 public:
  TableWriter(QPdfWriter& writer, QPainter& painter, const QRectF& page,
              const PrintedTable& table)
      : writer_(writer), painter_(painter), page_(page), table_(table) {
    QFont font = PrintFont(kTextPoints);
    widths_ = ColumnWidths(table, font, painter.device());
    while (Needed() > page.width() &&
           font.pointSizeF() > kSmallestTablePoints) {
      font.setPointSizeF(font.pointSizeF() - 0.25);
      widths_ = ColumnWidths(table, font, painter.device());
    }
    // What the texts leave over is shared out evenly, so that the table
    // spans the page.
    const qreal spare = std::max(0.0, page.width() - Needed()) / widths_.size();
    for (qreal& width : widths_) {
      width += spare;
    }
    font_ = font;
    rowHeight_ = QFontMetricsF(font, painter.device()).height() * 3 / 2;
  }

  // Draws every line from `top` on.
  void Write(qreal top) {
    top = Draw(0, top);
    for (std::size_t i = 1; i < table_.lines.size(); ++i) {
      if (top + rowHeight_ > page_.bottom()) {
        writer_.newPage();
        top = Draw(0, page_.top());
      }
      top = Draw(i, top);
    }
  }

 private:
  qreal Needed() const {
    return std::accumulate(widths_.begin(), widths_.end(), 0.0);
  }

  qreal Draw(std::size_t line, qreal top) {
    QFont font = font_;
    font.setBold(table_.bold[line]);
    painter_.setFont(font);
    qreal right = page_.right();
    for (std::size_t column = 0; column < widths_.size(); ++column) {
      const QRectF cell(right - widths_[column], top, widths_[column],
                        rowHeight_);
      painter_.drawRect(cell);
      painter_.drawText(cell, Qt::AlignCenter, table_.lines[line][column]);
      right -= widths_[column];
    }
    return top + rowHeight_;
  }

  QPdfWriter& writer_;
  QPainter& painter_;
  QRectF page_;
  const PrintedTable& table_;
  std::vector<qreal> widths_;
  QFont font_;
  qreal rowHeight_;
};

}  // namespace

QString KeptInPairs(const QString& line) {
  const QString gap = QStringLiteral("    ");
  QStringList pairs = line.split(gap);
  for (QString& pair : pairs) {
    pair.replace(u' ', QChar::Nbsp);
  }
  return pairs.join(gap);
}

QByteArray TablePdf(const PrintedHead& head, const FigureTable& figureTable,
                    Figures figures) {
  const PrintedTable table = Printed(figureTable, figures);
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(head.title);
  writer.setCreator(QStringLiteral("vamcalc"));
  // A painter always begins on a writer of its own over a buffer.
  QPainter painter(&writer);
  painter.setFont(PrintFont(kTextPoints));
  painter.setPen(QPen(Qt::black, 1));
  const QRectF page = painter.viewport();
  qreal top = page.top();
  for (const QString& paragraph : head.paragraphs) {
    top = Paragraph(painter, page, top, paragraph);
  }
  // The grid's lines are a pixel wide, centred on the cells' edges.
  TableWriter writerOfTable(writer, painter, page.adjusted(0.5, 0.5, -0.5, -0.5),
                            table);
  writerOfTable.Write(top);
  painter.end();
  return pdf.data();
}

}  // namespace vamcalc
