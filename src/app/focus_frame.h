#pragma once

class QPushButton;

namespace vamcalc {

// Gives `button` a visible keyboard focus: while it has the focus, a frame
// in the palette's highlight colour is drawn inside its edge, over whatever
// the application's style draws. Some styles (Fusion among them) otherwise
// draw the default button alike with and without the focus.
void ShowFocusFrame(QPushButton* button);

}  // namespace vamcalc
