/*
 * Cleans the text on either side of the cursor separately, so that the cursor stays between the
 * same characters.
 */
#include "app/main_window/paste_cleaner.h"

#include "app/shared/qt_text.h"
#include "text/pasted_text.h"

namespace vamcalc {

PasteCleaner::PasteCleaner(QObject* parent) : QValidator(parent) {}

void PasteCleaner::SetDecimalSeparator(char16_t separator) {
  decimalSeparator_ = separator;
}

QValidator::State PasteCleaner::validate(QString& text, int& cursor) const {
  // Whatever is dropped before the cursor moves it back by as much.
  const qsizetype before = text.left(cursor).size();
  const QString cleanBefore =
      FromU16(CleanPastedText(ToU16(text.left(cursor)), decimalSeparator_));
  text = cleanBefore +
         FromU16(CleanPastedText(ToU16(text.mid(cursor)), decimalSeparator_));
  // With the cursor at 5 and one mark dropped before it, 5 - (5 - 4) gives 4.
  cursor -= static_cast<int>(before - cleanBefore.size());
  // Invalid would make a line edit undo the whole change.
  return Acceptable;
}

}  // namespace vamcalc
