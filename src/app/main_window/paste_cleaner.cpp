#include "app/main_window/paste_cleaner.h"

#include <QLocale>

#include "app/shared/qt_text.h"
#include "text/pasted_text.h"

namespace vamcalc {

PasteCleaner::PasteCleaner(QObject* parent) : QValidator(parent) {}

QValidator::State PasteCleaner::validate(QString& text, int& cursor) const {
  // Whatever is dropped before the cursor moves it back by as much.
  const char16_t separator = DecimalSeparator(QLocale::system());
  const qsizetype before = text.left(cursor).size();
  const QString cleanBefore =
      FromU16(CleanPastedText(ToU16(text.left(cursor)), separator));
  text = cleanBefore +
         FromU16(CleanPastedText(ToU16(text.mid(cursor)), separator));
  cursor -= static_cast<int>(before - cleanBefore.size());
  return Acceptable;
}

}  // namespace vamcalc
