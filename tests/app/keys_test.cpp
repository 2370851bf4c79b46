#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "window_test_main.h"
#include "form_fixture.h"

using namespace Qt::Literals::StringLiterals;

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void typed_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters between digits") << 1 << u"1a2B3"_s << u"123"_s;
    QTest::newRow("separator, sign, space") << 2 << u"-1 2.5,"_s << u"125"_s;
    QTest::newRow("Persian digits") << 3 << u"۱۲۳۰"_s << u"1230"_s;
    QTest::newRow("Arabic-Indic digits") << 1 << u"٤٥٦٩"_s << u"4569"_s;
    QTest::newRow("Persian letters and ZWNJ") << 2 << u"ی\u200Cک7"_s << u"7"_s;
    QTest::newRow("read-only Edit4") << 4 << u"12"_s << QString();
  }

  // Only digits can be typed into the input boxes; a Persian or
  // Arabic-Indic digit is entered as its ASCII digit.
  void typed() {
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture f;
    f.Type(n, typed);
    QCOMPARE(f.Box(n)->text(), shown);
  }

  // Keys that type nothing still edit, move and reach the clipboard.
  void editingKeysPass() {
    FormFixture f;
    QLineEdit* box = f.Box(1);
    f.Type(1, u"123"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), u"12"_s);
    QTest::keyClick(box, Qt::Key_Left);
    f.Type(1, u"5"_s);
    QCOMPARE(box->text(), u"152"_s);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), u"52"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"52"_s);
    f.Type(1, u"9"_s);
    QCOMPARE(box->text(), u"9"_s);
  }
};

WINDOW_TEST_MAIN(KeysTest)

#include "keys_test.moc"
