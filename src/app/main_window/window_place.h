// Where the main window first appears, worked out from its frame's size and
// the screens alone, so that its title bar is always on a screen.
#pragma once

#include <QPoint>
#include <QSize>

namespace vamcalc {

// Where a window whose frame is `frame` pixels large goes when first shown:
// centred on the whole virtual desktop, then moved into the available area
// of the screen that holds its centre (or else the primary screen), and
// where it cannot fit, with its top-left corner, and so its title bar, in
// that area's top-left corner. Returns the frame's top-left corner.
QPoint FirstPlace(QSize frame);

}  // namespace vamcalc
