/*
 * Exports a repayment schedule as tab text, CSV and PDF, and checks the bytes that reach the
 * clipboard or disk. Cases with a window build it from three typed figures and a RecordingReports,
 * trigger one export, then read the result back and look at the recorded errors. The two failure
 * cases first put an old file in place and require it to survive unchanged with no stray file
 * beside it. Each case that touches the disk has its own temporary directory, so the cases can run
 * in any order.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/details_window.h"
#include "app/saved_file.h"
#include "form_fixture.h"
#include "window_test_main.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the content checks below.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here returns from this helper only; the calling test carries on, though it is
// already marked as failed.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Qt Test finds the private slots through the meta-object, so Q_OBJECT and the moc include at the
// end of the file are both needed.
class ScheduleExportTest : public QObject {
  Q_OBJECT

 private slots:
  // The copy button puts the whole table on the clipboard, plain figures.
  void tabTextOnTheClipboard() {
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000", u"2", u"0"}, u'.', reports);
    window.findChild<QPushButton*>(u"CopySchedule"_s)->click();
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].startsWith(u"1\t"_s));
    // At zero interest 1000000 over 2 instalments is 500000 each, leaving 500000 after the first.
    // The second column is not compared.
    QVERIFY(lines[1].endsWith(u"\t500000\t0\t500000\t500000"_s));
    QCOMPARE(lines[3], u"جمع\t\t1000000\t0\t1000000\t"_s);
  }

  void csvSaved() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000", u"2", u"0"}, u'.', reports);
    const QString path = dir.filePath(u"اقساط.csv"_s);
    QVERIFY(window.SaveCsv(path));
    // The file must open with the UTF-8 byte order mark.
    QVERIFY(Read(path).startsWith("\xEF\xBB\xBF"));
    QVERIFY(Read(path).endsWith(u"جمع,,1000000,0,1000000,\r\n"_s.toUtf8()));
    QVERIFY(reports.errors.isEmpty());
  }

  // No permission to write in the directory: the old file stays as it was,
  // nothing else appears, and the user is told in Persian.
  void readOnlyDirectoryLeavesTheFile() {
#ifndef Q_OS_UNIX
    QSKIP("Windows has no read-only directories; see unfinishedWrite");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"schedule.csv"_s);
    Write(path, "old contents\n");
    // Without the write bit no entry can be created, renamed or removed here; the execute bit
    // still lets the old file be reached.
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
    // The result is kept and checked only after the directory is restored, because a failing
    // QVERIFY returns at once and would leave it locked against cleanup.
    const bool saved = window.SaveCsv(path);
    if (immutable) {
      // The immutable flag goes first, since it also blocks the permission change that follows.
      QProcess::execute(u"chattr"_s, {u"-i"_s, dir.path()});
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                          QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(Read(path), QByteArray("old contents\n"));
    // Hidden files are listed too, so a leftover temporary file would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"schedule.csv"_s});
    QCOMPARE(reports.errors.size(), 1);
    QVERIFY(reports.errors.front().contains(u"ذخیره نشد"_s));
#endif
  }

  // A write that stops part way (a full disk) puts nothing in place.
  void unfinishedWrite() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"schedule.csv"_s);
    Write(path, "old contents\n");
    // SaveWhole returns the error text, empty on success. The callback's false has to discard the
    // bytes already written.
    const QString failure = vamcalc::SaveWhole(path, [](QIODevice& file) {
      file.write("half a sched");
      return false;
    });
    QVERIFY(failure.contains(u"ذخیره نشد"_s));
    QCOMPARE(Read(path), QByteArray("old contents\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"schedule.csv"_s});
    QVERIFY(vamcalc::SaveWhole(path, [](QIODevice& file) {
              return file.write("new\n") == 4;
            }).isEmpty());
    QCOMPARE(Read(path), QByteArray("new\n"));
  }

  // A PDF with the program's font inside it, one A4 page for a year's
  // schedule and many for a long one.
  void pdf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordingReports reports;
    vamcalc::DetailsWindow year({u"1000000", u"12", u"18"}, u'.', reports);
    const QString path = dir.filePath(u"year.pdf"_s);
    QVERIFY(year.SavePdf(path));
    const QByteArray bytes = Read(path);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(bytes.contains("/FontFile2") || bytes.contains("/FontFile"));
    QVERIFY(bytes.contains("Vazirmatn"));
    QVERIFY2(bytes.size() > 10000, qPrintable(QString::number(bytes.size())));
    // The line ending after the name keeps the /Pages tree node out of the count.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    // A4 in points.
    QVERIFY(bytes.contains("/MediaBox [0 0 595.000000 842.000000]"));

    vamcalc::DetailsWindow century({u"1000000", u"1200", u"18"}, u'.', reports);
    const QString longPath = dir.filePath(u"century.pdf"_s);
    QVERIFY(century.SavePdf(longPath));
    const QByteArray many = Read(longPath);
    // 1200 rows on more than 20 pages means under 60 rows a page on average.
    QVERIFY(many.count("/Type /Page\n") + many.count("/Type /Page\r") > 20);
    QVERIFY(reports.errors.isEmpty());
  }
};

WINDOW_TEST_MAIN(ScheduleExportTest)
#include "schedule_export_test.moc"
