// The word label under a number box: its words whole and legible where they
// fit, readable aloud with the box and copied by mouse or keyboard.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace vamcalc {

// Smallest size the words shrink to, in points: where Persian dots at the
// window's size still stay apart.
inline constexpr double kWordsFloorPoints = 6;

// Readies `label`, the word label under `box`: it wraps its words, takes the
// room down to the next control below it, can be clicked into to copy with
// the keyboard, and the box's menu and Ctrl+Shift+C copy its words.
void PrepareWordsLabel(QLineEdit* box, QLabel* label);

// Shows `words` in `label`: on as many lines as its room holds, the window's
// size shrunk down to the floor where needed, and past that cut short with
// an ellipsis; the whole words are then its tooltip. The words are always
// the label's accessible name and the box's accessible description.
void ShowWords(QLineEdit* box, QLabel* label, const QString& words);

// The whole words that `label` shows, ellipsis or none.
QString WholeWords(const QLabel* label);

}  // namespace vamcalc
