/*
 * Strokes the mark as a single path on a transparent pixmap and wraps that in an icon.
 */
#include "app/check_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vamcalc {

QIcon CheckMarkIcon() {
  QPixmap glyph(18, 18);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(3.5, 9.5);
  tick.lineTo(7.5, 13.5);
  tick.lineTo(14.5, 4.5);
  painter.setPen(
      QPen(QColor(0, 128, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  // Painting has to end before the pixmap is copied into the icon.
  painter.end();
  return QIcon(glyph);
}

}  // namespace vamcalc
