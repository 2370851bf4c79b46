#include "app/main_window/check_mark_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vamcalc {

namespace {

// The design is laid out on the 18 x 18 grid of the button's glyph.
constexpr qreal kGrid = 18.0;

class CheckMarkEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State /*state*/) override {
    QPainterPath tick;
    tick.moveTo(3.5, 9.5);
    tick.lineTo(7.5, 13.5);
    tick.lineTo(14.5, 4.5);
    const QColor ink =
        mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(0, 128, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kGrid, rect.height() / kGrid);
    painter->setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(tick);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
    return Drawn(size, mode, state);
  }

  // Qt 6 asks for `size` in device pixels already, the scale applied; the
  // icon then marks the pixmap with the scale.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal /*scale*/) override {
    return Drawn(size, mode, state);
  }

  QIconEngine* clone() const override { return new CheckMarkEngine; }

  QString key() const override { return QStringLiteral("vamcalc.checkmark"); }

 private:
  QPixmap Drawn(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap glyph(size);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    paint(&painter, glyph.rect(), mode, state);
    return glyph;
  }
};

}  // namespace

QIcon CheckMarkIcon() { return QIcon(new CheckMarkEngine); }

}  // namespace vamcalc
