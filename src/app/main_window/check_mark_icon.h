// The Calculate button's check mark, drawn in code so that it is sharp at
// every scale.
#pragma once

#include <QIcon>

namespace vamcalc {

// The Calculate button's glyph: a green check mark, 18 x 18 pixels at scale
// 1, drawn afresh as lines for every size and device pixel ratio asked of
// it, so it stays sharp at any scale; a disabled button gets it in grey.
QIcon CheckMarkIcon();

}  // namespace vamcalc
