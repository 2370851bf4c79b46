#include "app/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace vamcalc {

namespace {

// The frame stands this far inside the button's edge, clear of the bevel
// that styles draw there.
constexpr int kInset = 3;

class FocusFrameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) {
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        option->rect.adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
    painter->restore();
  }
};

}  // namespace

void ShowFocusFrame(QPushButton* button) {
  // A style of the application's kind of its own, since the proxy owns its
  // base; the button owns the proxy.
  auto* style =
      new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name()));
  style->setParent(button);
  button->setStyle(style);
}

}  // namespace vamcalc
