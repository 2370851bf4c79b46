// What a key does in the main window's number boxes: digits taken, other
// characters dropped and explained in a balloon, Enter calculating.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <functional>

#include "app/shared/paste_cleaner.h"

class QKeyEvent;
class QLineEdit;

namespace vamcalc {

// The keyboard rules of the number boxes. Enter or Return without Shift,
// Ctrl or Alt runs the window's default action. In a box the user may edit,
// a typed character that is not a digit is dropped and a Persian or
// Arabic-Indic digit is entered as its ASCII digit; keys that type nothing
// (editing, moving, shortcuts) are left alone, and pasted text goes to the
// PasteCleaner. A dropped character is explained in a balloon at the box,
// once for a burst of them; the next key the box takes, or a few seconds,
// take the balloon away. A text cut short at the box's length bound is told
// in the balloon too.
class BoxKeyFilter : public QObject {
 public:
  // `defaultAction` runs for a plain Enter in any watched box.
  BoxKeyFilter(std::function<void()> defaultAction, QObject* parent);

  // Applies the rules and the paste cleaning to `box` from now on. The
  // balloon of a box that `takesFractions` also says how to give one.
  void Watch(QLineEdit* box, bool takesFractions = false);

  // The system's decimal separator, which the balloon names and a pasted
  // "٫" becomes.
  void SetDecimalSeparator(char16_t separator);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(QLineEdit* box, const QKeyEvent& key);
  void Dropped(QLineEdit* box);

  std::function<void()> defaultAction_;
  PasteCleaner pasteCleaner_;
  QSet<const QLineEdit*> fractionBoxes_;
  char16_t decimalSeparator_ = u'.';
  // Whether the dropped keys since the last key taken were explained, and
  // when the last of them came.
  bool explained_ = false;
  QElapsedTimer lastDropped_;
};

}  // namespace vamcalc
