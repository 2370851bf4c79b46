// A keyboard focus that shows in every style, for the main window's button
// and read-only boxes.
#pragma once

class QWidget;

namespace vamcalc {

// Gives `control`, a push button or a read-only box, a visible keyboard
// focus: while it has the focus, a frame in the palette's highlight colour is
// drawn inside its edge, over whatever the application's style draws. Some
// styles draw the default button alike with and without the focus (Fusion),
// or show a box's focus only by its cursor, which a read-only box has none
// of (the classic Windows look).
void ShowFocusFrame(QWidget* control);

}  // namespace vamcalc
