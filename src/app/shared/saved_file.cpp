#include "app/shared/saved_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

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
// tried. The copy would be renamed over a device or a pipe as over any
// file.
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

// The file that `path` names: where it is a link, the file it leads to, so
// that saving through a link replaces that file and keeps the link.
QString LinkedFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) {
    return path;
  }
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// A file beside `path` under a name no file has yet, made new (so with the
// permissions a new file gets) and open to write and read, or closed with
// the error set when it could not be made.
void MakeCopyBeside(const QString& path, QFile& copy) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    copy.setFileName(QStringLiteral("%1.%2.part").arg(
        path, QString::number(QRandomGenerator::global()->generate(), 36)));
    if (copy.open(QIODevice::ReadWrite | QIODevice::NewOnly) ||
        !copy.exists()) {
      return;
    }
  }
}

// Whether `file`, read from its start, holds exactly `bytes`.
bool HoldsExactly(QFile& file, const QByteArray& bytes) {
  if (!file.seek(0)) {
    return false;
  }
  constexpr qint64 kChunk = 1 << 16;
  for (qint64 done = 0; done < bytes.size();) {
    const QByteArray read =
        file.read(std::min<qint64>(kChunk, bytes.size() - done));
    if (read.isEmpty() ||
        read != QByteArrayView(bytes).sliced(done, read.size())) {
      return false;
    }
    done += read.size();
  }
  return file.read(1).isEmpty() && file.error() == QFileDevice::NoError;
}

// Writes `bytes` into a copy beside `path`, reads every byte of it back and
// only then puts it in the place of `path` in one step, so that `path`
// holds either what it held or all of `bytes`. The copy is removed on any
// failure.
std::optional<Failure> TryToSave(const QString& path, const QByteArray& bytes) {
  const QString replacing =
      QStringLiteral("جایگزین کردن پروندهٔ پیشین ممکن نشد");
  const QFileInfo target(path);
  // A file that may not be written is not replaced either, though the
  // folder would allow it; Cause names why.
  if (target.exists() && !target.isWritable()) {
    return Failure{replacing, QString(), 0};
  }
  QFile copy;
  MakeCopyBeside(path, copy);
  const auto failed = [&copy](const QString& step, int number = 0) {
    Failure failure{step,
                    copy.error() != QFileDevice::NoError ? copy.errorString()
                                                         : QString(),
                    number};
    copy.close();
    copy.remove();
    return failure;
  };
  if (!copy.isOpen()) {
    return Failure{QStringLiteral("پروندهٔ تازه ساخته نشد"), copy.errorString(),
                   0};
  }
  // The file it replaces keeps who may read and write it.
  if (target.exists()) {
    copy.setPermissions(target.permissions());
  }
  // A write that stops part way sets no error on the device, so only the
  // count tells; the C library's error number still says why, for a file
  // beyond the size the system allows.
  errno = 0;
  const bool written = copy.write(bytes) == bytes.size() && copy.flush();
  const int number = errno;
  if (!written || copy.size() != bytes.size()) {
    return failed(QStringLiteral("نوشتن آن نیمه‌کاره ماند"), number);
  }
  if (!HoldsExactly(copy, bytes)) {
    return failed(QStringLiteral("آنچه نوشته شد همان نبود که خوانده شد"));
  }
  copy.close();
  // Qt's own renaming refuses to replace a file; the standard library's
  // replaces it in one step.
  std::error_code error;
  std::filesystem::rename(
      std::filesystem::path(copy.fileName().toStdU16String()),
      std::filesystem::path(path.toStdU16String()), error);
  if (error) {
    Failure failure{replacing, QString::fromLocal8Bit(error.message()), 0};
    copy.remove();
    return failure;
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
  if (const std::optional<Failure> failure =
          TryToSave(LinkedFile(path), bytes)) {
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
