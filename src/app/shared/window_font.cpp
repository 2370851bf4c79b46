#include "app/shared/window_font.h"

#include <QStringList>

namespace vamcalc {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Vazirmatn UI"),
                    QStringLiteral("Noto Sans Arabic UI"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSize(8);
  return font;
}

QString BuiltInFontFile() {
  return QStringLiteral(":/fonts/Vazirmatn-UI-Regular.ttf");
}

}  // namespace vamcalc
