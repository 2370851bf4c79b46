/*
 * Drives the real form through typing and a button click, then reads each box back through Qt's
 * accessibility interface, so what is compared is what assistive software would be given. One test
 * follows a single box as its text grows and is emptied; the other checks inputs and results
 * together after a calculation.
 */
#include <QAccessible>
#include <QTest>
#include <utility>

#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

class WordsAloudTest : public QObject {
  Q_OBJECT

 private slots:
  // A screen reader hears the caption as the box's name and its words as
  // its description, current after every keystroke.
  void boxDescribedByItsWords() {
    FormFixture f;
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(f.Box(Field::Amount));
    // Entry i belongs to the first i + 1 digits: at i = 3 the box holds 1000. The trailing spaces
    // count, as the comparison is exact.
    const QStringList heard = {u"یک"_s,        u"ده"_s,       u"صد"_s,
                               u"یک هزار "_s,  u"ده هزار "_s, u"صد هزار "_s,
                               u"یک میلیون "_s};
    const QString typed = u"1000000"_s;
    for (qsizetype i = 0; i < typed.size(); ++i) {
      f.Type(Field::Amount, typed.mid(i, 1));
      QCOMPARE(box->text(QAccessible::Description), heard[i]);
    }
    QCOMPARE(box->text(QAccessible::Name), u"مبلغ وام"_s);
    QCOMPARE(box->text(QAccessible::Value), u"1000000"_s);

    QTest::keyClick(f.Box(Field::Amount), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Box(Field::Amount), Qt::Key_Delete);
    QCOMPARE(box->text(QAccessible::Description), QString());
  }

  // Each caption still labels its box, for every box, results included.
  void captionsLabelTheBoxes() {
    FormFixture f;
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    // The last two are results: (1,000,000 + 105,000) / 12 = 92,083.33, spelled without its
    // fraction.
    const std::pair<Field, QString> words[] = {
        {Field::Amount, u"یک میلیون "_s},
        {Field::Count, u"دوازده"_s},
        {Field::Rate, u"هجده"_s},
        {Field::Interest, u"صد و پنج هزار "_s},
        {Field::Instalment, u"نود و دو هزار و هشتاد و سه"_s}};
    for (const auto& [field, spelled] : words) {
      QAccessibleInterface* box =
          QAccessible::queryAccessibleInterface(f.Box(field));
      const auto labels = box->relations(QAccessible::Label);
      // A failed comparison leaves the test here, so front() below never meets an empty list.
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels.front().first->text(QAccessible::Name), Caption(field));
      QCOMPARE(box->text(QAccessible::Description), spelled);
    }
  }
};

WINDOW_TEST_MAIN(WordsAloudTest)

#include "words_aloud_test.moc"
