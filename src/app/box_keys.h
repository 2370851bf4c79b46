#pragma once

#include <QObject>
#include <QValidator>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace vamcalc {

// Cleans whatever reaches a number box other than by typing (a paste, a
// drop, the X11 selection): Persian and Arabic-Indic digits become ASCII
// digits and invisible direction and format marks are dropped; everything
// else stays, so it is spelled or rejected as before.
class PasteCleaner : public QValidator {
 public:
  explicit PasteCleaner(QObject* parent);

  // Cleans `text` and moves `cursor` with it; always Acceptable.
  State validate(QString& text, int& cursor) const override;
};

// The keyboard rules of the number boxes. Enter or Return without Shift,
// Ctrl or Alt runs the window's default action. In a box the user may edit,
// a typed character that is not a digit is dropped and a Persian or
// Arabic-Indic digit is entered as its ASCII digit; keys that type nothing
// (editing, moving, shortcuts) are left alone, and pasted text goes to the
// PasteCleaner.
class BoxKeyFilter : public QObject {
 public:
  // `defaultAction` runs for a plain Enter in any watched box.
  BoxKeyFilter(std::function<void()> defaultAction, QObject* parent);

  // Applies the rules and the paste cleaning to `box` from now on.
  void Watch(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(QLineEdit* box, const QKeyEvent& key);

  std::function<void()> defaultAction_;
  PasteCleaner pasteCleaner_;
};

}  // namespace vamcalc
