#include "app/main_window/window_place.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace vamcalc {

namespace {

// The start of a span of `length` within [first, last]: `start` itself when
// the span fits there, else as near to it as it fits, else at `first`.
int Within(int start, int length, int first, int last) {
  return std::max(first, std::min(start, last - length + 1));
}

}  // namespace

QPoint FirstPlace(QSize frame) {
  QScreen* primary = QGuiApplication::primaryScreen();
  QRect place(QPoint(), frame);
  place.moveCenter(primary->virtualGeometry().center());
  // The centre of the virtual desktop may fall between screens of unequal
  // sizes.
  QScreen* screen = QGuiApplication::screenAt(place.center());
  const QRect area = (screen != nullptr ? screen : primary)->availableGeometry();
  return {Within(place.left(), place.width(), area.left(), area.right()),
          Within(place.top(), place.height(), area.top(), area.bottom())};
}

}  // namespace vamcalc
