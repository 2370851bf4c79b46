#pragma once

#include <QIcon>

namespace vamcalc {

// The Calculate button's glyph: a green check mark, 18 x 18 pixels. The icon
// derives the grey image of a disabled button itself.
QIcon CheckMarkIcon();

}  // namespace vamcalc
