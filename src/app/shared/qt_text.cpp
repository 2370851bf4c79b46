/*
 * Copies text between Qt and standard strings, and picks a locale's decimal character.
 */
#include "app/shared/qt_text.h"

namespace vamcalc {

std::u16string ToU16(const QString& text) { return text.toStdU16String(); }

QString FromU16(std::u16string_view text) {
  // The explicit size lets `text` lack a terminator or contain zeros.
  return QString(reinterpret_cast<const QChar*>(text.data()),
                 static_cast<qsizetype>(text.size()));
}

char16_t DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // front() requires a non-empty string.
  return point.isEmpty() ? u'.' : point.front().unicode();
}

}  // namespace vamcalc
