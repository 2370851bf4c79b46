// Files written whole or not at all.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace vamcalc {

// Writes a file at `path` through `write` (which returns false when it could
// not write everything) and puts it in place only once it is complete, so a
// failure leaves any file already at `path` as it was.
// Returns the empty text on success, else a Persian line saying that the
// file was not saved, and why. Never throws but for memory or what `write`
// throws (then nothing is put in place either).
QString SaveWhole(const QString& path,
                  const std::function<bool(QIODevice&)>& write);

}  // namespace vamcalc
