/*
 * Checks how the form's boxes answer the keyboard: which characters get in, and that editing and
 * clipboard keys still work. Each test builds its own form, sends keys to one box and compares the
 * box's text.
 */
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
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters between digits")
        << Field::Amount << u"1a2B3"_s << u"123"_s;
    // The minus, space, point and comma are dropped one by one and the digits around them stay, so
    // 1, 2 and 5 join up.
    QTest::newRow("separator, sign, space")
        << Field::Count << u"-1 2.5,"_s << u"125"_s;
    QTest::newRow("Persian digits") << Field::Rate << u"۱۲۳۰"_s << u"1230"_s;
    QTest::newRow("Arabic-Indic digits")
        << Field::Amount << u"٤٥٦٩"_s << u"4569"_s;
    QTest::newRow("Persian letters and ZWNJ")
        << Field::Count << u"ی\u200Cک7"_s << u"7"_s;
    QTest::newRow("read-only interest")
        << Field::Interest << u"12"_s << QString();
  }

  // Only digits can be typed into the input boxes; a Persian or
  // Arabic-Indic digit is entered as its ASCII digit.
  void typed() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture f;
    f.Type(field, typed);
    QCOMPARE(f.Box(field)->text(), shown);
  }

  // Keys that type nothing still edit, move and reach the clipboard.
  void editingKeysPass() {
    FormFixture f;
    QLineEdit* box = f.Box(Field::Amount);
    f.Type(Field::Amount, u"123"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), u"12"_s);
    // Puts the cursor between 1 and 2, so the 5 typed next gives 152; Home and Delete then take
    // the 1 away.
    QTest::keyClick(box, Qt::Key_Left);
    f.Type(Field::Amount, u"5"_s);
    QCOMPARE(box->text(), u"152"_s);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), u"52"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"52"_s);
    // Copying leaves the whole text selected, so the 9 replaces 52 instead of joining it.
    f.Type(Field::Amount, u"9"_s);
    QCOMPARE(box->text(), u"9"_s);
  }
};

WINDOW_TEST_MAIN(KeysTest)

#include "keys_test.moc"
