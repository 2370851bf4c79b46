#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The middle of the first word of `label`'s single line of right-to-left,
// centred words.
QPoint FirstWord(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QString first = label->text().section(u' ', 0, 0);
  const int right =
      (label->width() + metrics.horizontalAdvance(label->text())) / 2;
  return {right - metrics.horizontalAdvance(first) / 2, metrics.height() / 2};
}

const QString kCopy = u"کپی"_s;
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
    QVERIFY(MenuItem(menu, kCopy) != nullptr);
    QVERIFY(!MenuItem(menu, kCopy)->isEnabled());
    MenuItem(menu, kSelectAll)->trigger();
    menu->close();
    QCOMPARE(words->selectedText(), u"یک هزار و دویست و سی و چهار"_s);

    menu = ContextMenu(words, words->rect().center(), QContextMenuEvent::Mouse);
    QVERIFY(menu != nullptr);
    QVERIFY(MenuItem(menu, kCopy)->isEnabled());
    MenuItem(menu, kCopy)->trigger();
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
    QVERIFY(MenuItem(menu, u"چسباندن"_s) != nullptr);
    QVERIFY(!MenuItem(menu, kCopyWords)->isEnabled());
    menu->close();

    f.Type(Field::Rate, u"18"_s);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"هجده"_s);
    QCOMPARE(box->text(), u"18"_s);

    QGuiApplication::clipboard()->clear();
    menu = ContextMenu(box, box->rect().center(), QContextMenuEvent::Keyboard);
    MenuItem(menu, kCopyWords)->trigger();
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

  // No item of the window's menus marks a mnemonic inside a word (Qt's
  // Persian texts do, and the underline cuts joined letters apart), and the
  // items still work: Paste from the box's menu, Copy from the words'.
  void menusWithoutMnemonics() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Type(Field::Amount, u"12"_s);
    QLineEdit* box = f.Box(Field::Amount);
    QLabel* words = f.Words(Field::Amount);
    const QRegularExpression mnemonic(u"(^|[^&])&\\p{L}"_s);
    for (QWidget* owner :
         {static_cast<QWidget*>(box), static_cast<QWidget*>(words)}) {
      QMenu* menu =
          ContextMenu(owner, owner->rect().center(), QContextMenuEvent::Mouse);
      QVERIFY(menu != nullptr);
      QVERIFY(!menu->actions().isEmpty());
      for (const QAction* action : menu->actions()) {
        QVERIFY2(!mnemonic.match(action->text()).hasMatch(),
                 qPrintable(action->text()));
      }
      menu->close();
    }

    QGuiApplication::clipboard()->setText(u"34"_s);
    QMenu* menu =
        ContextMenu(box, box->rect().center(), QContextMenuEvent::Mouse);
    MenuItem(menu, u"چسباندن"_s)->trigger();
    menu->close();
    QCOMPARE(box->text(), u"1234"_s);
    // The keys shown beside the items still work.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), u"12"_s);

    menu = ContextMenu(words, words->rect().center(), QContextMenuEvent::Mouse);
    MenuItem(menu, kSelectAll)->trigger();
    menu->close();
    menu = ContextMenu(words, words->rect().center(), QContextMenuEvent::Mouse);
    MenuItem(menu, kCopy)->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"دوازده"_s);
  }
};

WINDOW_TEST_MAIN(WordsCopyTest)

#include "words_copy_test.moc"
