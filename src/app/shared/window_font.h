// The main window's font, and where the font the program brings along lies
// among its resources.
#pragma once

#include <QFont>
#include <QString>

namespace vamcalc {

// The window's font: Tahoma at 8 points where it is installed, else
// Vazirmatn UI, which the program brings along (LoadWindowResources).
QFont WindowFont();

// The resource the program's own font, Vazirmatn UI, is built in as; the
// window and the printed schedule both take it from here.
QString BuiltInFontFile();

}  // namespace vamcalc
