// The texts of an error report apart from its box: the title, the closing
// full stop and the mark that turns a report right to left.
#pragma once

#include <QString>

namespace vamcalc {

// Begins a message that is laid out right to left whatever its first letter
// (the right-to-left mark); the error report mirrors its box for it.
inline constexpr QChar kRightToLeftMessage{u'\u200F'};

// The application title shown on error reports: the file name of
// `programPath` without its directory and without everything from its first
// ".", every character after the first in lower case.
QString ApplicationTitle(const QString& programPath);

// The text of an error report for the error message `message`: "." is
// appended when `message` is not empty and its last character's code is
// greater than that of ".".
QString ErrorReportText(const QString& message);

}  // namespace vamcalc
