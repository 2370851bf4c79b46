#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/details/details_window.h"
#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton* DetailsButton(const FormFixture& f) {
  return f.form.findChild<QPushButton*>(u"Button1"_s);
}

QList<vamcalc::DetailsWindow*> OpenDetails(const FormFixture& f) {
  QList<vamcalc::DetailsWindow*> open;
  for (auto* window : f.form.findChildren<vamcalc::DetailsWindow*>()) {
    if (window->isVisible()) {
      open << window;
    }
  }
  return open;
}

QString InputsLine(vamcalc::DetailsWindow* window) {
  return window->findChild<QLabel*>(u"Inputs"_s)->text();
}

}  // namespace

class DetailsHookTest : public QObject {
  Q_OBJECT

 private slots:
  // Shut until a Calculate gives results, shut again when one does not.
  void openOnlyAfterResults() {
    FormFixture f;
    QPushButton* button = DetailsButton(f);
    QCOMPARE(button->text(), u"جزئیات…"_s);
    QVERIFY(button->toolTip().contains(u"Ctrl+J"_s));
    QVERIFY(button->isVisible());
    QVERIFY(!button->isEnabled());
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    QVERIFY(button->isEnabled());
    f.Fill(u"abc"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    QCOMPARE(f.reports.validations.size(), 1);
    QVERIFY(!button->isEnabled());
  }

  // Once open, the button comes after Calculate and before the first box.
  void tabOrder() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    f.Button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Button(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), DetailsButton(f));
    QTest::keyClick(DetailsButton(f), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Box(Field::Amount));
  }

  // The window shows what was calculated, not what was typed since; a second
  // opening replaces the first.
  void opensWithTheCalculatedInputs() {
    FormFixture f;
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    f.Box(Field::Amount)->setText(u"5"_s);
    DetailsButton(f)->click();
    QList<vamcalc::DetailsWindow*> open = OpenDetails(f);
    QCOMPARE(open.size(), 1);
    QVERIFY(InputsLine(open.front()).contains(u"۱٬۰۰۰٬۰۰۰"_s));
    DetailsButton(f)->click();
    QCOMPARE(OpenDetails(f).size(), 1);
    QVERIFY(f.reports.errors.isEmpty());
  }

  // Calculate and open again and again, as fast as keys repeat: one window
  // lives at a time, and none once it is closed.
  void burstKeepsOneWindow() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Fill(u"1000000"_s, u"1200"_s, u"18"_s);
    const auto alive = [&f] {
      return f.form.findChildren<vamcalc::DetailsWindow*>().size();
    };
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(f.Box(Field::Rate), Qt::Key_Return);
      QTest::keyClick(f.Box(Field::Rate), Qt::Key_J, Qt::ControlModifier);
      QCOMPARE(alive(), 1);
    }
    OpenDetails(f).front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(alive(), 0);
  }

  // Ctrl+J opens the window from inside a box and leaves the box's text.
  void shortcutFromABox() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Box(Field::Rate)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.Box(Field::Rate), Qt::Key_J, Qt::ControlModifier);
    QVERIFY(OpenDetails(f).isEmpty());
    f.Fill(u"1000000"_s, u"12"_s, u"18"_s);
    f.Button()->click();
    f.Box(Field::Rate)->setFocus(Qt::OtherFocusReason);
    f.Box(Field::Rate)->setCursorPosition(1);
    QTest::keyClick(f.Box(Field::Rate), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(OpenDetails(f).size(), 1);
    QCOMPARE(f.Box(Field::Rate)->text(), u"18"_s);
    QCOMPARE(f.Box(Field::Rate)->cursorPosition(), 1);
  }
};

WINDOW_TEST_MAIN(DetailsHookTest)
#include "details_hook_test.moc"
