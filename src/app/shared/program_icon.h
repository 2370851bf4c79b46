#pragma once

#include <QIcon>

namespace vamcalc {

// The program's window icon, built into the program: each size a window
// icon is shown at (16 to 64 pixels), the very drawing the package installs
// for it. Never null; no file is read until a size is drawn.
QIcon ProgramIcon();

}  // namespace vamcalc
