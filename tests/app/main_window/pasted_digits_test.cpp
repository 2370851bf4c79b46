/*
 * Checks how pasted text is tidied on its way into a box: foreign digits, invisible marks, digit
 * grouping and surrounding space. One test pastes at a chosen cursor position and compares text,
 * cursor and words; the other carries pasted numbers through a whole calculation.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

class PastedDigitsTest : public QObject {
  Q_OBJECT

 private slots:
  void pasted_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<QString>("words");
    QTest::newRow("bank message into an empty box")
        << QString() << 0 << u"۱۲۰۰۰۰۰۰"_s << u"12000000"_s << 8
        << u"دوازده میلیون "_s;
    // The cursor moves by the characters kept, not by those pasted: from 1, four pasted characters
    // leave two digits, so it ends at 3.
    QTest::newRow("Arabic-Indic digits with marks at the end")
        << u"5"_s << 1 << u"\u200F٠٠\u200E"_s << u"500"_s << 3 << u"پانصد"_s;
    QTest::newRow("isolated digits between digits")
        << u"19"_s << 1 << u"\u2067۰\u2069"_s << u"109"_s << 2 << u"صد و نه"_s;
    QTest::newRow("zero-width space and BOM")
        << QString() << 0 << u"\uFEFF1\u200B000"_s << u"1000"_s << 4
        << u"یک هزار "_s;
    QTest::newRow("grouped with commas")
        << QString() << 0 << u"1,000,000"_s << u"1000000"_s << 7
        << u"یک میلیون "_s;
    QTest::newRow("grouped in Persian")
        << QString() << 0 << u"۱٬۰۰۰٬۰۰۰"_s << u"1000000"_s << 7
        << u"یک میلیون "_s;
    QTest::newRow("copied from a message with a space after it")
        << QString() << 0 << u"2500000 "_s << u"2500000"_s << 7
        << u"دو میلیون و پانصد هزار "_s;
    QTest::newRow("no-break space and tab around it")
        << QString() << 0 << u"\u00A0120\t"_s << u"120"_s << 3
        << u"صد و بیست"_s;
    // The commas go only where they part proper groups of three; here they stay, and the label is
    // empty.
    QTest::newRow("improper groups stay")
        << QString() << 0 << u"1,00,0"_s << u"1,00,0"_s << 6 << QString();
    // The digits are converted even though the slash keeps the text from being a number.
    QTest::newRow("other characters stay")
        << QString() << 0 << u"۱/۵"_s << u"1/5"_s << 3 << QString();
  }

  // Pasted Persian and Arabic-Indic digits arrive as ASCII digits and the
  // invisible marks are gone, wherever the cursor stood; the words follow.
  void pasted() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    QFETCH(QString, words);
    FormFixture f;
    QLineEdit* box = f.Box(Field::Amount);
    f.Type(Field::Amount, before);
    // Typing leaves the cursor at the end; the row with 19 needs it between the digits.
    box->setCursorPosition(cursor);
    // Pastes by key at the cursor, whereas f.Paste replaces what the box held.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->cursorPosition(), cursorAfter);
    QCOMPARE(f.Words(Field::Amount)->text(), words);
    QVERIFY(f.reports.errors.isEmpty());
  }

  // Pasted Persian numbers calculate like typed ones.
  void pastedNumbersCalculate() {
    FormFixture f;
    f.Paste(Field::Amount, u"\u200F۱۰۰۰۰۰۰"_s);
    f.Paste(Field::Count, u"١٢"_s);
    f.Paste(Field::Rate, u"۱۸\u200E"_s);
    f.Button()->click();
    // No validation message means that all three boxes were read as numbers.
    QVERIFY(f.reports.validations.isEmpty());
    QCOMPARE(f.Box(Field::Interest)->text(), u"105000"_s);
    // (1000000 + 105000) / 12 is 92083.33, shown without its fraction.
    QCOMPARE(f.Box(Field::Instalment)->text(), u"92083"_s);
  }
};

WINDOW_TEST_MAIN(PastedDigitsTest)

#include "pasted_digits_test.moc"
