// The colours every window of the program shares, each defined once.
#pragma once

#include <QColor>

namespace vamcalc {

// The green of numbers in words, dark enough to be read at their smallest
// size on every background they are drawn on: 4.9:1 on the window's #EFEFEF,
// 4.9:1 on the details window's panels (#EDEDED), by WCAG 2's contrast
// ratio, which app.WordsContrastTest computes and holds to 4.5:1 at least.
inline constexpr QColor kWordsGreen(0, 120, 0);

// The grey of words that belong to the previous number: 4.6:1 on the
// window's #EFEFEF, by the same ratio.
inline constexpr QColor kStaleGrey(0x6B, 0x6B, 0x6B);

}  // namespace vamcalc
