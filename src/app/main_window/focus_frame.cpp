#include "app/main_window/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace vamcalc {

namespace {

// The frame stands this far inside a button's edge, clear of the bevel
// that styles draw there; in a box, just inside its border.
constexpr int kButtonInset = 3;
constexpr int kBoxInset = 1;

void DrawFrame(const QStyleOption* option, QPainter* painter, int inset) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.0));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
  painter->restore();
}

class FocusFrameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
      DrawFrame(option, painter, kButtonInset);
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus) &&
        (option->state & State_ReadOnly)) {
      DrawFrame(option, painter, kBoxInset);
    }
  }
};

}  // namespace

void ShowFocusFrame(QWidget* control) {
  // A style of the application's kind of its own, since the proxy owns its
  // base; the control owns the proxy.
  auto* style =
      new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name()));
  style->setParent(control);
  control->setStyle(style);
}

}  // namespace vamcalc
