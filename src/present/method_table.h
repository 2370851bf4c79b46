// The loan methods the details window offers, each with the texts that name
// and explain it. A new method is a new row here (and its working-out in
// loan/methods); nothing else counts them.
#pragma once

#include <array>
#include <string_view>

#include "loan/methods.h"

namespace vamcalc {

struct MethodRow {
  LoanMethod method;
  std::string_view key;              // ASCII, for a saved comparison; never
                                     // changes
  std::u16string_view name;          // for titles and the method picker
  std::u16string_view description;   // one line saying what the method is
  std::u16string_view roundingNote;  // how its schedule spreads the rounding
};

// The methods in the order the window shows them, from the right.
extern const std::array<MethodRow, 3> kMethods;

// The row of `method`. Throws std::invalid_argument for a method not in
// kMethods.
const MethodRow& RowOf(LoanMethod method);

}  // namespace vamcalc
