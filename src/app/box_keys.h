#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace vamcalc {

// The keyboard rules of the number boxes. Enter or Return without Shift,
// Ctrl or Alt runs the window's default action. In a box the user may edit,
// a typed character that is not a digit is dropped and a Persian or
// Arabic-Indic digit is entered as its ASCII digit; pasted text and keys
// that type nothing (editing, moving, shortcuts) are left alone.
class BoxKeyFilter : public QObject {
 public:
  // `defaultAction` runs for a plain Enter in any watched box.
  BoxKeyFilter(std::function<void()> defaultAction, QObject* parent);

  // Applies the rules to `box` from now on.
  void Watch(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(QLineEdit* box, const QKeyEvent& key);

  std::function<void()> defaultAction_;
};

}  // namespace vamcalc
