#include "app/box_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QLineEdit>
#include <utility>

#include "app/qt_text.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  return enter && (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                      Qt::AltModifier)) == 0;
}

// Keys that would put characters into the box. With Ctrl or Meta held a key
// is a shortcut (Ctrl+V pastes, and a paste is not filtered); control
// characters are editing keys such as Backspace.
bool TypesCharacters(const QKeyEvent& key) {
  if ((key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0) {
    return false;
  }
  const QString text = key.text();
  return !text.isEmpty() && text.front().category() != QChar::Other_Control;
}

// `typed` with every Persian and Arabic-Indic digit turned into its ASCII
// digit; empty when it holds anything but digits.
QString AsciiDigits(const QString& typed) {
  QString digits;
  for (const QChar c : typed) {
    const char16_t u = AsciiDigit(c.unicode());
    if (u < u'0' || u > u'9') {
      return QString();
    }
    digits += QChar(u);
  }
  return digits;
}

}  // namespace

BoxKeyFilter::BoxKeyFilter(std::function<void()> defaultAction, QObject* parent)
    : QObject(parent),
      defaultAction_(std::move(defaultAction)),
      pasteCleaner_(this) {}

void BoxKeyFilter::Watch(QLineEdit* box) {
  box->installEventFilter(this);
  box->setValidator(&pasteCleaner_);
}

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

bool BoxKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || event->type() != QEvent::KeyPress) {
    return false;
  }
  return KeyPress(box, static_cast<const QKeyEvent&>(*event));
}

bool BoxKeyFilter::KeyPress(QLineEdit* box, const QKeyEvent& key) {
  if (IsPlainEnter(key)) {
    defaultAction_();
    return true;
  }
  if (box->isReadOnly() || !TypesCharacters(key)) {
    return false;
  }
  const QString digits = AsciiDigits(key.text());
  if (digits.isEmpty()) {
    return true;
  }
  if (digits == key.text()) {
    return false;
  }
  // Typed again as ASCII, so the box treats it like any other keystroke.
  QKeyEvent ascii(QEvent::KeyPress, key.key(), key.modifiers(), digits,
                  key.isAutoRepeat(), key.count());
  QCoreApplication::sendEvent(box, &ascii);
  return true;
}

}  // namespace vamcalc
