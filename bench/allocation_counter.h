#pragma once

#include <cstddef>

namespace vamcalc {

// How many times the process has called the global operator new so far.
// Linking allocation_counter.cpp into a program replaces that operator.
std::size_t AllocationCount();

}  // namespace vamcalc
