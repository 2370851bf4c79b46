// Where the windows report an error or a refused input: the interface a
// test stands in for, the real message boxes, and the catch that hands any
// exception to them instead of letting it end the program.
#pragma once

#include <QString>
#include <utility>

class QWidget;

namespace vamcalc {

// Where the window's two kinds of report go. Each call returns once the user
// has dismissed the report.
class Reports {
 public:
  virtual ~Reports() = default;

  // The top-level error report for an error whose message is `message`,
  // mirrored when it begins with kRightToLeftMessage (report_text.h).
  virtual void ShowError(const QString& message) = 0;

  // The validation dialog for a rejected input, showing `message`, centred
  // on the screen nearest `window`.
  virtual void ShowValidation(QWidget* window, const QString& message) = 0;
};

// The real reports: modal message boxes. Lives for the whole run.
Reports& MessageBoxes();

// Hands the exception being handled to `reports`: its what() read as UTF-8,
// or a general message for one that is no std::exception.
// Call only inside a catch block.
void ReportCurrentException(Reports& reports);

// Runs `handler`; whatever it throws goes to `reports` instead of on up.
template <typename Handler>
void RunReported(Reports& reports, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    ReportCurrentException(reports);
  }
}

}  // namespace vamcalc
