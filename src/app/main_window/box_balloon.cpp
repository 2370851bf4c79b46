#include "app/main_window/box_balloon.h"

#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace vamcalc {

namespace {

// Wide enough for a two-line hint beside a box, narrow enough to stay on a
// small screen.
constexpr int kMaximumWidth = 320;

// Space between the box and the note under it.
constexpr int kGap = 2;

}  // namespace

BoxBalloon::BoxBalloon(QWidget* window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setPalette(QToolTip::palette());
  setFont(window->font());
  setLayoutDirection(Qt::RightToLeft);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setMaximumWidth(kMaximumWidth);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(4);
  timer_.setSingleShot(true);
  timer_.setInterval(kShownMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void BoxBalloon::Show(QWidget* box, const QString& text) {
  QWidget* window = box->window();
  auto* balloon =
      window->findChild<BoxBalloon*>(QString(), Qt::FindDirectChildrenOnly);
  if (balloon == nullptr) {
    balloon = new BoxBalloon(window);
  }
  balloon->setText(text);
  // As wide as its longest line, up to the bound, and as high as the lines
  // then need; a word-wrapped label left to itself picks a narrow column.
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, balloon->fontMetrics().horizontalAdvance(line));
  }
  const QMargins frame = balloon->contentsMargins();
  const int width =
      std::min(kMaximumWidth, widest + 2 * balloon->margin() + frame.left() +
                                  frame.right() + 1);
  balloon->resize(width, balloon->heightForWidth(width));
  // Right-aligned with the box, as the Persian it holds reads.
  const QPoint corner = box->mapToGlobal(
      QPoint(box->width() - balloon->width(), box->height() + kGap));
  balloon->move(corner);
  balloon->show();
  balloon->raise();
  balloon->timer_.start();
}

void BoxBalloon::Hide(const QWidget* box) {
  auto* balloon = box->window()->findChild<BoxBalloon*>(
      QString(), Qt::FindDirectChildrenOnly);
  if (balloon != nullptr) {
    balloon->timer_.stop();
    balloon->hide();
  }
}

}  // namespace vamcalc
