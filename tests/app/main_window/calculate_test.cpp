/*
 * Runs Calculate through the real window and checks the two result boxes, their spelled words and
 * the recorded reports. It covers the keys that start a calculation, inputs that are rejected,
 * errors in the arithmetic and in the spelling, and the order in which the results are written.
 * Tests on failures calculate a good example first, so that there are old results to compare with
 * afterwards.
 */
#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"
#include "loan/loan.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

// Lets the enum travel as a column of the rejected_data table.
Q_DECLARE_METATYPE(vamcalc::LoanField)

namespace {

// Fills in the worked example and calculates it.
void CalculateWorkedExample(const FormFixture& f) {
  // The expected results fit together: 1000000 plus 105000 interest is 1105000, and a twelfth of
  // that is 92083.33, shown as 92083.
  f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
  f.Button()->click();
}

}  // namespace

class CalculateTest : public QObject {
  Q_OBJECT

 private slots:
  // Typed and computed by Enter in Edit3; Label9 is spelled before Edit5 is
  // written.
  void workedExampleByEnter() {
    FormFixture f;
    QString label9WhenEdit5Changed;
    // Copies the interest words at the moment the instalment box changes, which is the only time
    // the order of the two writes can be seen.
    connect(f.Box(Field::Instalment), &QLineEdit::textChanged, this,
            [&] { label9WhenEdit5Changed = f.Words(Field::Interest)->text(); });
    f.Type(Field::Amount, u"1000000"_s);
    f.Type(Field::Count, u"12"_s);
    f.Type(Field::Rate, u"18"_s);
    QTest::keyClick(f.Box(Field::Rate), Qt::Key_Return);
    QCOMPARE(f.Box(Field::Interest)->text(), u"105000"_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
    // The comparison is exact, so the space at the end counts: the words for 105000 end in one,
    // those for 92083 do not.
    QCOMPARE(f.Words(Field::Interest)->text(), u"صد و پنج هزار "_s);
    QCOMPARE(f.Words(Field::Instalment)->text(),
             u"نود و دو هزار و هشتاد و سه"_s);
    // Had Edit5 been written first, the copy would not yet hold these words.
    QCOMPARE(label9WhenEdit5Changed, u"صد و پنج هزار "_s);
    QVERIFY(f.reports.errors.isEmpty());
    QVERIFY(f.reports.validations.isEmpty());
  }

  void keys_data() {
    QTest::addColumn<QString>("target");
    // Key and modifiers are stored as plain ints, and keys() casts them back to Qt's types.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("calculates");
    const int none = Qt::NoModifier;
    QTest::newRow("Return in Edit1")
        << u"Edit1"_s << int(Qt::Key_Return) << none << true;
    // The keypad modifier comes with the key itself and must not stop the calculation, unlike
    // Shift, Ctrl and Alt in the rows below.
    QTest::newRow("keypad Enter in Edit2")
        << u"Edit2"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Return in read-only Edit4")
        << u"Edit4"_s << int(Qt::Key_Return) << none << true;
    QTest::newRow("Enter in read-only Edit5")
        << u"Edit5"_s << int(Qt::Key_Enter) << none << true;
    QTest::newRow("Return on the button")
        << u"BitBtn1"_s << int(Qt::Key_Return) << none << true;
    QTest::newRow("Space on the button")
        << u"BitBtn1"_s << int(Qt::Key_Space) << none << true;
    QTest::newRow("Shift+Return")
        << u"Edit3"_s << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Return") << u"Edit3"_s << int(Qt::Key_Return)
                                 << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter")
        << u"Edit1"_s << int(Qt::Key_Enter) << int(Qt::AltModifier) << false;
    QTest::newRow("Esc in Edit3")
        << u"Edit3"_s << int(Qt::Key_Escape) << none << false;
    QTest::newRow("Esc on the button")
        << u"BitBtn1"_s << int(Qt::Key_Escape) << none << false;
  }

  // Which keys run Calculate; none of them closes the window.
  void keys() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, calculates);
    FormFixture f;
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    QTest::keyClick(f.form.findChild<QWidget*>(target), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    // The form is new and only its inputs are filled, so an empty result box proves that no
    // calculation ran.
    QCOMPARE(f.Box(Field::Interest)->text(),
             calculates ? u"105000"_s : QString());
    QCOMPARE(f.Box(Field::Instalment)->text(),
             calculates ? u"92083"_s : QString());
    QVERIFY(f.form.isVisible());
    QVERIFY(f.reports.validations.isEmpty());
  }

  void rejected_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<vamcalc::LoanField>("field");
    using vamcalc::LoanField;
    // With every box wrong the amount is named, so it is checked before the others.
    QTest::newRow("all empty")
        << QString() << QString() << QString() << LoanField::Amount;
    QTest::newRow("amount -1")
        << u"-1"_s << u"12"_s << u"18"_s << LoanField::Amount;
    // The empty rate is wrong as well, but the count is the one reported, so it is checked before
    // the rate.
    QTest::newRow("count pasted letters")
        << u"1000"_s << u"abc"_s << QString() << LoanField::Count;
    QTest::newRow("rate empty")
        << u"1000"_s << u"12"_s << QString() << LoanField::Rate;
  }

  // The first rejected input's message, once, over the window; the result
  // boxes and their labels keep what they showed.
  void rejected() {
    QFETCH(QString, amount);
    QFETCH(QString, count);
    QFETCH(QString, rate);
    QFETCH(vamcalc::LoanField, field);
    FormFixture f;
    CalculateWorkedExample(f);
    f.Fill(amount, count, rate);
    f.reports.errors.clear();
    f.Button()->click();
    // Comparing the whole list also proves that there was just one message.
    QCOMPARE(f.reports.validations,
             QStringList{QString::fromStdU16String(
                 std::u16string(vamcalc::RejectionMessage(field)))});
    QCOMPARE(f.reports.validationWindow, &f.form);
    QCOMPARE(f.Box(Field::Interest)->text(), u"105000"_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
    QCOMPARE(f.Words(Field::Interest)->text(), u"صد و پنج هزار "_s);
  }

  void amountMessageOnEmptyBoxes() {
    FormFixture f;
    f.Button()->click();
    // The text is written out here, while rejected() takes its expected text from RejectionMessage
    // and so would follow a change of wording.
    QCOMPARE(f.reports.validations,
             QStringList{u"خطا : مبلغ وام وارد شده صحیح نیست"_s});
    QVERIFY(f.reports.errors.isEmpty());
  }

  void calculationError_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    // A nonzero amount divided by zero and zero divided by zero are different floating point
    // errors, hence a message for each.
    QTest::newRow("zero count")
        << u"1000000"_s << u"Floating point division by zero"_s;
    QTest::newRow("zero count and amount")
        << u"0"_s << u"Invalid floating point operation"_s;
  }

  // A zero count is reported and both result boxes keep their texts.
  void calculationError() {
    QFETCH(QString, amount);
    QFETCH(QString, message);
    FormFixture f;
    CalculateWorkedExample(f);
    f.Fill(amount, u"0"_s, u"18"_s);
    f.Button()->click();
    // The list is not cleared after the first calculation, so this also proves that neither it nor
    // filling in the zero count reported an error.
    QCOMPARE(f.reports.errors, QStringList{message});
    QCOMPARE(f.Box(Field::Interest)->text(), u"105000"_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
    QCOMPARE(f.Words(Field::Instalment)->text(),
             u"نود و دو هزار و هشتاد و سه"_s);
  }

  void sameResultsRaiseNoChangeEvent() {
    FormFixture f;
    CalculateWorkedExample(f);
    // The spies start after the first calculation and so count only the second. QLineEdit emits
    // textChanged only when the text differs, so writing the same result again stays silent.
    QSignalSpy edit4Changes(f.Box(Field::Interest), &QLineEdit::textChanged);
    QSignalSpy edit5Changes(f.Box(Field::Instalment), &QLineEdit::textChanged);
    f.Button()->click();
    QCOMPARE(edit4Changes.count(), 0);
    QCOMPARE(edit5Changes.count(), 0);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
  }

  // A negative total interest cannot be spelled: reported while Edit4 is
  // written, and Edit5 is written and spelled after it all the same.
  void spellingErrorInEdit4StillWritesEdit5() {
    FormFixture f;
    CalculateWorkedExample(f);
    // The negative rate gives an interest of -70; 1000 less 70 is 930, and a twelfth of that is
    // 77.5, shown as 77.
    f.Fill(u"1000"_s, u"12"_s, u"-12"_s);
    // Leaves only the reports of the click below for the comparison.
    f.reports.errors.clear();
    QString edit5WhenReported;
    // Runs inside ShowError, while Calculate is still under way, and so catches the instalment box
    // between the two writes.
    f.reports.onReport = [&] {
      edit5WhenReported = f.Box(Field::Instalment)->text();
    };
    f.Button()->click();
    QCOMPARE(f.reports.errors,
             QStringList{u"''-'' is not a valid integer value"_s});
    // The old instalment at the time of the report shows that Edit4 is written first.
    QCOMPARE(edit5WhenReported, u"92083"_s);
    QCOMPARE(f.Box(Field::Interest)->text(), u"-70"_s);
    // The box already shows -70, but the failed spelling leaves the earlier words in the label.
    QCOMPARE(f.Words(Field::Interest)->text(), u"صد و پنج هزار "_s);
    QCOMPARE(f.Box(Field::Instalment)->text(), u"77"_s);
    QCOMPARE(f.Words(Field::Instalment)->text(), u"هفتاد و هفت"_s);
  }
};

WINDOW_TEST_MAIN(CalculateTest)

#include "calculate_test.moc"
