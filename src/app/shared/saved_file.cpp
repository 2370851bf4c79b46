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
#include <optional>
#include <system_error>

#include "app/shared/report_text.h"
#include "app/shared/reports.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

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

// The error of the system call that failed last.
std::error_code LastError() {
#ifdef Q_OS_WIN
  return std::error_code(int(GetLastError()), std::system_category());
#else
  return std::error_code(errno, std::generic_category());
#endif
}

// A name for the copy that is written before it replaces the file: the
// same few letters whatever the file's own name, so that any name the
// system takes can be saved, and named after the program as an unsaved
// part, so that one a crash leaves behind is not taken for a user's file.
QString CopyName() {
  constexpr char16_t kLetters[] = u"0123456789abcdefghijklmnopqrstuvwxyz";
  QString name = QStringLiteral("vamcalc-unsaved-");
  for (int letter = 0; letter < 8; ++letter) {
    name += QChar(kLetters[QRandomGenerator::global()->bounded(36)]);
  }
  return name + QStringLiteral(".part");
}

// A file in the folder of `path` under a name no file has yet, made new
// (so with the permissions a new file gets) and open to write and read, or
// closed with the error set when it could not be made.
void MakeCopyBeside(const QString& path, QFile& copy) {
  const QDir folder = QFileInfo(path).absoluteDir();
  for (int attempt = 0; attempt < 100; ++attempt) {
    copy.setFileName(folder.filePath(CopyName()));
    if (copy.open(QIODevice::ReadWrite | QIODevice::NewOnly) ||
        !copy.exists()) {
      return;
    }
  }
}

// Gives `copy` what the file `path` it replaces has besides its bytes: who
// may read and write it and, on Unix, its owner and group where the system
// allows, so that the superuser's save leaves a user's file theirs.
std::error_code TakeOver(const QString& path, QFile& copy) {
#ifdef Q_OS_UNIX
  struct stat old {};
  if (stat(QFile::encodeName(path).constData(), &old) != 0) {
    return LastError();
  }
  // Only the superuser gives a file away; a member of the file's group may
  // still give it that group. Refused, the copy stays the saver's.
  if (fchown(copy.handle(), old.st_uid, old.st_gid) != 0 &&
      (errno != EPERM ||
       (fchown(copy.handle(), uid_t(-1), old.st_gid) != 0 && errno != EPERM))) {
    return LastError();
  }
  // After the owner, whose change clears the set-user and set-group bits.
  if (fchmod(copy.handle(), old.st_mode & 07777) != 0) {
    return LastError();
  }
#else
  copy.setPermissions(QFileInfo(path).permissions());
#endif
  return {};
}

// Has the system put what was written to `file` on the disk itself, past
// its caches, so that a crash or a power cut after the save cannot leave
// the file empty.
std::error_code ToDisk(QFile& file) {
#ifdef Q_OS_WIN
  if (!FlushFileBuffers(
          reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())))) {
    return LastError();
  }
#else
  if (fsync(file.handle()) != 0) {
    return LastError();
  }
#endif
  return {};
}

// Puts the file `copy` in the place of `path` in one step, and that step on
// the disk: on Unix a rename and then a sync of the folder that holds the
// new entry; on Windows a move that returns once it is on the disk.
std::error_code Replace(const QString& copy, const QString& path) {
#ifdef Q_OS_WIN
  if (!MoveFileExW(
          reinterpret_cast<const wchar_t*>(
              QDir::toNativeSeparators(copy).utf16()),
          reinterpret_cast<const wchar_t*>(
              QDir::toNativeSeparators(path).utf16()),
          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastError();
  }
#else
  if (std::rename(QFile::encodeName(copy).constData(),
                  QFile::encodeName(path).constData()) != 0) {
    return LastError();
  }
  // The file is replaced by now, so a folder that cannot be synced (some
  // file systems refuse) does not make it a save that did not happen.
  const int folder =
      open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
#endif
  return {};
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

// Writes `bytes` into a copy beside `path`, has it on the disk, reads every
// byte of it back and only then puts it in the place of `path` in one step,
// so that `path` holds either what it held or all of `bytes`, after a crash
// too. The copy is removed on any failure.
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
  // The system's words for `error` where a system call failed, else the
  // copy's own.
  const auto failed = [&copy](const QString& step,
                              std::error_code error = {}) {
    Failure failure{
        step,
        error ? QString::fromLocal8Bit(error.message())
        : copy.error() != QFileDevice::NoError ? copy.errorString()
                                                : QString(),
        error.category() == std::generic_category() ? error.value() : 0};
    copy.close();
    copy.remove();
    return failure;
  };
  if (!copy.isOpen()) {
    return Failure{QStringLiteral("پروندهٔ تازه ساخته نشد"), copy.errorString(),
                   0};
  }
  if (target.exists()) {
    if (const std::error_code error = TakeOver(path, copy)) {
      return failed(
          QStringLiteral("دارنده و دسترسی‌های پروندهٔ پیشین به پروندهٔ تازه "
                         "داده نشد"),
          error);
    }
  }
  // A write that stops part way sets no error on the device, so only the
  // count tells; the C library's error number still says why, for a file
  // beyond the size the system allows.
  errno = 0;
  const bool written = copy.write(bytes) == bytes.size() && copy.flush();
  const std::error_code writeError(errno, std::generic_category());
  if (!written || copy.size() != bytes.size()) {
    return failed(QStringLiteral("نوشتن آن نیمه‌کاره ماند"), writeError);
  }
  if (const std::error_code error = ToDisk(copy)) {
    return failed(QStringLiteral("رساندن آن به دیسک ممکن نشد"), error);
  }
  if (!HoldsExactly(copy, bytes)) {
    return failed(QStringLiteral("آنچه نوشته شد همان نبود که خوانده شد"));
  }
  copy.close();
  if (const std::error_code error = Replace(copy.fileName(), path)) {
    return failed(replacing, error);
  }
  return std::nullopt;
}

// Why `size` bytes could not be saved at `path`, which names `file` (the
// file a link leads to, else `path` itself), in Persian: the causes a user
// can mend, named in words of their own and looked for once the unfinished
// copy is gone; else the step that failed, with the system's words as a
// detail.
QString Cause(const QString& path, const QString& file, qint64 size,
              const Failure& failure) {
  const QFileInfo target(file);
  const QString folder = target.absolutePath();
  const QStorageInfo disk(folder);
  if (disk.isValid() && disk.isReadOnly()) {
    return QStringLiteral("دیسک آن فقط‌خواندنی است");
  }
  if (target.exists() && !target.isWritable()) {
    return QStringLiteral("پروندهٔ موجود فقط‌خواندنی است");
  }
  if (!QFileInfo(folder).isWritable()) {
    // A link's file may lie in a folder other than the one the user chose.
    if (file != path) {
      return QStringLiteral(
                 "پیوند به پرونده‌ای در پوشهٔ «%1» می‌رسد که اجازهٔ نوشتن در "
                 "آن نیست")
          .arg(IsolatedPath(folder));
    }
    return QStringLiteral("اجازهٔ نوشتن در پوشهٔ آن نیست");
  }
  if (failure.number == ENOSPC ||
      (disk.isValid() && disk.bytesAvailable() < size)) {
    return QStringLiteral("دیسک جای خالی کافی ندارد");
  }
  if (failure.number == EFBIG) {
    return QStringLiteral(
        "پرونده از اندازه‌ای که سیستم اجازه می‌دهد بزرگ‌تر است");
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
  const QString file = LinkedFile(path);
  if (const std::optional<Failure> failure = TryToSave(file, bytes)) {
    return NotSaved(path, Cause(path, file, bytes.size(), *failure));
  }
  return QString();
}

namespace {

// The file picked in `dialog`, shown right to left; empty when cancelled.
QString Asked(QFileDialog& dialog) {
  // A dialog is a window of its own, which takes the application's
  // direction rather than its parent's.
  dialog.setLayoutDirection(Qt::RightToLeft);
  if (dialog.exec() != QDialog::Accepted) {
    return QString();
  }
  return dialog.selectedFiles().value(0);
}

}  // namespace

QString AskSavePath(QWidget* parent, const QString& title, const QString& name,
                    const QString& filter) {
  QFileDialog dialog(parent, title, QDir::home().filePath(name), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  return Asked(dialog);
}

QString AskOpenPath(QWidget* parent, const QString& title,
                    const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Asked(dialog);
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
