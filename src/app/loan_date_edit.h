// The details window's loan date box: a Solar Hijri date with a month sheet
// that pops up, right to left as the rest of the window.
#pragma once

#include <QDateEdit>

namespace vamcalc {

class LoanDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  // A box that offers the loan dates the schedule serves, dated `date`
  // (clamped into them); cannot fail.
  explicit LoanDateEdit(QDate date, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PrepareMonthSheet();

  bool sheetReady_ = false;
};

}  // namespace vamcalc
