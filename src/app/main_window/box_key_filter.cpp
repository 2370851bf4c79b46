#include "app/main_window/box_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <string_view>
#include <utility>

#include "app/main_window/box_balloon.h"
#include "app/shared/qt_text.h"
#include "text/grouped_number.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  return enter && (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                      Qt::AltModifier)) == 0;
}

// The balloon's words for a dropped key.
constexpr std::u16string_view kDigitsOnly =
    u"در این خانه فقط رقم نوشته می‌شود.";
constexpr std::u16string_view kHowToGiveFraction =
    u"درصد با اعشار را جای دیگری با جداکنندهٔ اعشارِ تنظیمات منطقه‌ای "
    u"سیستم، %1، بنویسید و در این خانه بچسبانید.";

// Said when a box took only the start of a text, %1 being its bound.
constexpr std::u16string_view kCutShort =
    u"این خانه بیش از %1 نویسه نمی‌گیرد؛ باقی متن کنار گذاشته شد.";

// `separator` as the balloon names it: the character, and its Persian name
// where it is a common one.
QString SeparatorName(char16_t separator) {
  QString name = QStringLiteral("«%1»").arg(QChar(separator));
  switch (separator) {
    case u'.':
      return name + QStringLiteral(" (نقطه)");
    case u',':
      return name + QStringLiteral(" (ویرگول)");
    case kPersianDecimalSeparator:
      return name + QStringLiteral(" (ممیز)");
    default:
      return name;
  }
}

// A key that only changes how the next one types, such as Shift.
bool IsModifierKey(const QKeyEvent& key) {
  return key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock;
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

void BoxKeyFilter::Watch(QLineEdit* box, bool takesFractions) {
  box->installEventFilter(this);
  box->setValidator(&pasteCleaner_);
  if (takesFractions) {
    fractionBoxes_.insert(box);
  }
  // A box rejects input only past its length bound: a paste was cut short.
  connect(box, &QLineEdit::inputRejected, box, [box] {
    BoxBalloon::Show(box,
                     FromU16(kCutShort).arg(
                         QLocale(QLocale::Persian).toString(box->maxLength())));
  });
}

void BoxKeyFilter::SetDecimalSeparator(char16_t separator) {
  decimalSeparator_ = separator;
  pasteCleaner_.SetDecimalSeparator(separator);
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
  if (box->isReadOnly() || IsModifierKey(key)) {
    return false;
  }
  const bool types = TypesCharacters(key);
  const QString digits = types ? AsciiDigits(key.text()) : QString();
  if (types && digits.isEmpty()) {
    Dropped(box);
    return true;
  }
  // Any other key is taken by the box, and ends a burst of dropped ones.
  if (explained_) {
    explained_ = false;
    BoxBalloon::Hide(box);
  }
  if (!types || digits == key.text()) {
    return false;
  }
  // Typed again as ASCII, so the box treats it like any other keystroke.
  QKeyEvent ascii(QEvent::KeyPress, key.key(), key.modifiers(), digits,
                  key.isAutoRepeat(), key.count());
  QCoreApplication::sendEvent(box, &ascii);
  return true;
}

void BoxKeyFilter::Dropped(QLineEdit* box) {
  // Keys held down or typed on in spite of the balloon are one burst, told
  // once; after the balloon's time a dropped key is told anew.
  const bool sameBurst =
      explained_ && lastDropped_.isValid() &&
      lastDropped_.elapsed() < BoxBalloon::kShownMilliseconds;
  lastDropped_.start();
  if (sameBurst) {
    return;
  }
  explained_ = true;
  QString text = FromU16(kDigitsOnly);
  if (fractionBoxes_.contains(box)) {
    text += u'\n' +
            FromU16(kHowToGiveFraction).arg(SeparatorName(decimalSeparator_));
  }
  BoxBalloon::Show(box, text);
}

}  // namespace vamcalc
