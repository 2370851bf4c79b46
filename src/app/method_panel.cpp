/*
 * Builds one method's figures as rows of a three-column grid and keeps the summary they come from.
 * The constructor lays out the rows with empty figure labels, then ShowFigures fills them, as it
 * does again whenever the digits change. The words on screen are spelled once, without a unit,
 * while the text for the clipboard is spelled anew at each click with the unit set last. Painting
 * is done here in full, title included.
 */
#include "app/method_panel.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "app/cheque_words.h"
#include "app/method_texts.h"
#include "app/plain_text_label.h"
#include "app/qt_text.h"

namespace vamcalc {

namespace {

// The green of the main window's words, so that words read alike in both.
const QColor kWordsColour(0, 128, 0);

// Pixels between a panel's title and its frame.
constexpr int kTitleGap = 2;

}  // namespace

MethodPanel::MethodPanel(const MethodSummary& summary, Reports& reports,
                         QWidget* parent)
    : QGroupBox(MethodName(summary.method), parent),
      summary_(summary),
      reports_(reports) {
  setObjectName(QStringLiteral("Method%1").arg(static_cast<int>(summary.method)));
  // Must come before the first AddFigure or AddWords: both fetch this grid back through layout()
  // and cast it unchecked.
  auto* grid = new QGridLayout(this);
  grid->setColumnStretch(1, 1);
  int row = 0;
  instalment_ = AddFigure(row++, QStringLiteral("مبلغ هر قسط"));
  // When the last instalment equals the others there is no such row: lastInstalment_ stays null
  // and the rows below move up by one.
  if (summary.lastInstalment != summary.instalment) {
    lastInstalment_ = AddFigure(row++, QStringLiteral("قسط آخر"));
  }
  interest_ = AddFigure(row++, QStringLiteral("جمع سود"));
  QPushButton* copyInterest =
      AddWords(row++, summary.totalInterest, QStringLiteral("جمع سود"));
  repayment_ = AddFigure(row++, QStringLiteral("جمع بازپرداخت"));
  QPushButton* copyRepayment = AddWords(
      row++, summary.totalRepayment, QStringLiteral("جمع بازپرداخت"));
  auto* description = new PlainTextLabel(
      FromU16(MethodDescription(summary.method)), true, this);
  grid->addWidget(description, row, 0, 1, 3);
  // `row` still names the description's row here, so spare height goes there and the figures stay
  // together at the top.
  grid->setRowStretch(row, 1);
  connect(copyInterest, &QPushButton::clicked, this,
          &MethodPanel::CopyInterestWords);
  connect(copyRepayment, &QPushButton::clicked, this,
          &MethodPanel::CopyRepaymentWords);
  ShowFigures();
}

QLabel* MethodPanel::AddFigure(int row, const QString& caption) {
  auto* grid = static_cast<QGridLayout*>(layout());
  auto* name = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  auto* figure = new PlainTextLabel(QString(), false, this);
  figure->setAccessibleName(caption);
  name->setBuddy(figure);
  grid->addWidget(name, row, 0);
  grid->addWidget(figure, row, 1, 1, 2);
  return figure;
}

QPushButton* MethodPanel::AddWords(int row, std::int64_t value,
                                   const QString& caption) {
  auto* grid = static_cast<QGridLayout*>(layout());
  // The empty unit keeps these words independent of SetChequeUnit, so they never need rewriting.
  auto* words =
      new PlainTextLabel(FromU16(ChequeWords(value, u"")), true, this);
  QPalette palette = words->palette();
  palette.setColor(QPalette::WindowText, kWordsColour);
  words->setPalette(palette);
  words->setAccessibleName(caption + QStringLiteral(" به حروف"));
  auto* copy = new QPushButton(QStringLiteral("کپی برای چک"), this);
  copy->setAccessibleName(QStringLiteral("کپی %1 به حروف، %2")
                              .arg(caption, MethodName(summary_.method)));
  copy->setToolTip(QStringLiteral("%1 را به حروف، با واحد برگزیده، کپی می‌کند")
                       .arg(caption));
  grid->addWidget(words, row, 0, 1, 2);
  // Aligned to the top, the button keeps its own height when the words beside it are taller.
  grid->addWidget(copy, row, 2, Qt::AlignTop);
  return copy;
}

void MethodPanel::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect label = style()->subControlRect(
      QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  // The frame starts under the title and holds the figures with a little
  // room to spare.
  QRect frame = rect();
  // The higher of the two edges wins: with the label's bottom at 17 and the contents' top at 20,
  // the frame starts at min(19, 18) = 18.
  frame.setTop(std::min(label.bottom() + kTitleGap,
                        contentsRect().top() - kTitleGap));
  QPainter painter(this);
  const QColor window = palette().color(QPalette::Window);
  painter.fillRect(frame, window.darker(101));
  painter.setPen(window.darker(111));
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so without the -1
  // its right and bottom edges would fall outside the panel.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  // Drawn last, since the fill above may reach up under the title and would cover it.
  style()->drawItemText(&painter, label, Qt::AlignCenter, palette(),
                        isEnabled(), title(), QPalette::WindowText);
}

void MethodPanel::SetDigits(DigitScript digits) {
  digits_ = digits;
  ShowFigures();
}

// Nothing on screen changes; the next copy picks the unit up.
void MethodPanel::SetChequeUnit(const QString& unit) { unit_ = unit; }

void MethodPanel::ShowFigures() {
  const auto show = [this](QLabel* label, std::int64_t value) {
    // Null for lastInstalment_ when the constructor made no row for it.
    if (label != nullptr) {
      label->setText(FromU16(GroupedNumber(value, digits_)));
    }
  };
  show(instalment_, summary_.instalment);
  show(lastInstalment_, summary_.lastInstalment);
  show(interest_, summary_.totalInterest);
  show(repayment_, summary_.totalRepayment);
}

QString MethodPanel::InterestChequeText() const {
  return FromU16(ChequeWords(summary_.totalInterest, ToU16(unit_)));
}

QString MethodPanel::RepaymentChequeText() const {
  return FromU16(ChequeWords(summary_.totalRepayment, ToU16(unit_)));
}

void MethodPanel::CopyInterestWords() {
  // The words are spelled before setText is entered, so an error in spelling leaves the clipboard
  // as it was.
  RunReported(reports_, [this] {
    QGuiApplication::clipboard()->setText(InterestChequeText());
  });
}

void MethodPanel::CopyRepaymentWords() {
  RunReported(reports_, [this] {
    QGuiApplication::clipboard()->setText(RepaymentChequeText());
  });
}

}  // namespace vamcalc
