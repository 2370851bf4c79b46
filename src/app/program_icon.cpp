#include "app/program_icon.h"

#include <QDirIterator>

namespace vamcalc {

namespace {

// Each size has its own drawing (the small ones a simpler design), so every
// file is added and the icon picks the one that fits instead of scaling one.
QIcon BuiltInIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/vamcalc/icons"), QDir::Files);
  while (files.hasNext()) {
    icon.addFile(files.next());
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  return QIcon::fromTheme(QStringLiteral("vamcalc"), BuiltInIcon());
}

}  // namespace vamcalc
