#include "app/shared/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace vamcalc {

namespace {

// The sizes a title bar, task bar, window switcher or message box draws.
// The larger ones the package installs are for the desktop's launcher,
// which reads them from the hicolor theme through the menu entry, and on
// Windows the program file's own icon carries them.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

}  // namespace

// Not looked up in the desktop's icon theme: the package installs these
// same drawings into hicolor, so a lookup could only find them again (or a
// theme's restyling, which the program does not follow), while it reads
// the themes' folders and index files at every start.
// Each size is its own drawing (the small ones a simpler design), so every
// one is added and the icon picks the one that fits instead of scaling.
// The window system is sent every size as soon as the icon is given, so
// each is built in as raw RGBA rather than PNG: Qt would decode every PNG
// then, at every start, and bring in libpng and zlib.
QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : kWindowIconSizes) {
    const QResource pixels(
        QStringLiteral(":/vamcalc/icons/%1x%1.rgba").arg(size));
    const qint64 rowBytes = qint64{size} * 4;
    // A build that lost a file, or stored it compressed, goes without that
    // size rather than read past the end.
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != rowBytes * size) {
      continue;
    }
    const QImage image(pixels.data(), size, size, rowBytes,
                       QImage::Format_RGBA8888);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace vamcalc
