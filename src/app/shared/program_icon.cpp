#include "app/shared/program_icon.h"

#include <QString>

namespace vamcalc {

namespace {

// The sizes a title bar, task bar, window switcher or message box draws.
// The larger ones the package installs are for the desktop's launcher,
// which reads them from the hicolor theme through the menu entry, and on
// Windows the program file's own icon carries them: built in, they would
// only be decoded at every start to be sent to the window system unused.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

}  // namespace

// Not looked up in the desktop's icon theme: the package installs these
// same files into hicolor, so a lookup could only find them again (or a
// theme's restyling, which the program does not follow), while it reads
// the themes' folders and index files at every start.
// Each size is its own drawing (the small ones a simpler design), so every
// one is added and the icon picks the one that fits instead of scaling.
// Given with its size, a file is decoded only when that size is drawn.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kWindowIconSizes) {
    icon.addFile(QStringLiteral(":/vamcalc/icons/%1x%1.png").arg(size),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace vamcalc
