// The offers window's help: what it compares, each box and figure with what
// it is and how it counts, how numbers are typed and pasted, and what the
// figures leave out.
#pragma once

#include <string>

namespace vamcalc {

// The help as plain Persian paragraphs, one line each, parted by blank
// lines; made of the boxes' and figures' own help texts. Never throws but
// for memory.
std::u16string OffersHelp();

}  // namespace vamcalc
