#pragma once

#include <QFont>

namespace vamcalc {

// The window's font: Tahoma at 8 points where it is installed, else
// Vazirmatn UI, which the program brings along (LoadWindowResources).
QFont WindowFont();

}  // namespace vamcalc
