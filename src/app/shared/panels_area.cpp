#include "app/shared/panels_area.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace vamcalc {

PanelsArea::PanelsArea(QWidget* panels, QWidget* parent)
    : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidget(panels);
}

QSize PanelsArea::sizeHint() const {
  // The width the panels get without a scroll bar, which is the width they
  // have once they are given this height.
  const QSize panels = widget()->sizeHint();
  const int frame = 2 * frameWidth();
  const int room = isVisible() ? width() - frame : panels.width();
  const int height = widget()->hasHeightForWidth()
                         ? widget()->heightForWidth(room)
                         : panels.height();
  return QSize(panels.width() + frame, height + frame);
}

void PanelsArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // A new width can change how high the panels need to be; the window's
  // layout hears of it once, not on every resize.
  const int wanted = sizeHint().height();
  if (wanted != wantedHeight_) {
    wantedHeight_ = wanted;
    updateGeometry();
  }
}

}  // namespace vamcalc
