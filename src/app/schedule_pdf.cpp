#include "app/schedule_pdf.h"

#include <QFontDatabase>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/qt_text.h"
#include "present/due_dates.h"
#include "present/method_table.h"

namespace vamcalc {

namespace {

// The font the program carries, so that every page looks the same whatever
// fonts the computer has; loaded here too for a writer used without the
// window.
QFont PrintFont() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(":/fonts/Vazirmatn-UI-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Vazirmatn UI") : families.front();
  }();
  QFont font(family);
  font.setPointSizeF(9);
  return font;
}

// The texts of one line of `table`, first (rightmost) column first.
QStringList Line(const ScheduleTable& table, int line, Figures figures) {
  QStringList cells;
  for (int column = 0; column < ScheduleTable::kColumns; ++column) {
    cells << FromU16(table.Cell(line, column, figures));
  }
  return cells;
}

QStringList Headings() {
  QStringList headings;
  for (const std::u16string_view heading : ScheduleTable::Headings()) {
    headings << FromU16(heading);
  }
  return headings;
}

// Column widths as shares of the line, first column (at the right) first.
constexpr double kColumnShares[] = {0.08, 0.15, 0.19, 0.19, 0.19, 0.20};

// Draws the table's lines from `cells`, heading first, page by page.
class TableWriter {
 public:
  TableWriter(QPdfWriter& writer, QPainter& painter, const QRect& page)
      : writer_(writer), painter_(painter), page_(page) {
    rowHeight_ = painter.fontMetrics().height() * 3 / 2;
  }

  void Heading(const QStringList& cells) { heading_ = cells; }

  // Draws one row at `top`, starting a new page with the heading when the
  // row would not fit. Returns where the next row starts.
  int Row(const QStringList& cells, int top, bool bold) {
    if (top + rowHeight_ > page_.bottom()) {
      writer_.newPage();
      top = page_.top();
      top = Draw(heading_, top, true);
    }
    return Draw(cells, top, bold);
  }

  int Draw(const QStringList& cells, int top, bool bold) {
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    int right = page_.right();
    for (qsizetype i = 0; i < cells.size(); ++i) {
      const int width = static_cast<int>(page_.width() * kColumnShares[i]);
      const QRect cell(right - width, top, width, rowHeight_);
      painter_.drawRect(cell);
      painter_.drawText(cell, Qt::AlignCenter, cells[i]);
      right -= width;
    }
    return top + rowHeight_;
  }

 private:
  QPdfWriter& writer_;
  QPainter& painter_;
  QRect page_;
  QStringList heading_;
  int rowHeight_;
};

}  // namespace

bool WriteSchedulePdf(QIODevice& device, const SchedulePrint& print) {
  QPdfWriter writer(&device);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(QStringLiteral("جدول اقساط وام"));
  writer.setCreator(QStringLiteral("vamcalc"));
  QPainter painter;
  if (!painter.begin(&writer)) {
    return false;
  }
  painter.setFont(PrintFont());
  painter.setPen(QPen(Qt::black, 1));
  const QRect page = painter.viewport();
  const Figures figures = print.figures;
  const int line = painter.fontMetrics().height() * 3 / 2;
  int top = page.top();
  // Lines of running text stand at the right edge, as Persian is read.
  const auto text = [&](const QString& words) {
    painter.drawText(QRect(page.left(), top, page.width(), line),
                     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                     words);
    top += line;
  };
  const MethodRow& method = kMethods.at(print.method);
  const MethodSummary& summary = print.details.Summaries().at(print.method);
  text(QStringLiteral("جدول اقساط وام — %1").arg(FromU16(method.name)));
  text(QStringLiteral("%1    تاریخ وام: %2")
           .arg(FromU16(print.details.InputsLine(figures)),
                FromU16(DigitsIn(
                    ToU16(JalaliText(print.table.LoanDate())), figures))));
  text(FromU16(method.description));
  QStringList figureLines;
  for (const SummaryLine& summaryLine : SummaryLines(summary)) {
    figureLines << FromU16(CaptionedFigure(summaryLine, figures));
  }
  text(figureLines.join(QStringLiteral("    ")));
  text(FromU16(method.roundingNote));
  top += line / 2;

  TableWriter table(writer, painter, page);
  table.Heading(Headings());
  top = table.Draw(Headings(), top, true);
  for (int row = 0; row < print.table.LineCount(); ++row) {
    top = table.Row(Line(print.table, row, figures), top,
                    print.table.IsTotals(row));
  }
  return painter.end();
}

}  // namespace vamcalc
