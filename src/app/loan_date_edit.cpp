#include "app/loan_date_edit.h"

#include <QCalendarWidget>
#include <QLocale>
#include <algorithm>

#include "present/due_dates.h"

namespace vamcalc {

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
}

// The month sheet costs more to build than the rest of the details window's
// controls together, and most openings never show it: it is built when a
// click or a key could first open it.
void LoanDateEdit::PrepareMonthSheet() {
  if (!sheetReady_) {
    sheetReady_ = true;
    calendarWidget()->setLayoutDirection(Qt::RightToLeft);
  }
}

void LoanDateEdit::mousePressEvent(QMouseEvent* event) {
  PrepareMonthSheet();
  QDateEdit::mousePressEvent(event);
}

void LoanDateEdit::keyPressEvent(QKeyEvent* event) {
  PrepareMonthSheet();
  QDateEdit::keyPressEvent(event);
}

}  // namespace vamcalc
