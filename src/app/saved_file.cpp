#include "app/saved_file.h"

#include <QDir>
#include <QSaveFile>

namespace vamcalc {

namespace {

QString NotSaved(const QString& path, const QString& reason) {
  return QStringLiteral(
             "پرونده «%1» ذخیره نشد و اگر از پیش بود، دست نخورده ماند: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

QString SaveWhole(const QString& path,
                  const std::function<bool(QIODevice&)>& write) {
  // QSaveFile writes beside the target and renames over it on commit; were it
  // allowed to write in place where it cannot make its copy, a failure would
  // leave half a file.
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return NotSaved(path, file.errorString());
  }
  if (!write(file)) {
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("نوشتن کامل نشد");
    file.cancelWriting();
    return NotSaved(path, reason);
  }
  if (!file.commit()) {
    return NotSaved(path, file.errorString());
  }
  return QString();
}

}  // namespace vamcalc
