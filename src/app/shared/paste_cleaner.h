// The number boxes' validator: every change of a box's text goes through
// TakeEdit, which makes a pasted or dropped text plain, and it never refuses
// one.
#pragma once

#include <QValidator>
#include <string>

#include "text/box_edit.h"

class QLineEdit;

namespace vamcalc {

// Cleans whatever reaches a number box other than by typing (a paste, a
// drop, the X11 selection): Persian and Arabic-Indic digits become ASCII
// digits and invisible direction and format marks are dropped; everything
// else stays, so it is spelled or rejected as before. A box given rules of
// its own (Install) may keep the digits typed and group a sum.
class PasteCleaner : public QValidator {
 public:
  // A cleaner that the main window's boxes share: ASCII digits.
  explicit PasteCleaner(QObject* parent);

  // Gives `box` a cleaner of its own under `rules`. In a box of sums
  // (rules.grouped), Backspace and Delete also step over the marks of its
  // grouping, to the digit behind them.
  static void Install(QLineEdit* box, const BoxRules& rules);

  // The decimal separator a pasted "٫" becomes ("." until set).
  void SetDecimalSeparator(char16_t separator);

  // Cleans `text` and moves `cursor` with it; always Acceptable.
  State validate(QString& text, int& cursor) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PasteCleaner(const BoxRules& rules, QLineEdit* box);

  BoxRules rules_;
  // What the box of sums that owns this cleaner shows: the marks of its
  // grouping in it are the box's own, not the user's.
  mutable std::u16string shown_;
};

}  // namespace vamcalc
