#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <optional>
#include <utility>

#include "app/details/details_window.h"
#include "app/shared/qt_text.h"
#include "app/shared/saved_file.h"
#include "form_fixture.h"
#include "present/loan_details.h"
#include "window_test_main.h"

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#endif
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/sysmacros.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The ways a save can fail for real.
enum class Trap {
  MissingFolder,
  ShortWrite,
  Device,
  LinkToDevice,
  Pipe,
  FullDisk,
  ReadOnlyDisk
};

// An earlier schedule, some 18 KB, as one a user keeps.
QByteArray OldPdf() {
  return QByteArray("%PDF-1.4 an earlier schedule\n").repeated(600);
}

// What is at `path`: a regular file's bytes, else what kind of thing it is
// (on Unix its type and device number, links followed), or nothing.
QByteArray Snapshot(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile()) {
    return "file " + Read(path);
  }
#ifdef Q_OS_UNIX
  struct stat status {};
  if (stat(QFile::encodeName(path).constData(), &status) == 0) {
    return "special " + QByteArray::number(status.st_mode) + ' ' +
           QByteArray::number(quint64(status.st_rdev));
  }
#endif
  return info.exists() ? "other" : "nothing";
}

// Everything in the folder of `path`.
QStringList Entries(const QString& path) {
  return QDir(QFileInfo(path).absolutePath())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                 QDir::NoDotAndDotDot);
}

// The Latin letters of `message` outside the path it names.
QString LatinBesidesPath(QString message, const QString& path) {
  message.remove(QDir::toNativeSeparators(path));
  QString latin;
  for (const QChar letter : message) {
    if (letter.unicode() < 128 && letter.isLetter()) {
      latin += letter;
    }
  }
  return latin;
}

// A path where saving fails for real, holding what a user might have
// there. Undoes what it did to the system when it goes.
class FailingPlace {
 public:
  explicit FailingPlace(Trap trap);
  ~FailingPlace();
  FailingPlace(const FailingPlace&) = delete;
  FailingPlace& operator=(const FailingPlace&) = delete;

  // Saves `window`'s schedule as a PDF at `path`, under the trap.
  bool Save(vamcalc::DetailsWindow& window) const;

  QString path;
  bool ready = false;
  QString skip;  // why the trap cannot be set on this machine

 private:
  void MakeDevice(const QString& at);

  Trap trap_;
  QTemporaryDir dir_;
  QString mounted_;
};

FailingPlace::FailingPlace(Trap trap) : trap_(trap) {
  if (!dir_.isValid()) {
    return;
  }
  path = dir_.filePath(u"old.pdf"_s);
  switch (trap) {
    case Trap::MissingFolder:
      path = dir_.filePath(u"no such folder/old.pdf"_s);
      ready = true;
      return;
    case Trap::ShortWrite:
      Write(path, OldPdf());
      ready = Read(path) == OldPdf();
      return;
    case Trap::Device:
      MakeDevice(path);
      return;
    case Trap::LinkToDevice:
      MakeDevice(dir_.filePath(u"device"_s));
      ready = ready && QFile::link(dir_.filePath(u"device"_s), path);
      return;
    case Trap::Pipe:
#ifdef Q_OS_UNIX
      ready = mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
#endif
      return;
    case Trap::FullDisk:
    case Trap::ReadOnlyDisk: {
#ifdef Q_OS_LINUX
      const QString disk = dir_.filePath(u"disk"_s);
      const QByteArray where = QFile::encodeName(disk);
      if (!QDir().mkdir(disk)) {
        return;
      }
      if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) {
        skip = u"a small disk cannot be mounted here: "_s +
               QString::fromLocal8Bit(std::strerror(errno));
        return;
      }
      mounted_ = disk;
      path = disk + u"/old.pdf"_s;
      Write(path, OldPdf());
      ready = Read(path) == OldPdf() &&
              (trap == Trap::FullDisk ||
               mount(nullptr, where.constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY, nullptr) == 0);
#endif
      return;
    }
  }
}

// A character device numbered as /dev/full, which only the superuser may
// make.
void FailingPlace::MakeDevice(const QString& at) {
#ifdef Q_OS_UNIX
  if (mknod(QFile::encodeName(at).constData(), S_IFCHR | 0666,
            makedev(1, 7)) != 0) {
    skip = u"a device file cannot be made here: "_s +
           QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  ready = true;
#else
  Q_UNUSED(at);
#endif
}

FailingPlace::~FailingPlace() {
#ifdef Q_OS_LINUX
  if (!mounted_.isEmpty()) {
    umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
  }
#endif
}

bool FailingPlace::Save(vamcalc::DetailsWindow& window) const {
#ifdef Q_OS_UNIX
  if (trap_ == Trap::ShortWrite) {
    // Past the limit the kernel writes part of a block and fails the next
    // write, as a filling disk does. The signal it also sends is left as
    // the program's start-up set it for this process.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = 40000;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool saved = ExportsOf(window).Save(u"pdf", path);
    setrlimit(RLIMIT_FSIZE, &before);
    return saved;
  }
#endif
  return ExportsOf(window).Save(u"pdf", path);
}

#ifdef Q_OS_UNIX
// How a save in a process of its own ended.
struct ChildSave {
  bool ended = false;  // it exited by itself, not by a signal
  int status = -1;
  QString line;        // what SaveWhole gave back
  QString problem;     // what the process wrote on standard error
};

// Saves `bytes` at `path` in a process of its own, started as the program
// starts, after `setUp` has run in it (between fork and exec: system calls
// only); where `wrapper` names a program, under that program.
ChildSave SaveInChild(const QString& path, const QByteArray& bytes,
                      const std::function<void()>& setUp = {},
                      QStringList wrapper = {}) {
  QProcess process;
  if (!wrapper.isEmpty()) {
    // In a sanitized build LeakSanitizer stops a program that a tracer
    // follows; leaks are looked for in every run without one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options + (options.isEmpty() ? "" : ":") +
                           QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
  }
  wrapper << QStringLiteral(VAMCALC_SAVE_STDIN) << path;
  process.setProgram(wrapper.takeFirst());
  process.setArguments(wrapper);
  if (setUp) {
    process.setChildProcessModifier(setUp);
  }
  process.start();
  ChildSave save;
  if (!process.waitForStarted()) {
    save.problem = process.errorString();
    return save;
  }
  process.write(bytes);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
  }
  save.ended = process.exitStatus() == QProcess::NormalExit;
  save.status = process.exitCode();
  save.line = QString::fromUtf8(process.readAllStandardOutput());
  save.problem = QString::fromLocal8Bit(process.readAllStandardError());
  return save;
}

// A user and group other than the superuser's, as a process started by
// AsUser takes them.
struct OtherUser {
  uid_t user = 0;
  gid_t group = 0;
  gid_t alsoIn = 0;  // a further group it belongs to, or 0
};

// The system's "nobody", or nothing where it has none.
std::optional<OtherUser> Nobody() {
  const passwd* entry = getpwnam("nobody");
  if (entry == nullptr) {
    return std::nullopt;
  }
  return OtherUser{entry->pw_uid, entry->pw_gid, 0};
}

// A set-up for SaveInChild that makes the process `who`, when run by the
// superuser (another user is already bound by permissions).
std::function<void()> AsUser(OtherUser who) {
  return [who] {
    if (geteuid() != 0) {
      return;
    }
    const gid_t groups[] = {who.alsoIn};
    if (setgroups(who.alsoIn != 0 ? 1 : 0, groups) != 0 ||
        setgid(who.group) != 0 || setuid(who.user) != 0) {
      _exit(125);
    }
  };
}

// Sets who may read, write and search `path` as chmod does.
bool SetMode(const QString& path, mode_t mode) {
  return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A name `bytes` long in UTF-8, mostly Persian letters, ending in ".csv".
QString NameOfBytes(int bytes) {
  const QString persian = u"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"_s;
  QString name = (bytes - 4) % 2 == 1 ? u"1"_s : QString();
  for (int letter = 0; letter < (bytes - 4) / 2; ++letter) {
    name += persian[letter % persian.size()];
  }
  return name + u".csv"_s;
}
#endif

}  // namespace

Q_DECLARE_METATYPE(Trap)
Q_DECLARE_METATYPE(vamcalc::LoanMethod)

class ScheduleExportTest : public QObject {
  Q_OBJECT

 private slots:
  // The copy button puts the whole table on the clipboard, plain figures.
  void tabTextOnTheClipboard() {
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000", u"2", u"0"}, u'.', reports);
    window.findChild<QPushButton*>(u"CopyTable"_s)->click();
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].startsWith(u"1\t"_s));
    QVERIFY(lines[1].endsWith(u"\t500000\t0\t500000\t500000"_s));
    QCOMPARE(lines[3], u"جمع\t\t1000000\t0\t1000000\t"_s);
  }

  // The status line says so right to left whatever its first letter, the
  // path in it left to right as typed.
  void csvSaved() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000", u"2", u"0"}, u'.', reports);
    const QString path = dir.filePath(u"اقساط.csv"_s);
    QVERIFY(ExportsOf(window).Save(u"csv", path));
    QVERIFY(Read(path).startsWith("\xEF\xBB\xBF"));
    QVERIFY(Read(path).endsWith(u"جمع,,1000000,0,1000000,\r\n"_s.toUtf8()));
    QVERIFY(reports.errors.isEmpty());
    const QString line = window.findChild<QLabel*>(u"SaveStatus"_s)->text();
    QVERIFY(line.isRightToLeft());
    QVERIFY2(line.contains(u'\u2068' + QDir::toNativeSeparators(path) +
                           u'\u2069'),
             qPrintable(line));
  }

  // No permission to write in the directory: the old file stays as it was,
  // nothing else appears, and the user is told in Persian.
  void readOnlyDirectoryLeavesTheFile() {
#ifndef Q_OS_UNIX
    QSKIP("Windows has no read-only directories; see "
          "failedSaveLeavesWhatWasThere");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"schedule.csv"_s);
    Write(path, "old contents\n");
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes anywhere a permission bit allows nothing; an
    // immutable directory stops it too.
    bool immutable = false;
    if (geteuid() == 0) {
      immutable = QProcess::execute(u"chattr"_s, {u"+i"_s, dir.path()}) == 0;
      if (!immutable) {
        QSKIP("running as root where directories cannot be made immutable");
      }
    }
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000", u"12", u"18"}, u'.', reports);
    const bool saved = ExportsOf(window).Save(u"csv", path);
    if (immutable) {
      QProcess::execute(u"chattr"_s, {u"-i"_s, dir.path()});
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                          QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(Read(path), QByteArray("old contents\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"schedule.csv"_s});
    QCOMPARE(reports.errors.size(), 1);
    QVERIFY(reports.errors.front().contains(u"ذخیره نشد"_s));
    QVERIFY2(LatinBesidesPath(reports.errors.front(), path).isEmpty(),
             qPrintable(reports.errors.front()));
#endif
  }

  // Each real failure leaves what was at the path as it was, leaves no copy
  // behind, and says why in Persian, right to left.
  void failedSaveLeavesWhatWasThere_data() {
    QTest::addColumn<Trap>("trap");
    QTest::addColumn<QString>("cause");
    const QString special =
        u"این نام از آنِ دستگاه، لوله یا سوکتی است، نه پرونده‌ای معمولی"_s;
    QTest::newRow("folder that does not exist")
        << Trap::MissingFolder << u"پوشه‌ای که باید در آن باشد وجود ندارد"_s;
#ifdef Q_OS_UNIX
    QTest::newRow("short write, file size limit")
        << Trap::ShortWrite
        << u"پرونده از اندازه‌ای که سیستم اجازه می‌دهد بزرگ‌تر است"_s;
    QTest::newRow("character device") << Trap::Device << special;
    QTest::newRow("link to a character device")
        << Trap::LinkToDevice << special;
    QTest::newRow("named pipe") << Trap::Pipe << special;
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("full disk")
        << Trap::FullDisk << u"دیسک جای خالی کافی ندارد"_s;
    QTest::newRow("read-only disk")
        << Trap::ReadOnlyDisk << u"دیسک آن فقط‌خواندنی است"_s;
#endif
  }

  void failedSaveLeavesWhatWasThere() {
    QFETCH(Trap, trap);
    QFETCH(QString, cause);
    FailingPlace place(trap);
    if (!place.skip.isEmpty()) {
      QSKIP(qPrintable(place.skip));
    }
    QVERIFY2(place.ready, "the failing place could not be made");
    const QByteArray before = Snapshot(place.path);
    const QStringList entries = Entries(place.path);
    RecordingReports reports;
    // The largest schedule the window makes: a PDF of some hundred pages.
    vamcalc::DetailsWindow window({u"1000000000000000", u"1200", u"99.9999"},
                                  u'.', reports);
    window.findChild<QComboBox*>(u"ScheduleMethod"_s)->setCurrentIndex(2);
    QVERIFY(!place.Save(window));
    QCOMPARE(Snapshot(place.path), before);
    QCOMPARE(Entries(place.path), entries);
    QCOMPARE(reports.errors.size(), 1);
    const QString& message = reports.errors.front();
    QVERIFY2(message.contains(u"ذخیره نشد"_s), qPrintable(message));
    QVERIFY2(message.endsWith(u": "_s + cause + u'.'), qPrintable(message));
    QVERIFY2(LatinBesidesPath(message, place.path).isEmpty(),
             qPrintable(message));
    QVERIFY(message.startsWith(QChar(u'\u200F')));
    QCOMPARE(window.findChild<QLabel*>(u"SaveStatus"_s)->text(), message);
  }

  // The same save succeeds where the file can be written, and replaces the
  // old file whole.
  void saveReplacesTheOldFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"schedule.csv"_s);
    Write(path, "old contents\n");
    QVERIFY(vamcalc::SaveWhole(path, "new\n").isEmpty());
    QCOMPARE(Read(path), QByteArray("new\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"schedule.csv"_s});
  }

#ifdef Q_OS_UNIX
  // Saving through a link replaces the file it leads to and keeps the link,
  // as the user meant that file.
  void saveThroughLinkReplacesItsFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"kept.csv"_s);
    const QString link = dir.filePath(u"schedule.csv"_s);
    Write(file, "old contents\n");
    QVERIFY(QFile::link(file, link));
    QVERIFY(vamcalc::SaveWhole(link, "new\n").isEmpty());
    QCOMPARE(Read(file), QByteArray("new\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden |
                                        QDir::System),
             QStringList({u"kept.csv"_s, u"schedule.csv"_s}));
  }

  // A program started under a file size limit, the system's signal for a
  // write past it at its default, sets that signal aside at its start: the
  // save fails with its reason, the program lives on, and the old file
  // stays byte for byte with no copy left beside it.
  void sizeLimitFailsTheSaveNotTheProgram() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"old.pdf"_s);
    Write(path, OldPdf());
    const QByteArray longer =
        QByteArray("%PDF-1.4 a longer schedule\n").repeated(4000);
    const ChildSave save = SaveInChild(path, longer, [] {
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{40000, 40000};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    QVERIFY2(save.ended, "the size limit's signal ended the program");
    QCOMPARE(save.status, 1);
    QVERIFY2(save.line.endsWith(
                 u": پرونده از اندازه‌ای که سیستم اجازه می‌دهد بزرگ‌تر است."_s),
             qPrintable(save.line + save.problem));
    QCOMPARE(Read(path), OldPdf());
    QCOMPARE(Entries(path), QStringList{u"old.pdf"_s});
  }

  void longestNamesSaved_data() {
    QTest::addColumn<int>("bytes");
    QTest::newRow("250 bytes, 123 Persian letters") << 250;
    QTest::newRow("255 bytes, the longest a file system here takes") << 255;
  }

  // Any name the system takes can be saved, over a file of that name too,
  // though the copy written first lies beside it.
  void longestNamesSaved() {
    QFETCH(int, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = NameOfBytes(bytes);
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    const QString path = dir.filePath(name);
    Write(path, "old contents\n");
    QCOMPARE(Read(path), QByteArray("old contents\n"));
    const QString failure = vamcalc::SaveWhole(path, "new\n");
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(Read(path), QByteArray("new\n"));
    QCOMPARE(Entries(path), QStringList{name});
  }

  void replacedFileKeepsOwnerAndMode_data() {
    QTest::addColumn<bool>("superuser");
    QTest::addColumn<uint>("mode");
    QTest::newRow("superuser over another user's file") << true << 0640u;
    QTest::newRow("member of the file's group over another user's file")
        << false << 0664u;
  }

  // The file a save replaces keeps its owner and group where the system
  // allows it, and its mode: the superuser gives it back whole; another
  // user, who may not give a file away, still gives it the group it had.
  void replacedFileKeepsOwnerAndMode() {
    QFETCH(bool, superuser);
    QFETCH(uint, mode);
    if (geteuid() != 0) {
      QSKIP("only the superuser can give the old file to another user");
    }
    const std::optional<OtherUser> nobody = Nobody();
    if (!nobody) {
      QSKIP("this system has no user \"nobody\" to save as");
    }
    // An owner and a group no one here has, as a file from elsewhere has.
    const uid_t owner = 4242;
    const gid_t group = 4343;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(SetMode(dir.path(), 0777));
    const QString path = dir.filePath(u"schedule.csv"_s);
    const QByteArray where = QFile::encodeName(path);
    Write(path, "old contents\n");
    QCOMPARE(chown(where.constData(), owner, group), 0);
    QVERIFY(SetMode(path, mode));
    const QByteArray bytes = "new\n";
    const ChildSave save = SaveInChild(
        path, bytes,
        superuser ? std::function<void()>()
                  : AsUser({nobody->user, nobody->group, group}));
    QVERIFY2(save.ended && save.status == 0,
             qPrintable(save.line + save.problem));
    struct stat after {};
    QCOMPARE(stat(where.constData(), &after), 0);
    QCOMPARE(after.st_uid, superuser ? owner : nobody->user);
    QCOMPARE(after.st_gid, group);
    QCOMPARE(uint(after.st_mode & 07777), mode);
    QCOMPARE(Read(path), bytes);
    QCOMPARE(Entries(path), QStringList{u"schedule.csv"_s});
  }

  // A link whose file lies in a folder the user may not write: the reason
  // names that folder, since it is not the one the user chose.
  void linkIntoFolderNotWritable() {
    const std::optional<OtherUser> nobody = Nobody();
    if (geteuid() == 0 && !nobody) {
      QSKIP("this system has no user \"nobody\" to save as");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(SetMode(dir.path(), 0755));
    const QString mine = dir.filePath(u"mine"_s);
    const QString theirs = dir.filePath(u"theirs"_s);
    QVERIFY(QDir().mkdir(mine) && SetMode(mine, 0777));
    QVERIFY(QDir().mkdir(theirs));
    const QString file = theirs + u"/kept.csv"_s;
    const QString link = mine + u"/schedule.csv"_s;
    Write(file, "old contents\n");
    QVERIFY(SetMode(file, 0666));
    QVERIFY(QFile::link(file, link));
    QVERIFY(SetMode(theirs, 0555));
    const ChildSave save =
        SaveInChild(link, "new\n", nobody ? AsUser(*nobody) : nullptr);
    SetMode(theirs, 0755);
    QVERIFY2(save.ended, qPrintable(save.problem));
    QCOMPARE(save.status, 1);
    QVERIFY2(save.line.endsWith(u": پیوند به پرونده‌ای در پوشهٔ «"_s +
                                vamcalc::IsolatedPath(theirs) +
                                u"» می‌رسد که اجازهٔ نوشتن در آن نیست."_s),
             qPrintable(save.line + save.problem));
    QCOMPARE(Read(file), QByteArray("old contents\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(Entries(file), QStringList{u"kept.csv"_s});
    QCOMPARE(Entries(link), QStringList{u"schedule.csv"_s});
  }

  // The copy is on the disk before it replaces the file, and the folder
  // holding the replacement is on the disk before the save says it is
  // saved, so that a crash after it leaves the new file, not an empty one:
  // seen in the system calls the save makes.
  void savedFileIsOnTheDisk() {
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty()) {
      QSKIP("strace, which shows the system calls, is not installed");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"schedule.csv"_s);
    const QString log = dir.filePath(u"calls"_s);
    Write(path, "old contents\n");
    const ChildSave save = SaveInChild(
        path, "new\n", {},
        {strace, u"-f"_s, u"-qq"_s, u"-o"_s, log, u"-e"_s,
         u"trace=openat,fsync,fdatasync,rename,renameat,renameat2"_s});
    const QStringList calls =
        QString::fromUtf8(Read(log)).split(u'\n', Qt::SkipEmptyParts);
    if (!calls.join(u'\n').contains(u"openat("_s)) {
      QSKIP(qPrintable(u"strace cannot follow a program here: "_s +
                       save.problem));
    }
    QVERIFY2(save.ended && save.status == 0,
             qPrintable(save.line + save.problem));
    QCOMPARE(Read(path), QByteArray("new\n"));
    // The calls that make the copy and open its folder.
    const QString copy = u"(\"[^\"]*/vamcalc-unsaved-[0-9a-z]{8}\\.part\")"_s;
    const QRegularExpression made(u"openat\\(AT_FDCWD, "_s + copy +
                                  u", [^)]*O_CREAT[^)]*\\) = (\\d+)"_s);
    const QRegularExpression folderOpened(
        u"openat\\(AT_FDCWD, \""_s +
        QRegularExpression::escape(QFileInfo(path).absolutePath()) +
        u"\", [^)]*O_DIRECTORY[^)]*\\) = (\\d+)"_s);
    // The steps in the order they must come, each looked for after the one
    // before it: descriptors are used again once closed.
    qsizetype copyMade = -1, copySynced = -1, replaced = -1, folderSynced = -1;
    QString copyName, copyHandle, folderHandle;
    for (qsizetype at = 0; at < calls.size() && folderSynced < 0; ++at) {
      // strace lines up the results with spaces.
      const QString call = calls[at].simplified();
      if (copyMade < 0) {
        if (const auto match = made.match(call); match.hasMatch()) {
          copyMade = at;
          copyName = match.captured(1);
          copyHandle = match.captured(2);
        }
      } else if (replaced < 0) {
        if (call.contains(u"fsync("_s + copyHandle + u") = 0"_s)) {
          copySynced = at;
        } else if (call.contains(u"rename"_s) && call.contains(copyName) &&
                   call.endsWith(u" = 0"_s)) {
          replaced = at;
        }
      } else if (folderHandle.isEmpty()) {
        if (const auto match = folderOpened.match(call); match.hasMatch()) {
          folderHandle = match.captured(1);
        }
      } else if (call.contains(u"fsync("_s + folderHandle + u") = 0"_s)) {
        folderSynced = at;
      }
    }
    const QByteArray seen =
        calls.filter(QFileInfo(path).absolutePath()).join(u'\n').toLocal8Bit() +
        '\n' + calls.filter(u"fsync"_s).join(u'\n').toLocal8Bit();
    QVERIFY2(copyMade >= 0, seen.constData());
    QVERIFY2(copySynced > copyMade, seen.constData());
    QVERIFY2(replaced > copySynced, seen.constData());
    QVERIFY2(folderSynced > replaced, seen.constData());
  }
#endif

  void defaultFileName_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("typedRate");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("equal instalments")
        << 2 << u"23"_s << u"pdf"_s << u"اقساط-مساوی-1000000000-60-23.pdf"_s;
    QTest::newRow("own method, rate with a fraction")
        << 0 << u"23.50"_s << u"csv"_s
        << u"روش-همین-برنامه-1000000000-60-23.5.csv"_s;
    QTest::newRow("quick rule, four decimals")
        << 1 << u"99.9999"_s << u"pdf"_s
        << u"قاعدهٔ-سرانگشتی-بانک‌ها-1000000000-60-99.9999.pdf"_s;
    QTest::newRow("no interest")
        << 2 << u"0"_s << u"csv"_s << u"اقساط-مساوی-1000000000-60-0.csv"_s;
  }

  // The name offered names the method and the loan, and in the mirrored
  // dialog reads from the right: method, amount, count, rate, and the
  // suffix at the left end.
  void defaultFileName() {
    QFETCH(int, method);
    QFETCH(QString, typedRate);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    const auto details = std::get<vamcalc::LoanDetails>(vamcalc::LoanDetails::Read(
        {u"1000000000", u"60", vamcalc::ToU16(typedRate)}, u'.'));
    const QString offered = vamcalc::FromU16(
        details.FileName(static_cast<std::size_t>(method), vamcalc::ToU16(suffix)));
    QCOMPARE(offered, name);
    QTextLayout layout(offered, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Where each part of the name is drawn, from the first to the last.
    const qsizetype amount = offered.indexOf(u"-1000000000-"_s) + 1;
    const qsizetype rate = amount + 14;
    const qsizetype dot = offered.size() - suffix.size() - 1;
    const QList<std::pair<qsizetype, qsizetype>> parts{
        {0, amount - 1}, {amount, 10}, {amount + 11, 2}, {rate, dot - rate},
        {dot + 1, suffix.size()}};
    QList<QRectF> drawn;
    for (const auto& [from, length] : parts) {
      QRectF area;
      for (const QGlyphRun& run : layout.glyphRuns(int(from), int(length))) {
        area |= run.boundingRect();
      }
      drawn << area;
    }
    for (qsizetype i = 1; i < drawn.size(); ++i) {
      QVERIFY2(drawn[i].right() <= drawn[i - 1].left() + 0.5,
               qPrintable(u"part %1 is not left of part %2"_s.arg(i).arg(i - 1)));
    }
  }

  // A PDF with the program's font inside it, one A4 page for a year's
  // schedule and many for a long one.
  void pdf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordingReports reports;
    vamcalc::DetailsWindow year({u"1000000", u"12", u"18"}, u'.', reports);
    const QString path = dir.filePath(u"year.pdf"_s);
    QVERIFY(ExportsOf(year).Save(u"pdf", path));
    const QByteArray bytes = Read(path);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(bytes.contains("/FontFile2") || bytes.contains("/FontFile"));
    QVERIFY(bytes.contains("Vazirmatn"));
    QVERIFY2(bytes.size() > 10000, qPrintable(QString::number(bytes.size())));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    // A4 in points.
    QVERIFY(bytes.contains("/MediaBox [0 0 595.000000 842.000000]"));

    vamcalc::DetailsWindow century({u"1000000", u"1200", u"18"}, u'.', reports);
    const QString longPath = dir.filePath(u"century.pdf"_s);
    QVERIFY(ExportsOf(century).Save(u"pdf", longPath));
    const QByteArray many = Read(longPath);
    QVERIFY(many.count("/Type /Page\n") + many.count("/Type /Page\r") > 20);
    QVERIFY(reports.errors.isEmpty());
  }
};

WINDOW_TEST_MAIN(ScheduleExportTest)
#include "schedule_export_test.moc"
