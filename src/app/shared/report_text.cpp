#include "app/shared/report_text.h"

#include <QFileInfo>

namespace vamcalc {

QString ApplicationTitle(const QString& programPath) {
  // QFileInfo::fileName, not baseName: a directory may contain a "." too.
  QString name = QFileInfo(programPath).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) {
    name.truncate(dot);
  }
  return name.left(1) + name.mid(1).toLower();
}

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) {
    return message + u'.';
  }
  return message;
}

}  // namespace vamcalc
