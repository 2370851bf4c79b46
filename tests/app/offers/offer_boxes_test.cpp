// The offers' boxes with real keys and a real clipboard: what they take and
// how they show it, what they and the figures say they are, and the help.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include "app/offers/offers_window.h"
#include "form_fixture.h"
#include "present/due_dates.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::OffersWindow;

namespace {

const QString kOfOffer1 = u"، پیشنهاد ۱"_s;

struct OfferBoxes {
  OfferBoxes()
      : window(std::nullopt,
               vamcalc::JalaliCalendar().dateFromParts(1403, 1, 1), reports) {
    window.show();
  }

  // Offer 1's control named `caption`.
  template <class Widget>
  Widget* Part(const QString& caption) const {
    for (Widget* widget : window.findChildren<Widget*>()) {
      if (widget->accessibleName() == caption + kOfOffer1) return widget;
    }
    return nullptr;
  }

  // Offer 1's box `caption`, holding the focus, its text typed away.
  QLineEdit* Emptied(const QString& caption) const {
    QLineEdit* box = Part<QLineEdit>(caption);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    return box;
  }

  // Offer 1's figure `caption`, as a screen reader reads it.
  QString Figure(const QString& caption) const {
    const QString prefix = caption + kOfOffer1 + u": "_s;
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (label->accessibleName().startsWith(prefix)) {
        return label->accessibleName().mid(prefix.size());
      }
    }
    return u"(none)"_s;
  }

  QStringList Mistakes() const {
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>(u"Mistake"_s)) {
      if (label->isVisible()) texts << label->text();
    }
    return texts;
  }

  // Offer 1 of 1 000 000 000 over 60 months at 23 %, typed.
  void TypeOffer() const {
    TypeText(Emptied(u"مبلغ وام"_s), u"1000000000"_s);
    TypeText(Emptied(u"تعداد اقساط"_s), u"60"_s);
    TypeText(Emptied(u"درصد سود"_s), u"23"_s);
  }

  RecordingReports reports;
  OffersWindow window;
};

}  // namespace

class OfferBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  // A sum is grouped as it is typed, in the digits typed; the other boxes
  // keep the digits typed and no grouping; and the offer reads them all.
  void takesWhatIsPut_data() {
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* name, bool pasted, const QString& caption,
                        const QString& put, const QString& shown) {
      QTest::newRow(name) << pasted << caption << put << shown;
    };
    row("amount in Persian", false, u"مبلغ وام"_s, u"۱۰۰۰۰۰۰۰۰۰"_s,
        u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s);
    row("amount in Latin", false, u"مبلغ وام"_s, u"1000000000"_s,
        u"1,000,000,000"_s);
    row("amount in Arabic-Indic", false, u"مبلغ وام"_s, u"١٠٠٠٠٠٠٠٠٠"_s,
        u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s);
    row("deposit", false, u"سپرده"_s, u"200000000"_s, u"200,000,000"_s);
    row("fee as a sum", false, u"کارمزد (مبلغ)"_s, u"۱۰۰۰۰"_s, u"۱۰٬۰۰۰"_s);
    row("rate in Persian", false, u"درصد سود"_s, u"۱۸٫۵"_s, u"۱۸٫۵"_s);
    row("count not grouped", false, u"تعداد اقساط"_s, u"۱۲۰۰"_s, u"۱۲۰۰"_s);
    // Pasted through the clipboard: cleaned as the main window cleans a
    // paste, the grouping of a sum and the digits kept.
    row("pasted Persian groups", true, u"مبلغ وام"_s, u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s,
        u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s);
    row("pasted Latin groups", true, u"مبلغ وام"_s, u"1,000,000,000"_s,
        u"1,000,000,000"_s);
    row("pasted with marks and blanks", true, u"مبلغ وام"_s,
        u"\u200F ۱۰۰۰۰۰۰۰۰۰\u200F\n"_s, u"۱٬۰۰۰٬۰۰۰٬۰۰۰"_s);
    row("pasted rate with «٪»", true, u"درصد سود"_s, u"۱۸٫۵٪"_s, u"۱۸٫۵"_s);
    row("pasted rate with %", true, u"درصد سود"_s, u"18.5 %"_s, u"18.5"_s);
    row("pasted deposit rate with «٪»", true, u"سود سپرده (درصد)"_s,
        u"\u200F۵٪"_s, u"۵"_s);
    row("pasted count in Arabic-Indic", true, u"تعداد اقساط"_s, u"٦٠"_s,
        u"۶۰"_s);
  }
  void takesWhatIsPut() {
    QFETCH(bool, pasted);
    QFETCH(QString, caption);
    QFETCH(QString, put);
    QFETCH(QString, shown);
    OfferBoxes f;
    f.TypeOffer();
    QLineEdit* box = f.Emptied(caption);
    if (pasted) {
      QApplication::clipboard()->setText(put);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      TypeText(box, put);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->cursorPosition(), shown.size());
    QCOMPARE(f.Mistakes(), QStringList());
    QVERIFY2(f.Figure(u"نرخ مؤثر سالانه"_s).endsWith(u"٪"_s),
             qPrintable(f.Figure(u"نرخ مؤثر سالانه"_s)));
  }

  // Typing in the middle keeps the cursor after the digit typed; Backspace
  // and Delete by a mark take the digit beyond it.
  void editsInTheMiddleOfGroups() {
    OfferBoxes f;
    QLineEdit* box = f.Emptied(u"مبلغ وام"_s);
    TypeText(box, u"1000000"_s);
    QCOMPARE(box->text(), u"1,000,000"_s);
    box->setCursorPosition(1);
    TypeText(box, u"5"_s);
    QCOMPARE(box->text(), u"15,000,000"_s);
    QCOMPARE(box->cursorPosition(), 2);
    TypeText(box, u"0"_s);
    QCOMPARE(box->text(), u"150,000,000"_s);
    QCOMPARE(box->cursorPosition(), 3);

    box->setCursorPosition(4);  // "150,|000,000"
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), u"15,000,000"_s);
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Delete);  // "15|,000,000"
    QCOMPARE(box->text(), u"1,500,000"_s);
    QCOMPARE(box->cursorPosition(), 3);
    QTest::keyClick(box, Qt::Key_Backspace);  // "1,5|00,000"
    QCOMPARE(box->text(), u"100,000"_s);
    QCOMPARE(box->cursorPosition(), 1);
  }

  // What is not a number stays as pasted, and is refused: a decimal comma
  // is not taken for a grouping.
  void unclearPasteRefused() {
    OfferBoxes f;
    f.TypeOffer();
    QLineEdit* box = f.Emptied(u"مبلغ وام"_s);
    QApplication::clipboard()->setText(u"1000,50"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), u"1000,50"_s);
    QCOMPARE(f.Mistakes().size(), 1);
  }

  // Every box, list and figure says what it is to the eye and to a screen
  // reader; a box with a mistake says the mistake first, then what it is.
  void partsSayWhatTheyAre() {
    OfferBoxes f;
    f.TypeOffer();
    QLineEdit* deposit = f.Part<QLineEdit>(u"سپرده"_s);
    const QString help = deposit->toolTip();
    QVERIFY2(help.contains(u"مسدود"_s), qPrintable(help));
    QCOMPARE(deposit->accessibleDescription(), help);
    for (QLineEdit* box : f.window.findChildren<QLineEdit*>()) {
      QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->accessibleName()));
      QCOMPARE(box->accessibleDescription(), box->toolTip());
    }
    for (QLabel* figure : f.window.findChildren<QLabel*>()) {
      if (!figure->objectName().startsWith(u"Figure"_s)) continue;
      QVERIFY2(!figure->toolTip().isEmpty(), qPrintable(figure->objectName()));
      QCOMPARE(figure->accessibleDescription(), figure->toolTip());
    }

    TypeText(deposit, u"x"_s);
    const QStringList mistakes = f.Mistakes();
    QCOMPARE(mistakes.size(), 1);
    QCOMPARE(deposit->accessibleDescription(),
             mistakes.front() + u"؛ "_s + help);
    QTest::keyClick(deposit, Qt::Key_Backspace);
    QCOMPARE(deposit->accessibleDescription(), help);
  }

  // F1 opens the window's help and Esc closes it, leaving the window; the
  // «راهنما» button, last in the Tab order, opens it too.
  void helpOpensAndCloses() {
    OfferBoxes f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QLineEdit* amount = f.Part<QLineEdit>(u"مبلغ وام"_s);
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_F1);
    auto* help = f.window.findChild<QDialog*>(u"Help"_s);
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
    auto* page = help->findChild<QTextBrowser*>(u"HelpText"_s);
    QVERIFY2(page->toPlainText().contains(u"نرخ مؤثر سالانه: "_s),
             qPrintable(page->toPlainText()));
    QTRY_VERIFY(help->isActiveWindow());
    // The keys go where the focus is, which a window system may move into
    // the help a moment after making it active.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                QApplication::focusWidget()->window() == help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(f.window.isVisible());

    auto* button = f.window.findChild<QPushButton*>(u"Help"_s);
    // Last in the tab order, after the comparison file's buttons.
    QWidget* next = f.window.findChild<QPushButton*>(u"OpenComparison"_s)
                        ->nextInFocusChain();
    while ((next->focusPolicy() & Qt::TabFocus) == 0) {
      next = next->nextInFocusChain();
    }
    QCOMPARE(next, button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(help->isVisible());
  }
};

WINDOW_TEST_MAIN(OfferBoxesTest)
#include "offer_boxes_test.moc"
