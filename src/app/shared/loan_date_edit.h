// A Solar Hijri date box with a month sheet that pops up, right to left as
// the rest of the window: the details window's loan date, the standing
// window's day.
#pragma once

#include <QDateEdit>

namespace vamcalc {

// A date typed takes Persian, Arabic-Indic and ASCII digits alike and shows
// them as Persian digits. After a click, which puts the cursor where it
// lands, the first digit typed replaces the section (year, month or day)
// that holds the cursor, as when the section is selected; the digits after
// it go on filling that section. The month sheet is a Persian week:
// Saturday first, Friday alone the weekend, whatever the system's locale.
class LoanDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  // A box that offers the loan dates the schedule serves, dated `date`
  // (clamped into them); cannot fail.
  explicit LoanDateEdit(QDate date, QWidget* parent = nullptr);

  // Wide enough for any date written in Persian or in ASCII digits, with
  // the box's frame, arrow button and the cursor, in the box's font.
  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PrepareMonthSheet();
  // The width of the widest date in either digit set, in the box's font.
  int WidestDateWidth() const;

  bool sheetReady_ = false;
  // Whether the next digit typed replaces the section holding the cursor:
  // set by a click, taken by the next key.
  bool digitReplacesSection_ = false;
};

}  // namespace vamcalc
