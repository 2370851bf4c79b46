/*
 * Each edit of a number box runs through TakeEdit, and the cleaned text and cursor are written
 * back. A grouped box's cleaner also remembers that result and hands it to TakeEdit with the next
 * edit. Its key filter only moves the cursor; the box then deletes as usual, and the change
 * returns through validate.
 */
#include "app/shared/paste_cleaner.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/shared/qt_text.h"

namespace vamcalc {

PasteCleaner::PasteCleaner(QObject* parent) : QValidator(parent) {}

PasteCleaner::PasteCleaner(const BoxRules& rules, QLineEdit* box)
    : QValidator(box), rules_(rules) {}

void PasteCleaner::Install(QLineEdit* box, const BoxRules& rules) {
  // The box, as parent, deletes the cleaner; setValidator takes no ownership.
  auto* cleaner = new PasteCleaner(rules, box);
  box->setValidator(cleaner);
  if (rules.grouped) {
    box->installEventFilter(cleaner);
  }
}

void PasteCleaner::SetDecimalSeparator(char16_t separator) {
  rules_.decimalSeparator = separator;
}

QValidator::State PasteCleaner::validate(QString& text, int& cursor) const {
  // A box without grouping is cleaned whole: what it showed before is
  // clean already.
  const BoxText taken =
      TakeEdit(rules_.grouped ? shown_ : std::u16string(),
               BoxText{ToU16(text), static_cast<std::size_t>(cursor)}, rules_);
  text = FromU16(taken.text);
  cursor = static_cast<int>(taken.cursor);
  if (rules_.grouped) {
    shown_ = taken.text;
  }
  return Acceptable;
}

bool PasteCleaner::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // With a selection the key deletes just that, and setting the cursor would clear it.
  if (box == nullptr || event->type() != QEvent::KeyPress ||
      box->hasSelectedText()) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Ctrl with either takes a word, which needs no help.
  const bool plain =
      (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  if (!plain ||
      (key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete)) {
    return false;
  }
  const Deletion way =
      key.key() == Qt::Key_Backspace ? Deletion::Backward : Deletion::Forward;
  // With the cursor at 2 in "1٬234", Backspace would take the mark; from 1 it takes the digit.
  box->setCursorPosition(static_cast<int>(
      DeletionStart(ToU16(box->text()),
                    static_cast<std::size_t>(box->cursorPosition()), way)));
  return false;
}

}  // namespace vamcalc
