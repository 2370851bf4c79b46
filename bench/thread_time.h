// The processor time of the calling thread, for the window benchmarks.
#pragma once

#include <ctime>

namespace vamcalc {

// The processor time of this thread (the GUI thread), in seconds. Off
// screen, Qt never waits for a display, so this is the whole cost of a
// window, and builds or tests running beside the benchmark do not add to it
// as they would to the wall clock. Never fails on Linux.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) +
         1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace vamcalc
