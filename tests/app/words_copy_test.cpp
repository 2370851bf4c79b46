#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "window_test_main.h"
#include "form_fixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The menu that `widget` opened when asked for its context menu at `place`,
// by a right-click or, from the keyboard, the Menu key.
QMenu* ContextMenu(QWidget* widget, QPoint place,
                   QContextMenuEvent::Reason reason) {
  QContextMenuEvent event(reason, place, widget->mapToGlobal(place));
  QApplication::sendEvent(widget, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Item(const QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    // Qt's own items carry their shortcut after a tab.
    if (action->text().section(u'\t', 0, 0) == text) {
      return action;
    }
  }
  return nullptr;
}

// The middle of the first word of `label`'s single line of right-to-left,
// centred words.
QPoint FirstWord(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QString first = label->text().section(u' ', 0, 0);
  const int right =
      (label->width() + metrics.horizontalAdvance(label->text())) / 2;
  return {right - metrics.horizontalAdvance(first) / 2, metrics.height() / 2};
}

const QString kCopy = u"&کپی"_s;
const QString kSelectAll = u"انتخاب همه"_s;
const QString kCopyWords = u"کپی عدد به حروف"_s;

}  // namespace

class WordsCopyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->clear(); }

  void copyKeys_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Ctrl+C") << (Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+Insert") << (Qt::CTRL | Qt::Key_Insert);
  }

  // A double-click selects the word under the mouse, and the copy keys put
  // it on the clipboard.
  void copyKeys() {
    QFETCH(QKeyCombination, key);
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Type(Field::Amount, u"1000000"_s);
    QLabel* words = f.Words(Field::Amount);
    QCOMPARE(words->text(), u"یک میلیون "_s);
    QTest::mouseDClick(words, Qt::LeftButton, {}, FirstWord(words));
    QCOMPARE(words->selectedText(), u"یک"_s);
    QCOMPARE(QApplication::focusWidget(), words);
    QTest::keyClick(words, key.key(), key.keyboardModifiers());
    QCOMPARE(QGuiApplication::clipboard()->text(), u"یک"_s);
  }

  // The right-click menu of the words, in Qt's Persian: Select All, then
  // Copy, takes all the words.
  void wordsMenu() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Type(Field::Count, u"1234"_s);
    QLabel* words = f.Words(Field::Count);
    QMenu* menu =
        ContextMenu(words, words->rect().center(), QContextMenuEvent::Mouse);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QVERIFY(Item(menu, kCopy) != nullptr);
    QVERIFY(!Item(menu, kCopy)->isEnabled());
    Item(menu, kSelectAll)->trigger();
    menu->close();
    QCOMPARE(words->selectedText(), u"یک هزار و دویست و سی و چهار"_s);

    menu = ContextMenu(words, words->rect().center(), QContextMenuEvent::Mouse);
    QVERIFY(menu != nullptr);
    QVERIFY(Item(menu, kCopy)->isEnabled());
    Item(menu, kCopy)->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"یک هزار و دویست و سی و چهار"_s);
  }

  // From the keyboard, in the box: its menu (also the Menu key) and
  // Ctrl+Shift+C copy the box's words; with no words there is nothing to
  // copy.
  void boxMenuAndKey() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QLineEdit* box = f.Box(Field::Rate);
    box->setFocus(Qt::OtherFocusReason);
    QMenu* menu =
        ContextMenu(box, box->rect().center(), QContextMenuEvent::Keyboard);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QVERIFY(Item(menu, u"&چسباندن"_s) != nullptr);
    QVERIFY(!Item(menu, kCopyWords)->isEnabled());
    menu->close();

    f.Type(Field::Rate, u"18"_s);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"هجده"_s);
    QCOMPARE(box->text(), u"18"_s);

    QGuiApplication::clipboard()->clear();
    menu = ContextMenu(box, box->rect().center(), QContextMenuEvent::Keyboard);
    Item(menu, kCopyWords)->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"هجده"_s);
  }

  // Words cut short are copied whole.
  void cutShortWordsCopiedWhole() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Box(Field::Count)->setText(QString(27, u'8'));
    vamcalc::WordsLabel* words = f.Words(Field::Count);
    QVERIFY(words->text().endsWith(u'…'));
    words->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), words->Words());
    QCOMPARE(words->accessibleName(), words->Words());
    QVERIFY(!words->Words().contains(u'…'));
  }
};

WINDOW_TEST_MAIN(WordsCopyTest)

#include "words_copy_test.moc"
