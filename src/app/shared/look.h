// The colours every window of the program shares, each defined once.
#pragma once

#include <QColor>

namespace vamcalc {

// The green of numbers in words, dark enough to be read at their smallest
// size on every background they are drawn on: 4.9:1 on the window's #EFEFEF,
// 4.9:1 on the details window's panels (#EDEDED).
inline constexpr QColor kWordsGreen(0, 120, 0);

// The grey of words that belong to the previous number.
inline constexpr QColor kStaleGrey(0x6B, 0x6B, 0x6B);

}  // namespace vamcalc
