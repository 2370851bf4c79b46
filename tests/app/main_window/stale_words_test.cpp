#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "app/main_window/box_balloon.h"
#include "form_fixture.h"
#include "spelling/spelling.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kUntouched = u"left on the clipboard before"_s;

// The menu `widget` opens for a right-click in its middle.
QMenu* MenuOf(QWidget* widget) {
  return ContextMenu(widget, widget->rect().center(), QContextMenuEvent::Mouse);
}

bool BalloonShown(const QWidget& window) {
  const auto* balloon = window.findChild<vamcalc::BoxBalloon*>();
  return balloon != nullptr && balloon->isVisible();
}

// The words drawn as they should be when they belong to the box: green,
// not struck through, no warning.
void CheckFresh(const FormFixture& f, Field field, const QString& words) {
  vamcalc::WordsLabel* label = f.Words(field);
  QVERIFY(!label->IsStale());
  QCOMPARE(label->text(), words);
  QVERIFY(!label->font().strikeOut());
  const QColor colour = label->palette().color(QPalette::WindowText);
  QVERIFY2(colour.green() > 2 * colour.red() + 40, qPrintable(colour.name()));
  QCOMPARE(label->toolTip(), QString());
  QCOMPARE(f.Box(field)->accessibleDescription(), words);
}

}  // namespace

class StaleWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void failedSpelling_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    const QString million = u"1000000"_s;
    QTest::newRow("trailing space")
        << Field::Amount << million << u"2500000 "_s;
    QTest::newRow("fraction with the decimal separator")
        << Field::Rate << u"18"_s << u"18.5"_s;
    QTest::newRow("negative") << Field::Amount << million << u"-5"_s;
    QTest::newRow("28th digit")
        << Field::Amount << million << u"1"_s + QString(27, u'0');
    QTest::newRow("beyond the double range")
        << Field::Count << u"12"_s << u"2e308"_s;
  }

  // A text that cannot be spelled leaves the words of the number before,
  // as the rule is, but marked: struck through, grey, a tooltip saying
  // whose words they are; the box's copy says why it copies nothing, the
  // words' own Copy is off, and a screen reader hears no words for the box.
  void failedSpelling() {
    QFETCH(Field, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Ctrl+Shift+C belongs to the box with the focus.
    f.Box(field)->setFocus(Qt::OtherFocusReason);
    f.Paste(field, before);
    vamcalc::WordsLabel* label = f.Words(field);
    const QString words = label->text();
    QVERIFY(!words.isEmpty());
    CheckFresh(f, field, words);

    f.Paste(field, pasted);
    if (f.Box(field)->text() != pasted) {
      // The paste cleaning made it a text that can be spelled.
      QVERIFY(f.reports.errors.isEmpty());
      CheckFresh(f, field,
                 QString::fromStdU16String(vamcalc::SpellNumber(
                     f.Box(field)->text().toStdU16String())));
      return;
    }
    QCOMPARE(f.reports.errors.size(), 1);
    QCOMPARE(label->text(), words);
    QVERIFY(label->IsStale());
    QVERIFY(label->font().strikeOut());
    const QColor colour = label->palette().color(QPalette::WindowText);
    QVERIFY2(colour.hsvSaturation() < 40, qPrintable(colour.name()));
    QVERIFY(label->toolTip().contains(u"عدد قبلی"_s));
    QCOMPARE(f.Box(field)->accessibleDescription(), QString());
    QCOMPARE(label->accessibleName(), words);

    // The paste went through the clipboard; what it holds now must stay.
    QGuiApplication::clipboard()->setText(kUntouched);
    QTest::keyClick(f.Box(field), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
    QVERIFY(BalloonShown(f.form));

    QMenu* menu = MenuOf(f.Box(field));
    QVERIFY(menu != nullptr);
    MenuItem(menu, u"کپی عدد به حروف"_s)->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);

    menu = MenuOf(label);
    QVERIFY(menu != nullptr);
    MenuItem(menu, u"انتخاب همه"_s)->trigger();
    menu->close();
    QVERIFY(label->hasSelectedText());
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
    menu = MenuOf(label);
    QVERIFY(!MenuItem(menu, u"کپی"_s)->isEnabled());
    menu->close();

    // The next number that is spelled ends the mark.
    f.Box(field)->setFocus(Qt::OtherFocusReason);
    f.Paste(field, before);
    QCOMPARE(f.reports.errors.size(), 1);
    CheckFresh(f, field, words);
    QTest::keyClick(f.Box(field), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), words);
  }

  // Emptying the box clears the words, and with them the mark.
  void clearedWordsEndTheMark() {
    FormFixture f;
    f.Type(Field::Amount, u"12"_s);
    f.Paste(Field::Amount, u"-5"_s);
    QVERIFY(f.Words(Field::Amount)->IsStale());
    QTest::keyClick(f.Box(Field::Amount), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.Box(Field::Amount), Qt::Key_Delete);
    CheckFresh(f, Field::Amount, QString());
  }

  // With no words to keep there is nothing to mark, and the words of a
  // failed result are marked like those of an input.
  void resultsAndEmptyWords() {
    FormFixture f;
    f.Paste(Field::Amount, u"-5"_s);
    QVERIFY(!f.Words(Field::Amount)->IsStale());
    QCOMPARE(f.Words(Field::Amount)->text(), QString());

    f.Box(Field::Interest)->setText(u"70"_s);
    f.Box(Field::Interest)->setText(u"-70"_s);
    QVERIFY(f.Words(Field::Interest)->IsStale());
    QCOMPARE(f.Words(Field::Interest)->text(), u"هفتاد"_s);
    QCOMPARE(f.Box(Field::Interest)->accessibleDescription(), QString());
  }
};

WINDOW_TEST_MAIN(StaleWordsTest)

#include "stale_words_test.moc"
