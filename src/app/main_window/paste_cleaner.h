// The number boxes' validator: it makes a pasted or dropped text plain with
// CleanPastedText and never refuses one.
#pragma once

#include <QValidator>

namespace vamcalc {

// Cleans whatever reaches a number box other than by typing (a paste, a
// drop, the X11 selection): Persian and Arabic-Indic digits become ASCII
// digits and invisible direction and format marks are dropped; everything
// else stays, so it is spelled or rejected as before.
class PasteCleaner : public QValidator {
 public:
  explicit PasteCleaner(QObject* parent);

  // The decimal separator a pasted "٫" becomes ("." until set).
  void SetDecimalSeparator(char16_t separator);

  // Cleans `text` and moves `cursor` with it; always Acceptable.
  State validate(QString& text, int& cursor) const override;

 private:
  char16_t decimalSeparator_ = u'.';
};

}  // namespace vamcalc
