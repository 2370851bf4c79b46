#include "app/shared/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace vamcalc {

QFont WindowFont() {
  // One family, not the list of both: Qt works out fontconfig's fallbacks
  // for every family a font names, and for the list that was a tenth of
  // the window's start (8.1 M of 82.8 M instructions, against 1.6 M).
  // Looked up among the installed families by name: hasFamily would also
  // ask fontconfig for aliases, a further 0.8 M instructions.
  const QString tahoma = QStringLiteral("Tahoma");
  QFont font(QFontDatabase::families().contains(tahoma)
                 ? tahoma
                 : QStringLiteral("Vazirmatn UI"));
  font.setPointSize(8);
  return font;
}

QString BuiltInFontFile() {
  return QStringLiteral(":/fonts/Vazirmatn-UI-Regular.ttf");
}

}  // namespace vamcalc
