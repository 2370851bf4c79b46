/*
 * Checks the window title, the error wording and the decimal separator from tables of rows, then
 * the message boxes really put up on the screen. A box blocks its caller, so each box test first
 * queues an inspection and then raises the box. The inspection runs inside the box's own event
 * loop, copies what is shown into a SeenBox and dismisses the box, after which the blocked call
 * returns and the test compares the copy. That order is binding: a box raised with no inspection
 * queued would wait for a user.
 */
#include "app/shared/reports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "form_fixture.h"
#include "text/errors.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What a message box showed while it was up.
struct SeenBox {
  // Stays false when no box came up. The other defaults, such as NoIcon and AutoText, differ from
  // what the tests expect, so an unfilled copy cannot pass for a real one.
  bool seen = false;
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool okIsDefault = false;
  bool okIsEscape = false;
  QRect place;
  Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
};

// Once the next modal message box is up, notes what it shows into `seen`
// and hands it to `dismiss`.
void InspectNextBox(SeenBox& seen, std::function<void(QMessageBox*)> dismiss) {
  // A zero timer fires when an event loop next turns, which is the loop of the box raised after
  // this call. `seen` is held by reference and must outlive the box, while `dismiss` is copied.
  QTimer::singleShot(0, [&seen, dismiss] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
    }
    // value(0) gives null for a box without buttons, and both flags then stay false.
    QAbstractButton* only = box->buttons().value(0);
    seen.okIsDefault = only != nullptr && box->defaultButton() == only;
    seen.okIsEscape = only != nullptr && box->escapeButton() == only;
    seen.place = box->frameGeometry();
    seen.direction = box->layoutDirection();
    // Comes last because the box may not outlive its dismissal.
    dismiss(box);
  });
}

// Throws on every user event, as a faulty handler would.
class Thrower : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      // The tags in the text show whether the report treats a message as markup or as plain
      // letters.
      throw vamcalc::ConversionError(u"<b>1.5</b>");
    }
    return QObject::event(event);
  }
};

}  // namespace

Q_DECLARE_METATYPE(std::function<void(QMessageBox*)>)

class ReportsTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << u"/usr/bin/vamcalc"_s << u"vamcalc"_s;
    QTest::newRow("extension, mixed case")
        << u"/opt/VamCalc.EXE"_s << u"Vamcalc"_s;
    // The dot in the folder a.b does not count: MyApp.tar.gz is cut at its own first dot to MyApp,
    // and the letters after the first are lowered, giving Myapp.
    QTest::newRow("up to the first dot")
        << u"/home/a.b/MyApp.tar.gz"_s << u"Myapp"_s;
    QTest::newRow("first letter kept") << u"/x/vAMCALC"_s << u"vamcalc"_s;
    QTest::newRow("dot first") << u"/x/.hidden"_s << QString();
    QTest::newRow("empty") << QString() << QString();
  }

  void applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(vamcalc::ApplicationTitle(path), title);
  }

  // The rows fix one rule: a period is added only when the last character's code is above that of
  // the dot, U+002E. So the slash, U+002F, gets one, while the minus, U+002D, and the apostrophe,
  // U+0027, do not.
  void errorReportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter")
        << u"Floating point overflow"_s << u"Floating point overflow."_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("dot") << u"Done."_s << u"Done."_s;
    QTest::newRow("minus, below the dot") << u"''-"_s << u"''-"_s;
    QTest::newRow("apostrophe, below the dot") << u"x''"_s << u"x''"_s;
    QTest::newRow("slash, above the dot") << u"a/"_s << u"a/."_s;
    QTest::newRow("Persian") << u"عدد"_s << u"عدد."_s;
  }

  void errorReportText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(vamcalc::ErrorReportText(message), text);
  }

  void decimalSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("C") << QLocale::c() << QChar(u'.');
    QTest::newRow("German") << QLocale(QLocale::German) << QChar(u',');
    QTest::newRow("Persian")
        << QLocale(QLocale::Persian, QLocale::Iran) << QChar(u'\u066B');
  }

  void decimalSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QChar, separator);
    QCOMPARE(QChar(vamcalc::DecimalSeparator(locale)), separator);
  }

  // An exception escaping an event handler reaches the application's last
  // catch, which shows the real error report: the program's title, the stop
  // icon, the message as plain text with its period, one default OK button.
  void escapedErrorShowsTheErrorReport() {
    SeenBox seen;
    InspectNextBox(seen,
                   [](QMessageBox* box) { box->buttons().front()->click(); });
    Thrower thrower;
    QEvent event(QEvent::User);
    // Returns only once the box is dismissed, and gives false because the handler never finished.
    QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, u"app_reports_test"_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, u"''<b>1.5</b>'' is not a valid integer value."_s);
    // With AutoText, Qt could take the tags for rich text and hide them.
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QVERIFY(seen.okIsDefault);
    QCOMPARE(seen.direction, Qt::LeftToRight);
  }

  // A message marked right to left, as a failed save's, is shown in a
  // mirrored box, whatever letter comes first in it.
  void rightToLeftErrorReport() {
    SeenBox seen;
    InspectNextBox(seen,
                   [](QMessageBox* box) { box->buttons().front()->click(); });
    // The text opens with the Latin letters PDF, so a direction guessed from the first letter
    // would be wrong. The isolate marks around the path keep its own order within the Persian
    // sentence.
    const QString message =
        vamcalc::kRightToLeftMessage +
        u"PDF در «\u2068C:\\old.pdf\u2069» ذخیره نشد."_s;
    vamcalc::MessageBoxes().ShowError(message);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.direction, Qt::RightToLeft);
  }

  void validationDialog_data() {
    QTest::addColumn<std::function<void(QMessageBox*)>>("dismiss");
    QTest::newRow("OK") << std::function<void(QMessageBox*)>(
        [](QMessageBox* box) { box->buttons().front()->click(); });
    QTest::newRow("Enter") << std::function<void(QMessageBox*)>(
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::newRow("Esc") << std::function<void(QMessageBox*)>(
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QTest::newRow("close box") << std::function<void(QMessageBox*)>(
        [](QMessageBox* box) { box->close(); });
  }

  // The real validation dialog, centred on the screen of the window, and
  // each way of dismissing it.
  void validationDialog() {
    QFETCH(std::function<void(QMessageBox*)>, dismiss);
    FormFixture f;
    SeenBox seen;
    InspectNextBox(seen, dismiss);
    const QString message = u"خطا : تعداد اقساط وارد شده صحیح نیست"_s;
    // Returning at all is part of the check, since a dismissal that failed would leave this call
    // blocked.
    vamcalc::MessageBoxes().ShowValidation(&f.form, message);
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, u"Error"_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QVERIFY(seen.okIsDefault);
    QVERIFY(seen.okIsEscape);
    const QPoint centre = f.form.screen()->availableGeometry().center();
    // QRect rounds a centre to whole pixels, as (0 + 399) / 2 gives 199, so the two centres may
    // differ by one pixel in total over both axes.
    QVERIFY((seen.place.center() - centre).manhattanLength() <= 1);
  }
};

WINDOW_TEST_MAIN(ReportsTest)

#include "reports_test.moc"
