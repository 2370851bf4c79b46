// The floor the program's window is measured against: a Qt window of the
// same seventeen widgets, with the same font and captions, that does nothing.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vamcalc {

// Five captions, five boxes, two buttons and five empty word labels in the
// window's size and font; no handler, filter or check is attached. With
// `selectableWords` the word labels can be selected with the mouse, as the
// program's can.
class BareWindow : public QWidget {
 public:
  explicit BareWindow(bool selectableWords = false, QWidget* parent = nullptr);

  // The first box, where a key press lands as in the program's Edit1.
  QLineEdit* firstBox() const { return firstBox_; }

  // The word label under the first box.
  QLabel* firstWords() const { return firstWords_; }

 private:
  QLineEdit* firstBox_ = nullptr;
  QLabel* firstWords_ = nullptr;
};

}  // namespace vamcalc
