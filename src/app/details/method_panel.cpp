/*
 * Lays out one method's summary as rows of caption and figure, some followed by the amount in
 * words with a copy button, and paints its own frame in place of the style's. The constructor adds
 * the rows with empty labels and remembers them in shown_; ShowFigures then writes all their
 * texts, and does so again whenever the digits or the cheque unit change.
 */
#include "app/details/method_panel.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "app/shared/look.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "present/cheque_words.h"
#include "present/method_table.h"

namespace vamcalc {

namespace {

// Pixels between a panel's title and its frame.
constexpr int kTitleGap = 2;

}  // namespace

MethodPanel::MethodPanel(const MethodSummary& summary, Reports& reports,
                         QWidget* parent)
    : QGroupBox(FromU16(RowOf(summary.method).name), parent),
      summary_(summary),
      reports_(reports) {
  setObjectName(QStringLiteral("Method%1").arg(static_cast<int>(summary.method)));
  auto* grid = new QGridLayout(this);
  grid->setColumnStretch(1, 1);
  for (const SummaryLine& line : SummaryLines(summary)) {
    AddLine(line);
  }
  auto* description = new PlainTextLabel(
      FromU16(RowOf(summary.method).description), true, this);
  const int row = grid->rowCount();
  grid->addWidget(description, row, 0, 1, 3);
  // The description's row takes the spare height, so the figures stay together at the top.
  grid->setRowStretch(row, 1);
  ShowFigures();
}

void MethodPanel::AddLine(const SummaryLine& line) {
  // The cast relies on the constructor having installed the grid before the first call.
  auto* grid = static_cast<QGridLayout*>(layout());
  // A new grid already counts one row, so the first line lands in row 1; if it has words they fill
  // row 2, and the next line starts at row 3.
  int row = grid->rowCount();
  const QString caption = FromU16(line.caption);
  auto* name = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  auto* figure = new PlainTextLabel(QString(), false, this);
  name->setBuddy(figure);
  grid->addWidget(name, row, 0);
  grid->addWidget(figure, row++, 1, 1, 2);
  QLabel* words = nullptr;
  if (line.inWords) {
    words = new PlainTextLabel(QString(), true, this);
    QPalette palette = words->palette();
    palette.setColor(QPalette::WindowText, kWordsGreen);
    words->setPalette(palette);
    auto* copy = new QPushButton(QStringLiteral("کپی برای چک"), this);
    copy->setAccessibleName(
        QStringLiteral("کپی %1 به حروف، %2")
            .arg(caption, FromU16(RowOf(summary_.method).name)));
    copy->setToolTip(
        QStringLiteral("%1 را به حروف، با واحد برگزیده، کپی می‌کند")
            .arg(caption));
    grid->addWidget(words, row, 0, 1, 2);
    grid->addWidget(copy, row, 2, Qt::AlignTop);
    // Only the amount is fixed here; the words are spelled at the click, with the unit chosen by
    // then.
    const std::int64_t value = line.value;
    connect(copy, &QPushButton::clicked, this, [this, value] {
      RunReported(reports_, [this, value] {
        QGuiApplication::clipboard()->setText(ChequeText(value));
      });
    });
  }
  // A line without words keeps a null label, which ShowFigures checks for.
  shown_.push_back({line, figure, words});
}

void MethodPanel::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect label = style()->subControlRect(
      QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  // The frame starts under the title and holds the figures with a little
  // room to spare.
  QRect frame = rect();
  // The higher of two edges: with the title ending at 19 and the contents starting at 30 the frame
  // starts at 21, but with contents at 20 it starts at 18, still above them.
  frame.setTop(std::min(label.bottom() + kTitleGap,
                        contentsRect().top() - kTitleGap));
  QPainter painter(this);
  const QColor window = palette().color(QPalette::Window);
  painter.fillRect(frame, window.darker(101));
  painter.setPen(window.darker(111));
  // A one-pixel outline reaches one pixel past its rectangle, so without the adjustment the right
  // and bottom edges would fall outside the panel.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  // The title as the style's own group box draws it: its place within the
  // label's room and its letters differ from style to style.
  option.subControls = QStyle::SC_GroupBoxLabel;
  style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

void MethodPanel::SetFigures(Figures figures) {
  figures_ = figures;
  ShowFigures();
}

void MethodPanel::SetChequeUnit(const QString& unit) {
  unit_ = unit;
  ShowFigures();
}

// A screen reader reads each figure with its caption, and each text in
// words with what it spells, as a sighted reader sees them side by side.
void MethodPanel::ShowFigures() {
  for (const Shown& shown : shown_) {
    shown.figure->setText(FromU16(FigureText(shown.line.value, figures_)));
    shown.figure->setAccessibleName(
        FromU16(CaptionedFigure(shown.line, figures_)));
    if (shown.words != nullptr) {
      const QString words = ChequeText(shown.line.value);
      // The words depend on amount and unit, not on the digits, so a change of digits leaves this
      // label alone.
      if (shown.words->text() != words) {
        shown.words->setText(words);
      }
      shown.words->setAccessibleName(
          QStringLiteral("%1 به حروف: %2")
              .arg(FromU16(shown.line.caption), words));
    }
  }
}

// Serves both the label and the copy button, so the copied text matches the one shown.
QString MethodPanel::ChequeText(std::int64_t value) const {
  return FromU16(ChequeWords(value, ToU16(unit_)));
}

}  // namespace vamcalc
