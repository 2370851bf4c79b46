#include "app/shared/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace vamcalc {

QFont WindowFont() {
  // One family, not the list of both: Qt works out fontconfig's fallbacks
  // for every family a font names, and does it at every start.
  // Looked up among the installed families by name: hasFamily would also
  // ask fontconfig for aliases, more work at every start.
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
