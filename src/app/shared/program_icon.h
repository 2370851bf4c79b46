// The program's own icon for its windows, built into the program file
// rather than looked up in the desktop's icon theme.
#pragma once

#include <QIcon>

namespace vamcalc {

// The program's window icon, built into the program: each size a window
// icon is shown at (16 to 64 pixels), the very drawing the package installs
// for it, as pixels that need no decoding. Never null in a whole build.
QIcon ProgramIcon();

}  // namespace vamcalc
