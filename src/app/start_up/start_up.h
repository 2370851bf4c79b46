// The program's first step: the application object on the desktop's
// display, or one line on standard error and status 1 when none opens.
#pragma once

#include <memory>

#include "app/start_up/guarded_application.h"

namespace vamcalc {

// Opens the application object on the desktop's display, first setting the
// program, on Unix, to see a write past the file size limit fail rather
// than end it. When no window can be opened (no display named, a display
// that does not answer, a platform that cannot start), writes one line to
// standard error, saying what was tried and what to do, and ends the
// program with status 1.
std::unique_ptr<GuardedApplication> OpenApplication(int& argc, char** argv);

}  // namespace vamcalc
