#include "app/schedule_pdf.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/due_dates.h"
#include "app/method_texts.h"
#include "app/qt_text.h"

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

QString Figure(std::int64_t value, DigitScript digits) {
  return FromU16(GroupedNumber(value, digits));
}

QString Digits(const QString& text, DigitScript digits) {
  return FromU16(ScriptDigits(ToU16(text), digits));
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

QByteArray SchedulePdf(const SchedulePrint& print) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(QStringLiteral("جدول اقساط وام"));
  writer.setCreator(QStringLiteral("vamcalc"));
  // A painter always begins on a writer of its own over a buffer.
  QPainter painter(&writer);
  painter.setFont(PrintFont());
  painter.setPen(QPen(Qt::black, 1));
  const QRect page = painter.viewport();
  const DigitScript digits = print.digits;
  const int line = painter.fontMetrics().height() * 3 / 2;
  int top = page.top();
  // Lines of running text stand at the right edge, as Persian is read.
  const auto text = [&](const QString& words) {
    painter.drawText(QRect(page.left(), top, page.width(), line),
                     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                     words);
    top += line;
  };
  const MethodSummary& summary = print.summary;
  text(QStringLiteral("جدول اقساط وام — %1").arg(MethodName(summary.method)));
  text(QStringLiteral("مبلغ وام: %1    تعداد اقساط: %2    درصد بهره: %3    "
                      "تاریخ وام: %4")
           .arg(Digits(print.amount, digits), Digits(print.count, digits),
                Digits(print.rate, digits),
                Digits(JalaliText(print.sheet.loanDate), digits)));
  text(FromU16(MethodDescription(summary.method)));
  QString figures = QStringLiteral("مبلغ هر قسط: %1").arg(
      Figure(summary.instalment, digits));
  if (summary.lastInstalment != summary.instalment) {
    figures += QStringLiteral("    قسط آخر: %1").arg(
        Figure(summary.lastInstalment, digits));
  }
  figures += QStringLiteral("    جمع سود: %1    جمع بازپرداخت: %2")
                 .arg(Figure(summary.totalInterest, digits),
                      Figure(summary.totalRepayment, digits));
  text(figures);
  text(RoundingNote(summary.method));
  top += line / 2;

  TableWriter table(writer, painter, page);
  table.Heading(ScheduleHeaders());
  top = table.Draw(ScheduleHeaders(), top, true);
  for (const ScheduleRow& row : print.sheet.rows) {
    top = table.Row({Digits(QString::number(row.number), digits),
                     Digits(JalaliText(DueDate(print.sheet.loanDate, row.number)),
                            digits),
                     Figure(row.instalment, digits),
                     Figure(row.interest, digits), Figure(row.principal, digits),
                     Figure(row.remaining, digits)},
                    top, false);
  }
  const ScheduleTotals totals = SumSchedule(print.sheet.rows);
  table.Row({TotalsCaption(), QString(), Figure(totals.instalments, digits),
             Figure(totals.interest, digits), Figure(totals.principal, digits),
             QString()},
            top, true);
  painter.end();
  return pdf.data();
}

}  // namespace vamcalc
