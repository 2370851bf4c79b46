/*
 * Checks that the words under a box follow its text, whether it is typed key by key, deleted or
 * pasted. Each test drives a fresh form through the fixture, then reads the label and the list of
 * reported errors. That list grows over the life of a fixture, so one look at the end of a test
 * covers all its steps.
 */
#include <QTest>

#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

class LiveSpellTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKeystroke_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("labels");
    // One label for each key: 1, 12, 123, 1234. The list must be as long as the typed text,
    // because eachKeystroke() indexes it by position.
    QTest::newRow("1234 in amount")
        << Field::Amount << u"1234"_s
        << QStringList{u"یک"_s, u"دوازده"_s, u"صد و بیست و سه"_s,
                       u"یک هزار و دویست و سی و چهار"_s};
    // Words for round thousands and millions end in a space, and the comparison is exact, so the
    // space belongs to the expected text.
    QTest::newRow("1000000 in amount")
        << Field::Amount << u"1000000"_s
        << QStringList{u"یک"_s,        u"ده"_s,       u"صد"_s,
                       u"یک هزار "_s,  u"ده هزار "_s, u"صد هزار "_s,
                       u"یک میلیون "_s};
    QTest::newRow("12 in count")
        << Field::Count << u"12"_s << QStringList{u"یک"_s, u"دوازده"_s};
    QTest::newRow("18 in rate")
        << Field::Rate << u"18"_s << QStringList{u"یک"_s, u"هجده"_s};
  }

  // The label under the box is rewritten after every keystroke.
  void eachKeystroke() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, labels);
    FormFixture f;
    for (qsizetype i = 0; i < typed.size(); ++i) {
      // Sends one character at a time and checks before the next, since typing all at once would
      // show only the last label.
      f.Type(field, typed.mid(i, 1));
      QCOMPARE(f.Words(field)->text(), labels[i]);
    }
    QVERIFY(f.reports.errors.isEmpty());
  }

  void typedNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    // Zero has no words: the label stays empty, as for an empty box.
    QTest::newRow("zero") << u"0"_s << QString();
    QTest::newRow("leading zeros") << u"0001"_s << u"یک"_s;
    QTest::newRow("spelled from its digits") << u"007"_s << u"هفت"_s;
  }

  void typedNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, label);
    FormFixture f;
    f.Type(Field::Rate, typed);
    QCOMPARE(f.Words(Field::Rate)->text(), label);
  }

  // The first Backspace leaves 1, which is spelled anew; the second leaves nothing, and the label
  // must not keep the old word.
  void emptiedBoxClearsItsLabel() {
    FormFixture f;
    f.Type(Field::Count, u"12"_s);
    QTest::keyClick(f.Box(Field::Count), Qt::Key_Backspace);
    QCOMPARE(f.Words(Field::Count)->text(), u"یک"_s);
    QTest::keyClick(f.Box(Field::Count), Qt::Key_Backspace);
    QCOMPARE(f.Box(Field::Count)->text(), QString());
    QCOMPARE(f.Words(Field::Count)->text(), QString());
  }

  void pasted_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("errors");
    // The word for the 7 that pasted() types first. Rows that expect it want the label untouched
    // after an error; rows that expect an empty string want it cleared without one.
    const QString kept = u"هفت"_s;
    QTest::newRow("decimal")
        << u"1.5"_s << kept
        << QStringList{u"''1.5'' is not a valid integer value"_s};
    QTest::newRow("negative")
        << u"-5"_s << kept
        << QStringList{u"''-'' is not a valid integer value"_s};
    QTest::newRow("space between groups")
        << u"12 000"_s << QString() << QStringList();
    // 1e309 is too large for a double but still within the extended range, so it is reported as an
    // overflow. 1e5000 below exceeds that range too and is treated like letters: label cleared, no
    // error.
    QTest::newRow("beyond double")
        << u"1e309"_s << kept << QStringList{u"Floating point overflow"_s};
    QTest::newRow("letters") << u"abc"_s << QString() << QStringList();
    QTest::newRow("minus one") << u"-1"_s << QString() << QStringList();
    QTest::newRow("beyond extended")
        << u"1e5000"_s << QString() << QStringList();
    QTest::newRow("plus sign") << u"+8"_s << u"هشت"_s << QStringList();
    // Groups are three characters counted from the right, so +123 leaves the sign alone in a
    // group, while +8 above is one group and reads as 8.
    QTest::newRow("sign in its own group")
        << u"+123"_s << kept
        << QStringList{u"''+'' is not a valid integer value"_s};
  }

  // Pasted text arrives unfiltered; what cannot be spelled is reported at
  // once and the label keeps the words it had.
  void pasted() {
    QFETCH(QString, pasted);
    QFETCH(QString, label);
    QFETCH(QStringList, errors);
    FormFixture f;
    // Gives the label a word to keep, without which a kept label and a cleared one would look the
    // same.
    f.Type(Field::Amount, u"7"_s);
    f.Paste(Field::Amount, pasted);
    QCOMPARE(f.Box(Field::Amount)->text(), pasted);
    QCOMPARE(f.Words(Field::Amount)->text(), label);
    QCOMPARE(f.reports.errors, errors);
  }

  // A box that failed once spells again on its next change.
  void spellsAgainAfterAnError() {
    FormFixture f;
    f.Paste(Field::Count, u"1.5"_s);
    f.Paste(Field::Count, u"15"_s);
    QCOMPARE(f.Words(Field::Count)->text(), u"پانزده"_s);
    // Only the first paste was reported; the second added nothing.
    QCOMPARE(f.reports.errors.size(), 1);
  }
};

WINDOW_TEST_MAIN(LiveSpellTest)

#include "live_spell_test.moc"
