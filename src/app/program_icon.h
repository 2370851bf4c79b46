#pragma once

#include <QIcon>

namespace vamcalc {

// The program's icon: "vamcalc" from the desktop's icon theme, where the
// package installs it, or else the copy built into the program, in every
// size the package installs. Never null.
QIcon ProgramIcon();

}  // namespace vamcalc
