#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "app/main_window/box_balloon.h"
#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The window's balloon when it is shown, else null.
const vamcalc::BoxBalloon* Balloon(const FormFixture& f) {
  const auto* balloon = f.form.findChild<vamcalc::BoxBalloon*>();
  return balloon != nullptr && balloon->isVisible() ? balloon : nullptr;
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void typed_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters between digits")
        << Field::Amount << u"1a2B3"_s << u"123"_s;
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
    QTest::keyClick(box, Qt::Key_Left);
    f.Type(Field::Amount, u"5"_s);
    QCOMPARE(box->text(), u"152"_s);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), u"52"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"52"_s);
    f.Type(Field::Amount, u"9"_s);
    QCOMPARE(box->text(), u"9"_s);
  }

  void droppedKeyExplained_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fractionHint");
    QTest::newRow("decimal point in the rate")
        << Field::Rate << u"18.5"_s << u"185"_s << true;
    QTest::newRow("slash in the rate")
        << Field::Rate << u"18/5"_s << u"185"_s << true;
    QTest::newRow("Arabic decimal separator in the rate")
        << Field::Rate << u"18\u066B5"_s << u"185"_s << true;
    QTest::newRow("letter in the amount")
        << Field::Amount << u"1a2"_s << u"12"_s << false;
    QTest::newRow("space in the count")
        << Field::Count << u"1 2"_s << u"12"_s << false;
  }

  // A typed character that the box drops is explained in a balloon at the
  // box, saying that only digits go there and, for the rate, how to give a
  // fraction with the system's decimal separator; nothing else changes.
  void droppedKeyExplained() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, fractionHint);
    FormFixture f;
    // Up to the dropped key, then the dropped key itself.
    qsizetype dropped = 0;
    while (typed.at(dropped).isDigit()) ++dropped;
    f.Type(field, typed.left(dropped));
    const QString words = f.Words(field)->text();
    QVERIFY(Balloon(f) == nullptr);
    f.Type(field, typed.mid(dropped, 1));
    QCOMPARE(f.Box(field)->text(), typed.left(dropped));
    QCOMPARE(f.Words(field)->text(), words);
    const vamcalc::BoxBalloon* balloon = Balloon(f);
    QVERIFY(balloon != nullptr);
    QVERIFY(balloon->text().contains(u"فقط رقم"_s));
    // The C locale's decimal separator, named.
    QCOMPARE(balloon->text().contains(u"«.» (نقطه)"_s), fractionHint);
    QCOMPARE(balloon->text().contains(u"بچسبانید"_s), fractionHint);
    QVERIFY(balloon->mapToGlobal(QPoint()).y() >=
            f.Box(field)->mapToGlobal(QPoint(0, f.Box(field)->height())).y());

    // The next key the box takes ends it.
    f.Type(field, typed.mid(dropped + 1));
    QCOMPARE(f.Box(field)->text(), shown);
    QVERIFY(Balloon(f) == nullptr);
    QVERIFY(f.reports.errors.isEmpty());
  }

  // A burst of dropped keys is told once: taken away (here by hand), the
  // balloon does not come back while the keys go on; after a key the box
  // takes, the next dropped key is told again.
  void oncePerBurst() {
    FormFixture f;
    QLineEdit* box = f.Box(Field::Rate);
    f.Type(Field::Rate, u"1."_s);
    QVERIFY(Balloon(f) != nullptr);
    vamcalc::BoxBalloon::Hide(box);
    f.Type(Field::Rate, u".,x"_s);
    QVERIFY(Balloon(f) == nullptr);
    f.Type(Field::Rate, u"2"_s);
    f.Type(Field::Rate, u"."_s);
    QVERIFY(Balloon(f) != nullptr);
    QCOMPARE(box->text(), u"12"_s);
  }

  // Left alone, the balloon goes after a few seconds.
  void balloonTimesOut() {
    FormFixture f;
    f.Type(Field::Amount, u"x"_s);
    QVERIFY(Balloon(f) != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(Balloon(f) == nullptr,
                             2 * vamcalc::BoxBalloon::kShownMilliseconds);
  }
};

WINDOW_TEST_MAIN(KeysTest)

#include "keys_test.moc"
