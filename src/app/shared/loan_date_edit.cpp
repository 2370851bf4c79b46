#include "app/shared/loan_date_edit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <utility>

#include "present/due_dates.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

// QLineEdit keeps this many pixels free at either end of its text, a margin
// of its own that no style metric reports.
constexpr int kLineEditMargin = 2;

// The relative luminance of `colour`, by the sRGB formula of the Web
// Content Accessibility Guidelines.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// The red that marks the weekend: the one nearest pure red that is legible
// (4.5:1) on the sheet's days and on its row of weekday names, darker on a
// light sheet and lighter on a dark one; Qt's own pure red is not legible
// on white. A sheet on which no red is gets black or white.
QColor WeekendInk(const QPalette& palette) {
  const QColor days = palette.color(QPalette::Base);
  const QColor names = palette.color(QPalette::AlternateBase);
  const int step = Contrast(Qt::white, days) > Contrast(Qt::black, days) ? 1 : -1;
  QColor ink;
  for (int lightness = 127; lightness >= 0 && lightness <= 255;
       lightness += step) {
    ink = QColor::fromHsl(0, 255, lightness);
    if (Contrast(ink, days) >= 4.5 && Contrast(ink, names) >= 4.5) {
      return ink;
    }
  }
  return ink;
}

}  // namespace

LoanDateEdit::LoanDateEdit(QDate date, QWidget* parent) : QDateEdit(parent) {
  // A date reads year first from the left in Persian as in Latin digits;
  // Qt would turn its sections around in a right-to-left box. Its month
  // sheet still runs right to left.
  setLayoutDirection(Qt::LeftToRight);
  setCalendar(JalaliCalendar());
  setLocale(QLocale(QLocale::Persian, QLocale::Iran));
  setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  setCalendarPopup(true);
  setDateRange(FirstLoanDate(), LastLoanDate());
  setDate(std::clamp(date, FirstLoanDate(), LastLoanDate()));
  // A click on the text reaches the text field, not the box.
  lineEdit()->installEventFilter(this);
}

QSize LoanDateEdit::sizeHint() const {
  QSize hint = QDateEdit::sizeHint();
  // The text field's room in a box of the hint's size, laid out as Qt lays
  // out a date box with a month sheet: the rest is frame and arrow.
  QStyleOptionComboBox box;
  box.initFrom(this);
  box.editable = true;
  box.subControls = QStyle::SC_ComboBoxEditField;
  box.rect = QRect(QPoint(), hint);
  const QRect field = style()->subControlRect(
      QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
  const QMargins around =
      lineEdit()->textMargins() + lineEdit()->contentsMargins();
  const int text =
      WidestDateWidth() + 2 * kLineEditMargin + around.left() + around.right() +
      style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, lineEdit());
  hint.setWidth(std::max(hint.width(), hint.width() - field.width() + text));
  return hint;
}

int LoanDateEdit::WidestDateWidth() const {
  const QFontMetrics metrics = lineEdit()->fontMetrics();
  int widest = 0;
  for (const QString& zero : {locale().zeroDigit(), QLocale::c().zeroDigit()}) {
    // A date of this digit set's widest digit in every place is as wide as
    // any date written in it.
    QChar digit = zero.front();
    for (char16_t value = 1; value < 10; ++value) {
      const QChar next(zero.front().unicode() + value);
      if (metrics.horizontalAdvance(next) > metrics.horizontalAdvance(digit)) {
        digit = next;
      }
    }
    QString text = displayFormat();
    for (QChar& c : text) {
      if (c == u'y' || c == u'M' || c == u'd') {
        c = digit;
      }
    }
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  return widest;
}

// The month sheet costs more to build than the rest of the details window's
// controls together, and most openings never show it: it is built when a
// click or a key could first open it.
void LoanDateEdit::PrepareMonthSheet() {
  if (sheetReady_) {
    return;
  }
  sheetReady_ = true;
  QCalendarWidget* sheet = calendarWidget();
  sheet->setLayoutDirection(Qt::RightToLeft);
  // The sheet would take its week from the locale in force when it was
  // made, the system's; a Persian week starts on Saturday and only Friday
  // is its weekend. The locale comes first, as a change of locale sets the
  // first day anew.
  sheet->setLocale(locale());
  sheet->setFirstDayOfWeek(Qt::Saturday);
  QTextCharFormat weekend;
  weekend.setForeground(WeekendInk(sheet->palette()));
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
    sheet->setWeekdayTextFormat(Qt::DayOfWeek(day), day == Qt::Friday
                                                        ? weekend
                                                        : QTextCharFormat());
  }
}

bool LoanDateEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
    digitReplacesSection_ = true;
  }
  return QDateEdit::eventFilter(watched, event);
}

void LoanDateEdit::mousePressEvent(QMouseEvent* event) {
  PrepareMonthSheet();
  QDateEdit::mousePressEvent(event);
}

void LoanDateEdit::keyPressEvent(QKeyEvent* event) {
  PrepareMonthSheet();
  const bool replaces = std::exchange(digitReplacesSection_, false);
  const QString typed = event->text();
  const char16_t ascii =
      typed.size() == 1 ? AsciiDigit(typed.front().unicode()) : u'\0';
  const bool shortcut =
      (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (ascii < u'0' || ascii > u'9' || shortcut) {
    QDateEdit::keyPressEvent(event);
    return;
  }
  // Qt's box takes typed digits only where a section is selected, and only
  // in its locale's digits, which it then shows as typed.
  if (replaces && !lineEdit()->hasSelectedText()) {
    setSelectedSection(currentSection());
  }
  const QChar digit(locale().zeroDigit().front().unicode() + (ascii - u'0'));
  QKeyEvent persian(event->type(), event->key(), event->modifiers(),
                    QString(digit), event->isAutoRepeat(), event->count());
  QDateEdit::keyPressEvent(&persian);
  event->setAccepted(persian.isAccepted());
}

}  // namespace vamcalc
