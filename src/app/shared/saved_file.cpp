#include "app/shared/saved_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <optional>

#include "app/shared/report_text.h"
#include "app/shared/reports.h"

namespace vamcalc {

namespace {

// `text` as a run of its own inside a line, in the direction of its own
// first strong letter (first strong isolate … pop directional isolate).
QString Isolated(const QString& text) {
  return QChar(u'\u2068') + text + QChar(u'\u2069');
}

QString NotSaved(const QString& path, const QString& reason) {
  return kRightToLeftMessage +
         QStringLiteral(
             "پرونده «%1» ذخیره نشد و اگر از پیش بود، دست نخورده ماند: %2.")
             .arg(IsolatedPath(path), reason);
}

// Why nothing may be written at `path`, or the empty text when it may be
// tried. A save file would rename its copy over a device or a pipe as over
// any file.
QString Refusal(const QString& path) {
  const QFileInfo target(path);
  if (!QFileInfo(target.absolutePath()).isDir()) {
    return QStringLiteral("پوشه‌ای که باید در آن باشد وجود ندارد");
  }
  if (target.isDir()) {
    return QStringLiteral("این نام از آنِ یک پوشه است");
  }
  if (target.exists() && !target.isFile()) {
    return QStringLiteral(
        "این نام از آنِ دستگاه، لوله یا سوکتی است، نه پرونده‌ای معمولی");
  }
  return QString();
}

// How a try to save failed: at which step, the system's own words for it
// where it had any, and the C library's error number where it set one.
struct Failure {
  QString step;
  QString systemText;
  int number = 0;
};

// Writes `bytes` at `path` through a save file, which removes its copy when
// it goes out of scope uncommitted.
std::optional<Failure> TryToSave(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Were it allowed to write in place where it cannot make its copy, a
  // failure would leave half a file.
  file.setDirectWriteFallback(false);
  const auto failed = [&file](const QString& step, int number = 0) {
    return Failure{step,
                   file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QString(),
                   number};
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return failed(QStringLiteral("پروندهٔ تازه ساخته نشد"));
  }
  // A write that stops part way sets no error on the device, so only the
  // count tells; the C library's error number still says why, for a file
  // beyond the size the system allows.
  errno = 0;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  const int number = errno;
  if (!written || file.size() != bytes.size()) {
    return failed(QStringLiteral("نوشتن آن نیمه‌کاره ماند"), number);
  }
  if (!file.commit()) {
    return failed(QStringLiteral("جایگزین کردن پروندهٔ پیشین ممکن نشد"));
  }
  return std::nullopt;
}

// Why `size` bytes could not be saved at `path`, in Persian: the causes a
// user can mend, named in words of their own and looked for once the
// unfinished copy is gone; else the step that failed, with the system's
// words as a detail.
QString Cause(const QString& path, qint64 size, const Failure& failure) {
  const QFileInfo target(path);
  const QStorageInfo disk(target.absolutePath());
  if (disk.isValid() && disk.isReadOnly()) {
    return QStringLiteral("دیسک آن فقط‌خواندنی است");
  }
  if (target.exists() && !target.isWritable()) {
    return QStringLiteral("پروندهٔ موجود فقط‌خواندنی است");
  }
  if (!QFileInfo(target.absolutePath()).isWritable()) {
    return QStringLiteral("اجازهٔ نوشتن در پوشهٔ آن نیست");
  }
  if (failure.number == ENOSPC ||
      (disk.isValid() && disk.bytesAvailable() < size)) {
    return QStringLiteral("دیسک جای خالی کافی ندارد");
  }
  if (failure.number == EFBIG) {
    return QStringLiteral(
        "پرونده از بزرگ‌ترین اندازه‌ای که سیستم می‌پذیرد بزرگ‌تر می‌شد");
  }
  if (failure.systemText.isEmpty()) {
    return failure.step;
  }
  return QStringLiteral("%1 (%2)").arg(failure.step,
                                       Isolated(failure.systemText));
}

}  // namespace

QString SaveWhole(const QString& path, const QByteArray& bytes) {
  if (const QString refusal = Refusal(path); !refusal.isEmpty()) {
    return NotSaved(path, refusal);
  }
  if (const std::optional<Failure> failure = TryToSave(path, bytes)) {
    return NotSaved(path, Cause(path, bytes.size(), *failure));
  }
  return QString();
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& name,
                    const QString& filter) {
  // A dialog is a window of its own, which takes the application's
  // direction rather than its parent's.
  QFileDialog dialog(parent, title, QDir::home().filePath(name), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setLayoutDirection(Qt::RightToLeft);
  if (dialog.exec() != QDialog::Accepted) {
    return QString();
  }
  return dialog.selectedFiles().value(0);
}

bool SaveAndTell(const QString& path, const QString& kind,
                 const QByteArray& bytes, QLabel& status, Reports& reports) {
  const QString failure = SaveWhole(path, bytes);
  if (!failure.isEmpty()) {
    status.setText(failure);
    reports.ShowError(failure);
    return false;
  }
  status.setText(kRightToLeftMessage + QStringLiteral("%1 در «%2» ذخیره شد.")
                                           .arg(kind, IsolatedPath(path)));
  return true;
}

QString IsolatedPath(const QString& path) {
  return Isolated(QDir::toNativeSeparators(path));
}

}  // namespace vamcalc
