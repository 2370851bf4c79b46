#pragma once

#include <QFont>

namespace vamcalc {

// The window's font: Tahoma at 8 points where it is installed, else the
// first Persian-capable font found.
QFont WindowFont();

}  // namespace vamcalc
