#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "app/details/details_window.h"
#include "app/offers/offer_column.h"
#include "app/offers/offers_window.h"
#include "form_fixture.h"
#include "offers/offers_fixture.h"
#include "present/due_dates.h"
#include "present/method_table.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::OfferColumn;
using vamcalc::OffersWindow;

namespace {


// Calculates 300 000 000 over 36 instalments at 4 % in `main` and opens
// the details window with Ctrl+J, made the active window.
vamcalc::DetailsWindow* OpenDetails(const FormFixture& main) {
  main.Fill(u"300000000"_s, u"36"_s, u"4"_s);
  QTest::keyClick(main.Box(Field::Rate), Qt::Key_Return);
  QTest::keyClick(main.Box(Field::Rate), Qt::Key_J, Qt::ControlModifier);
  auto* details = main.form.findChild<vamcalc::DetailsWindow*>();
  if (details == nullptr) return nullptr;
  details->activateWindow();
  return QTest::qWaitFor([details] {
           return QApplication::activeWindow() == details;
         })
             ? details
             : nullptr;
}

const QStringList kFigures = {u"دریافتی در آغاز"_s, u"قسط نخست"_s,
                              u"قسط آخر"_s,         u"جمع پرداختی"_s,
                              u"هزینهٔ وام"_s,       u"نرخ مؤثر سالانه"_s,
                              u"نرخ اسمی سالانه"_s};

int MethodIndex(vamcalc::LoanMethod method) {
  return static_cast<int>(&vamcalc::RowOf(method) - vamcalc::kMethods.data());
}

// Types offer 1 of the table: amount, count and the rate or the quoted
// instalment, then the optional boxes that are not empty.
void TypeOffer(const OffersFixture& f, const QString& amount,
               const QString& count, const QString& rate,
               const QString& quoted, vamcalc::LoanMethod method,
               const QString& fee, const QString& deposit,
               const QString& depositRate, const QString& grace, bool spread) {
  f.Type(u"مبلغ وام"_s, 1, amount);
  f.Type(u"تعداد اقساط"_s, 1, count);
  f.Pick(u"روش"_s, 1, MethodIndex(method));
  if (quoted.isEmpty()) {
    f.Type(u"درصد سود"_s, 1, rate);
  } else {
    f.Pick(u"درصد سود یا قسط اعلام‌شده"_s, 1, 1);
    f.Type(u"قسط اعلام‌شده"_s, 1, quoted);
  }
  const auto optional = [&f](const QString& caption, const QString& text) {
    if (!text.isEmpty()) f.Type(caption, 1, text);
  };
  optional(u"کارمزد (درصد)"_s, fee);
  optional(u"سپرده"_s, deposit);
  optional(u"سود سپرده (درصد)"_s, depositRate);
  optional(u"دورهٔ تنفس (ماه)"_s, grace);
  if (spread) f.Pick(u"سود تنفس"_s, 1, 1);
}

// Whether `rect` of `widget` is shown whole: the widget is visible and no
// widget it lies in, a scroll area's viewport or the window, cuts it.
bool ShownWhole(const QWidget* widget, const QRect& rect) {
  if (!widget->isVisible() || rect.isEmpty()) return false;
  const QWidget* window = widget->window();
  const QRect placed(widget->mapTo(window, rect.topLeft()), rect.size());
  QRect room = placed;
  for (const QWidget* at = widget; at != window; at = at->parentWidget()) {
    room &= QRect(at->mapTo(window, QPoint()), at->size());
  }
  return room == placed && window->rect().contains(placed);
}

// Whether `text` is shown whole somewhere in `window`: a label that holds
// it alone, or a cell of a table.
bool ShownSomewhere(const QWidget& window, const QString& text) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() == text &&
        label->height() >= label->heightForWidth(label->width()) &&
        ShownWhole(label, label->rect())) {
      return true;
    }
  }
  for (const QTableView* table : window.findChildren<QTableView*>()) {
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        if (cell.data().toString() == text &&
            ShownWhole(table->viewport(), table->visualRect(cell))) {
          return true;
        }
      }
    }
  }
  return false;
}


}  // namespace

class OffersWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEachOffer_data() {
    using vamcalc::LoanMethod;
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<LoanMethod>("method");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("depositRate");
    QTest::addColumn<QString>("grace");
    QTest::addColumn<bool>("spread");
    // received, first, last, paid, cost, effective %, nominal %
    QTest::addColumn<QStringList>("figures");
    const auto row = [](const char* name, QString amount, QString count,
                        QString rate, QString quoted, LoanMethod method,
                        QString fee, QString deposit, QString depositRate,
                        QString grace, bool spread, QStringList figures) {
      QTest::newRow(name) << amount << count << rate << quoted << method
                          << fee << deposit << depositRate << grace << spread
                          << figures;
    };
    const QString billion = u"1000000000"_s;
    row("equal instalments", billion, u"60"_s, u"23"_s, {}, LoanMethod::Annuity,
        {}, {}, {}, {}, false,
        {u"1 000 000 000"_s, u"28 190 471"_s, u"28 190 472"_s,
         u"1 691 428 261"_s, u"691 428 261"_s, u"25.59%"_s, u"23.00%"_s});
    row("quick rule", billion, u"60"_s, u"23"_s, {}, LoanMethod::QuickRule, {},
        {}, {}, {}, false,
        {u"1 000 000 000"_s, u"26 409 722"_s, u"26 409 735"_s,
         u"1 584 583 333"_s, u"584 583 333"_s, u"21.76%"_s, u"19.85%"_s});
    row("own method", billion, u"60"_s, u"23"_s, {}, LoanMethod::Own, {}, {},
        {}, {}, false,
        {u"1 000 000 000"_s, u"26 569 444"_s, u"26 569 470"_s,
         u"1 594 166 666"_s, u"594 166 666"_s, u"22.10%"_s, u"20.14%"_s});
    row("fee 2 %", billion, u"60"_s, u"23"_s, {}, LoanMethod::Annuity, u"2"_s,
        {}, {}, {}, false,
        {u"980 000 000"_s, u"28 190 471"_s, u"28 190 472"_s,
         u"1 691 428 261"_s, u"711 428 261"_s, u"26.82%"_s, u"24.00%"_s});
    row("deposit", billion, u"60"_s, u"18"_s, {}, LoanMethod::Annuity, {},
        u"200000000"_s, {}, {}, false,
        {u"800 000 000"_s, u"25 393 427"_s, u"25 393 470"_s,
         u"1 523 605 663"_s, u"523 605 663"_s, u"28.70%"_s, u"25.50%"_s});
    row("deposit earning 5 %", billion, u"60"_s, u"18"_s, {},
        LoanMethod::Annuity, {}, u"200000000"_s, u"5"_s, {}, false,
        {u"800 000 000"_s, u"25 393 427"_s, u"25 393 470"_s,
         u"1 523 605 663"_s, u"473 605 683"_s, u"26.20%"_s, u"23.50%"_s});
    row("grace paid monthly", billion, u"48"_s, u"20"_s, {},
        LoanMethod::Annuity, {}, {}, {}, u"6"_s, false,
        {u"1 000 000 000"_s, u"30 430 362"_s, u"30 430 390"_s,
         u"1 560 657 406"_s, u"560 657 406"_s, u"21.94%"_s, u"20.00%"_s});
    row("grace interest spread", billion, u"48"_s, u"20"_s, {},
        LoanMethod::Annuity, {}, {}, {}, u"6"_s, true,
        {u"1 000 000 000"_s, u"32 513 695"_s, u"32 513 741"_s,
         u"1 560 657 406"_s, u"560 657 406"_s, u"20.20%"_s, u"18.54%"_s});
    // Typed in Persian digits, as a Persian keyboard gives them.
    row("quick rule at 4 %, Persian digits", u"۳۰۰۰۰۰۰۰۰"_s, u"۳۶"_s,
        u"۴"_s, {}, LoanMethod::QuickRule, {}, {}, {}, {}, false,
        {u"300 000 000"_s, u"8 847 222"_s, u"8 847 230"_s, u"318 500 000"_s,
         u"18 500 000"_s, u"4.00%"_s, u"3.93%"_s});
    row("quoted instalment", billion, u"36"_s, {}, u"40000000"_s,
        LoanMethod::Annuity, {}, {}, {}, {}, false,
        {u"1 000 000 000"_s, u"40 000 000"_s, u"40 000 000"_s,
         u"1 440 000 000"_s, u"440 000 000"_s, u"28.64%"_s, u"25.45%"_s});
    row("quoted with grace", billion, u"36"_s, {}, u"40000000"_s,
        LoanMethod::Annuity, {}, {}, {}, u"3"_s, false,
        {u"1 000 000 000"_s, u"40 000 000"_s, u"40 000 000"_s,
         u"1 440 000 000"_s, u"440 000 000"_s, u"23.74%"_s, u"21.49%"_s});
  }

  void readsEachOffer() {
    QFETCH(QString, amount);
    QFETCH(QString, count);
    QFETCH(QString, rate);
    QFETCH(QString, quoted);
    QFETCH(vamcalc::LoanMethod, method);
    QFETCH(QString, fee);
    QFETCH(QString, deposit);
    QFETCH(QString, depositRate);
    QFETCH(QString, grace);
    QFETCH(bool, spread);
    QFETCH(QStringList, figures);
    OffersFixture f;
    TypeOffer(f, amount, count, rate, quoted, method, fee, deposit,
              depositRate, grace, spread);
    for (int i = 0; i < kFigures.size(); ++i) {
      QCOMPARE(f.Figure(kFigures[i], 1),
               Persian(figures[i]).replace(u'%', QChar(0x066A)));
    }
    QVERIFY(f.Mistakes(1).isEmpty());
    QVERIFY(f.reports.errors.isEmpty());
  }

  // The quoted instalment's rate, worked back from it.
  void showsTheSolvedRate() {
    OffersFixture f;
    TypeOffer(f, u"1000000000"_s, u"36"_s, {}, u"40000000"_s,
              vamcalc::LoanMethod::Annuity, {}, {}, {}, {}, false);
    QCOMPARE(f.Figure(u"نرخ حل‌شده"_s, 1), u"۲۵٫۴۵۳۴٪"_s);
  }

  void saysWhichIsCheaper() {
    OffersFixture f;
    f.AddOffer();
    QCOMPARE(f.Columns().size(), 2);
    for (int offer : {1, 2}) f.TypeFiveYears(offer);
    f.Pick(u"روش"_s, 2, MethodIndex(vamcalc::LoanMethod::QuickRule));
    QCOMPARE(f.Verdict(),
             u"ارزان‌تر: پیشنهاد ۲ با نرخ مؤثر ۲۱٫۷۶٪؛ سپس پیشنهاد ۱ ۲۵٫۵۹٪\n"
             u"هزینهٔ پیشنهاد ۱ از پیشنهاد ۲، ۱۰۶٬۸۴۴٬۹۲۸ ریال بیشتر است"_s);
    // Marked in words, not by colour alone.
    const QList<OfferColumn*> columns = f.Columns();
    QVERIFY(!columns[0]->findChild<QLabel*>(u"CheapestMark"_s)->isVisible());
    QVERIFY(columns[1]->findChild<QLabel*>(u"CheapestMark"_s)->isVisible());
    QVERIFY(columns[1]->title().contains(u"ارزان‌ترین"_s));
    QVERIFY(!columns[0]->title().contains(u"ارزان‌ترین"_s));

    // The same terms: the rates said equal, neither alone cheaper.
    f.Pick(u"روش"_s, 2, MethodIndex(vamcalc::LoanMethod::Annuity));
    QVERIFY2(f.Verdict().startsWith(
                 u"نرخ مؤثر پیشنهاد ۱ و پیشنهاد ۲ برابر است: ۲۵٫۵۹٪"_s),
             qPrintable(f.Verdict()));

    QApplication::clipboard()->clear();
    auto* copy = f.window.findChild<QPushButton*>(u"CopyComparison"_s);
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    // The terms first, the unit in the corner.
    QVERIFY(QApplication::clipboard()->text().startsWith(
        u"مبالغ به ریال\tپیشنهاد 1\tپیشنهاد 2\n"
        u"مبلغ وام\t1000000000\t1000000000\n"_s));
  }

  // A mistake in one offer is said at its box and takes that offer's
  // figures away; the other offer keeps its own, and nothing pops up.
  void badBoxKeepsTheOtherOffer() {
    OffersFixture f;
    f.AddOffer();
    for (int offer : {1, 2}) f.TypeFiveYears(offer);
    f.Type(u"سپرده"_s, 2, u"2x"_s);
    QCOMPARE(f.Mistakes(2),
             QStringList{u"سپرده باید عددی صحیح از ۰ تا مبلغ وام باشد"_s});
    QVERIFY(f.Mistakes(1).isEmpty());
    QVERIFY(f.Named<QLineEdit>(u"سپرده"_s, 2)->accessibleDescription()
                .startsWith(f.Mistakes(2).value(0) + u"؛ "_s));
    QCOMPARE(f.Figure(u"نرخ مؤثر سالانه"_s, 2), QString());
    QCOMPARE(f.Figure(u"نرخ مؤثر سالانه"_s, 1), u"۲۵٫۵۹٪"_s);
    // Out of the comparison, but not out of the verdict.
    QCOMPARE(f.Verdict(), u"پیشنهاد ۲ کامل نیست: سپرده"_s);
    QVERIFY(f.reports.errors.isEmpty());
    QVERIFY(f.reports.validations.isEmpty());

    // Mended, the figures come back and the line goes.
    QTest::keyClick(f.Named<QLineEdit>(u"سپرده"_s, 2), Qt::Key_Backspace);
    QVERIFY(f.Mistakes(2).isEmpty());
    QCOMPARE(f.Figure(u"دریافتی در آغاز"_s, 2), Persian(u"999 999 998"_s));
  }

  // A screen reader hears the whole verdict, and each list of each offer by
  // its caption and its offer as well as by its value, whatever its value:
  // Qt on Linux names a list by its value.
  void screenReaderHearsWhoseIsWhat() {
    OffersFixture f;
    f.AddOffer();
    f.AddOffer();
    for (int offer : {1, 2}) f.TypeFiveYears(offer);
    f.Pick(u"روش"_s, 2, MethodIndex(vamcalc::LoanMethod::QuickRule));
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
        f.window.findChild<QLabel*>(u"Verdict"_s));
    QVERIFY(verdict);
    QCOMPARE(verdict->text(QAccessible::Name),
             u"ارزان‌تر: پیشنهاد ۲ با نرخ مؤثر ۲۱٫۷۶٪؛ سپس پیشنهاد ۱ "
             u"۲۵٫۵۹٪\n"
             u"هزینهٔ پیشنهاد ۱ از پیشنهاد ۲، ۱۰۶٬۸۴۴٬۹۲۸ ریال بیشتر است\n"
             u"پیشنهاد ۳ کامل نیست: مبلغ وام"_s);

    const QStringList lists = {u"روش"_s, u"درصد سود یا قسط اعلام‌شده"_s,
                               u"سود تنفس"_s};
    QStringList heard;
    for (int offer : {1, 2, 3}) {
      for (const QString& caption : lists) {
        QComboBox* choice = f.Named<QComboBox>(caption, offer);
        QVERIFY2(choice, qPrintable(caption + OfferSuffix(offer)));
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(choice);
        QCOMPARE(list->text(QAccessible::Value), choice->currentText());
#ifdef Q_OS_UNIX
        QCOMPARE(list->text(QAccessible::Name), choice->currentText());
#endif
        QVERIFY(list->text(QAccessible::Description)
                    .startsWith(caption + OfferSuffix(offer) + u"؛ "_s));
        heard << list->text(QAccessible::Name) + u" "_s +
                     list->text(QAccessible::Description);
        // The caption beside it, where it has one, is tied to it too.
        QStringList labels;
        for (const auto& [label, relation] :
             list->relations(QAccessible::Label)) {
          labels << label->text(QAccessible::Name);
        }
        if (caption != lists[1]) {
          QVERIFY2(labels.contains(caption + u":"_s), qPrintable(labels.join(u'|')));
        }
      }
    }
    heard.removeDuplicates();
    QCOMPARE(heard.size(), 9);
  }

  // Every box, choice and button of an offer is named with the offer, and
  // the names follow an offer that moves up when one before it goes.
  void namesFollowTheOffer() {
    OffersFixture f;
    f.AddOffer();
    const QStringList boxes = {u"مبلغ وام"_s,      u"تعداد اقساط"_s,
                               u"درصد سود"_s,      u"قسط اعلام‌شده"_s,
                               u"کارمزد (درصد)"_s, u"کارمزد (مبلغ)"_s,
                               u"دورهٔ تنفس (ماه)"_s, u"سپرده"_s,
                               u"سود سپرده (درصد)"_s};
    for (int offer : {1, 2}) {
      for (const QString& caption : boxes) {
        QVERIFY2(f.Named<QLineEdit>(caption, offer) != nullptr,
                 qPrintable(caption + OfferSuffix(offer)));
      }
      for (const QString& caption : {u"روش"_s, u"سود تنفس"_s}) {
        QVERIFY2(f.Named<QComboBox>(caption, offer) != nullptr,
                 qPrintable(caption + OfferSuffix(offer)));
      }
      QCOMPARE(f.Named<QComboBox>(u"روش"_s, offer)->count(),
               static_cast<int>(vamcalc::kMethods.size()));
    }
    QCOMPARE(f.Columns().value(0)->layoutDirection(), Qt::RightToLeft);
    f.Type(u"مبلغ وام"_s, 2, u"5"_s);
    QPushButton* remove = f.Named<QPushButton>(u"حذف"_s, 1);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Columns().size(), 1);
    QLineEdit* moved = f.Named<QLineEdit>(u"مبلغ وام"_s, 1);
    QVERIFY(moved);
    QCOMPARE(moved->text(), u"5"_s);
    QCOMPARE(f.Named<QLineEdit>(u"مبلغ وام"_s, 2), nullptr);
  }

  // Tab runs through the offers, offer 1 first, before the month table,
  // though the offers were added after it was made.
  void tabGoesThroughTheOffersInOrder() {
    OffersFixture f;
    f.AddOffer();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto* copy = f.window.findChild<QPushButton*>(u"CopyComparison"_s);
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Named<QPushButton>(u"حذف"_s, 1));
    QLineEdit* last = f.Named<QLineEdit>(u"سود سپرده (درصد)"_s, 1);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.Named<QPushButton>(u"حذف"_s, 2));
    QLineEdit* lastOfTwo = f.Named<QLineEdit>(u"سود سپرده (درصد)"_s, 2);
    lastOfTwo->setFocus();
    QTest::keyClick(lastOfTwo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             f.window.findChild<QWidget*>(u"FlowsOffer"_s));
  }

  // A quoted instalment has no grace interest to pay: its list is off and
  // says why, to the eye and to a screen reader, until the rate is back.
  void graceChoiceOffForAQuotedInstalment() {
    OffersFixture f;
    auto* grace = f.Named<QComboBox>(u"سود تنفس"_s, 1);
    QVERIFY(grace != nullptr);
    QVERIFY(grace->isEnabled());
    f.Pick(u"درصد سود یا قسط اعلام‌شده"_s, 1, 1);
    QVERIFY(!grace->isEnabled());
    QVERIFY2(grace->toolTip().contains(u"قسط اعلام‌شده"_s),
             qPrintable(grace->toolTip()));
    QVERIFY(grace->accessibleDescription().startsWith(u"سود تنفس"_s));
    QVERIFY(grace->accessibleDescription().endsWith(grace->toolTip()));
    f.Pick(u"درصد سود یا قسط اعلام‌شده"_s, 1, 0);
    QVERIFY(grace->isEnabled());
    QVERIFY(!grace->toolTip().contains(u"قسط اعلام‌شده"_s));
  }

  // A name typed with the keys is the offer's title and its parts' names,
  // and the verdict, the results and the flows picker say it; cleared, the
  // offer goes by its number again.
  void namedOffer() {
    OffersFixture f;
    f.AddOffer();
    for (int offer : {1, 2}) f.TypeFiveYears(offer);
    f.Pick(u"روش"_s, 2, MethodIndex(vamcalc::LoanMethod::QuickRule));
    QLineEdit* name = f.Named<QLineEdit>(u"نام"_s, 2);
    QVERIFY(name != nullptr);
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->placeholderText(), u"پیشنهاد ۲"_s);
    f.Type(u"نام"_s, 2, u" بانک الف "_s);

    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
        f.window.findChild<QLabel*>(u"Verdict"_s));
    QVERIFY(verdict);
    QCOMPARE(verdict->text(QAccessible::Name),
             u"ارزان‌تر: بانک الف با نرخ مؤثر ۲۱٫۷۶٪؛ سپس پیشنهاد ۱ ۲۵٫۵۹٪\n"
             u"هزینهٔ پیشنهاد ۱ از بانک الف، ۱۰۶٬۸۴۴٬۹۲۸ ریال بیشتر است"_s);
    QCOMPARE(f.Columns().value(1)->title(), u"بانک الف (ارزان‌ترین)"_s);
    QVERIFY(f.Named<QComboBox>(u"روش"_s, 2) == nullptr);
    QComboBox* method = nullptr;
    for (QComboBox* choice : f.window.findChildren<QComboBox*>()) {
      if (choice->accessibleDescription().startsWith(u"روش، بانک الف؛"_s)) {
        method = choice;
      }
    }
    QVERIFY(method != nullptr);
    QCOMPARE(method->currentIndex(),
             MethodIndex(vamcalc::LoanMethod::QuickRule));
    bool figureNamed = false;
    for (QLabel* label : f.window.findChildren<QLabel*>()) {
      figureNamed = figureNamed || label->accessibleName() ==
                                       u"نرخ مؤثر سالانه، بانک الف: ۲۱٫۷۶٪"_s;
    }
    QVERIFY(figureNamed);
    QAbstractItemModel* results =
        f.window.findChild<QTableView*>(u"Results"_s)->model();
    QCOMPARE(results->index(1, 0).data().toString(),
             u"بانک الف (ارزان‌ترین)"_s);
    auto* picker = f.window.findChild<QComboBox*>(u"FlowsOffer"_s);
    QCOMPARE(picker->itemText(1), u"بانک الف"_s);

    // Removing offer 1 renumbers the unnamed, and the name stays its own.
    QPushButton* remove = f.Named<QPushButton>(u"حذف"_s, 1);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f.Columns().size(), 1);
    QCOMPARE(f.Columns().value(0)->title(), u"بانک الف"_s);
    f.AddOffer();
    QCOMPARE(f.Named<QLineEdit>(u"نام"_s, 2)->placeholderText(),
             u"پیشنهاد ۲"_s);

    // Cleared, the offer goes by its number again.
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(f.Columns().value(0)->title(), u"پیشنهاد ۱"_s);
    QVERIFY(f.Named<QLineEdit>(u"مبلغ وام"_s, 1) != nullptr);
    QVERIFY(f.reports.errors.isEmpty());
  }

  // A very long name is cut in the title, not the offer made wider; whole
  // in the names a screen reader reads and in the title's tooltip.
  void longNameKeepsTheLayout() {
    OffersFixture f;
    f.AddOffer();
    f.window.resize(800, 600);
    QCoreApplication::processEvents();
    OfferColumn* column = f.Columns().value(0);
    const int width = column->width();
    const QString longName = QString(u"بانک اقتصاد نوین "_s).repeated(12).trimmed();
    QLineEdit* name = f.Named<QLineEdit>(u"نام"_s, 1);
    name->setFocus();
    name->setText(longName);
    QCoreApplication::processEvents();
    QCOMPARE(column->width(), width);
    QVERIFY(column->title().size() < longName.size());
    QCOMPARE(column->toolTip(), longName);
    QCOMPARE(column->accessibleName(), longName);
    QVERIFY(f.Named<QLineEdit>(u"مبلغ وام"_s, 1) == nullptr);
    bool named = false;
    for (QLineEdit* box : f.window.findChildren<QLineEdit*>()) {
      named = named || box->accessibleName() == u"مبلغ وام، "_s + longName;
    }
    QVERIFY(named);
    QVERIFY(f.window.findChild<QWidget*>(u"Offers"_s)->width() <=
            f.window.width());
  }

  void answerAtAGlance_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("first size") << QSize(1100, 760);
    QTest::newRow("800 by 600") << QSize(800, 600);
  }

  // Every offer's effective rate and cost, and the verdict, shown whole
  // without scrolling, at the window's first size and on a small screen.
  void answerAtAGlance() {
    QFETCH(QSize, size);
    OffersFixture f;
    TypeFourOffers(f);
    NameFourOffers(f);
    f.window.resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(f.window.size(), size);
    const QStringList rates = {u"۲۵٫۵۹٪"_s, u"۲۷٫۰۷٪"_s, u"۲۳٫۷۴٪"_s,
                               u"۲۰٫۲۰٪"_s};
    const QStringList costs = {Persian(u"691 428 261"_s),
                               Persian(u"483 605 683"_s),
                               Persian(u"440 000 000"_s),
                               Persian(u"560 657 406"_s)};
    for (int offer = 1; offer <= 4; ++offer) {
      QVERIFY2(ShownSomewhere(f.window, rates[offer - 1]),
               qPrintable(rates[offer - 1]));
      QVERIFY2(ShownSomewhere(f.window, costs[offer - 1]),
               qPrintable(costs[offer - 1]));
    }
    auto* verdict = f.window.findChild<QLabel*>(u"Verdict"_s);
    QVERIFY(verdict->text().startsWith(u"ارزان‌ترین: بانک د"_s));
    QVERIFY2(ShownSomewhere(f.window, verdict->text()),
             qPrintable(verdict->text()));
    QVERIFY(f.reports.errors.isEmpty());
  }

  // A line under a box of one offer neither shrinks a box nor moves one
  // offer's boxes from the same boxes of the others.
  void errorLineKeepsTheRowsLevel() {
    OffersFixture f;
    TypeFourOffers(f);
    NameFourOffers(f);
    f.window.resize(800, 600);
    QCoreApplication::processEvents();
    const QList<OfferColumn*> columns = f.Columns();
    QWidget* row = columns.value(0)->parentWidget();
    const auto places = [&columns, row] {
      QList<QList<QRect>> all;
      for (OfferColumn* column : columns) {
        QList<QRect>& boxes = all.emplace_back();
        // In the order they were made, the same in every offer.
        for (QWidget* part : column->findChildren<QWidget*>()) {
          if (part->isVisible() && (qobject_cast<QLineEdit*>(part) ||
                                    qobject_cast<QComboBox*>(part))) {
            boxes << QRect(part->mapTo(row, QPoint()), part->size());
          }
        }
      }
      return all;
    };
    const QList<QList<QRect>> before = places();
    QLineEdit* deposit = nullptr;
    for (QLineEdit* box : f.window.findChildren<QLineEdit*>()) {
      if (box->accessibleName() == u"سپرده، بانک ب"_s) deposit = box;
    }
    QVERIFY(deposit != nullptr);
    deposit->setFocus();
    TypeText(deposit, u"x"_s);
    QCOMPARE(f.Mistakes(2).size(), 1);
    QCoreApplication::processEvents();
    const QList<QList<QRect>> after = places();
    for (int offer = 0; offer < 4; ++offer) {
      QCOMPARE(after[offer].size(), before[offer].size());
      for (int box = 0; box < after[offer].size(); ++box) {
        // The same size, and level with the first offer's.
        QCOMPARE(after[offer][box].size(), before[offer][box].size());
        QCOMPARE(after[offer][box].y(), after[0][box].y());
      }
    }
    // Not cut: each box at least as wide as its text needs.
    for (QLineEdit* box : columns.value(1)->findChildren<QLineEdit*>()) {
      if (box->isVisible()) {
        QVERIFY(box->width() >= box->minimumSizeHint().width());
      }
    }
  }

  void holdsFourOffersAtMost() {
    OffersFixture f;
    for (int i = 0; i < 5; ++i) f.AddOffer();
    QCOMPARE(f.Columns().size(), 4);
    QVERIFY(!f.window.findChild<QPushButton*>(u"AddOffer"_s)->isEnabled());
  }

  // The flows of the offer picked, copied as a table under the offer's name
  // and terms; a file that cannot be written is reported and nothing is
  // left half written.
  void flowsCopiedAndSaved() {
    OffersFixture f;
    f.Type(u"مبلغ وام"_s, 1, u"1200"_s);
    f.Type(u"تعداد اقساط"_s, 1, u"2"_s);
    f.Type(u"درصد سود"_s, 1, u"12"_s);
    auto* table = f.window.findChild<QTableView*>(u"Flows"_s);
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(table->model()->index(3, 2).data().toString(), u"۱٬۲۱۸"_s);
    // A negative net with its sign held at the left of the digits.
    QCOMPARE(table->model()->index(1, 4).data().toString(),
             u"\u200E\u2212۶۰۹"_s);
    auto* copy = f.window.findChild<QPushButton*>(u"CopyTable"_s);
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Space);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    const QStringList head = {u"پیشنهاد 1"_s,
                              u"مبلغ وام\t1200"_s,
                              u"تعداد اقساط\t2"_s,
                              u"روش\tاقساط مساوی"_s,
                              u"درصد سود\t12%"_s,
                              u"کارمزد (درصد)\t0%"_s,
                              u"کارمزد (مبلغ)\t0"_s,
                              u"دورهٔ تنفس (ماه)\t0"_s,
                              u"سود تنفس\tهر ماه"_s,
                              u"سپرده\t0"_s,
                              u"سود سپرده (درصد)\t0%"_s,
                              QString()};
    QCOMPARE(lines.mid(0, head.size()), head);
    QCOMPARE(lines.value(12), u"ماه\tتاریخ\tپرداختی\tدریافتی\tخالص"_s);
    QVERIFY2(lines.value(16).startsWith(u"جمع\t\t1218\t1200\t-18"_s),
             qPrintable(lines.value(16)));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"flows.csv"_s);
    QVERIFY(ExportsOf(f.window).Save(u"csv", path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(
        "\xEF\xBB\xBF" + u"پیشنهاد 1\r\nمبلغ وام,1200\r\n"_s.toUtf8()));
    // A folder where the file should go.
    QVERIFY(!ExportsOf(f.window).Save(u"csv", dir.path()));
    QCOMPARE(f.reports.errors.size(), 1);

    const QString pdfPath = dir.filePath(u"flows.pdf"_s);
    QVERIFY(ExportsOf(f.window).Save(u"pdf", pdfPath));
    QVERIFY(!ExportsOf(f.window).Save(u"pdf", dir.path()));
    QCOMPARE(f.reports.errors.size(), 2);
    const QString text = PdfText(pdfPath);
    if (text.isNull()) {
      QSKIP("pdftotext (poppler-utils) is not installed to read the PDF");
    }
    // The offer's figures above the table, a month's net flow and the
    // totals' net in it, the minus at the left as on the screen.
    for (const QString& figure : {u"۱٬۲۱۸"_s, u"\u2212۶۰۹"_s, u"\u2212۱۸"_s}) {
      QVERIFY2(text.contains(figure), qPrintable(figure + u"\n"_s + text));
    }
    // Its terms too, read back from the letters' joined forms pdftotext
    // gives.
    const QString letters = text.normalized(QString::NormalizationForm_KC);
    for (const QString& term : {u"مبلغ وام"_s, u"تعداد اقساط"_s,
                                u"اقساط مساوی"_s, u"درصد سود"_s}) {
      QVERIFY2(letters.contains(term), qPrintable(term + u"\n"_s + letters));
    }
  }

  // Ctrl+K in the main window after a Calculate: offer 1 holds its loan,
  // equal instalments; closed, the window is freed.
  void opensFromTheMainWindow() {
    FormFixture main;
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    main.Type(Field::Amount, u"1000000000"_s);
    main.Type(Field::Count, u"60"_s);
    main.Type(Field::Rate, u"23"_s);
    QTest::keyClick(main.Box(Field::Rate), Qt::Key_Return);
    QTest::keyClick(main.Box(Field::Rate), Qt::Key_K, Qt::ControlModifier);
    QPointer<OffersWindow> offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers);
    QVERIFY(offers->isVisible());
    auto* amount = offers->findChild<QLineEdit*>(u"Box0"_s);
    QCOMPARE(amount->accessibleName(), u"مبلغ وام"_s + OfferSuffix(1));
    QCOMPARE(amount->text(), u"1,000,000,000"_s);
    QCOMPARE(offers->findChild<QLineEdit*>(u"Box1"_s)->text(), u"60"_s);
    QCOMPARE(offers->findChild<QLineEdit*>(u"Box2"_s)->text(), u"23"_s);
    QLabel* effective = nullptr;
    for (QLabel* label : offers->findChildren<QLabel*>()) {
      if (label->accessibleName().startsWith(u"نرخ مؤثر سالانه"_s)) {
        effective = label;
      }
    }
    QVERIFY(effective);
    QCOMPARE(effective->accessibleName(),
             u"نرخ مؤثر سالانه، پیشنهاد ۱: ۲۵٫۵۹٪"_s);

    // Ctrl+K again brings the same window forward, typing kept.
    TypeText(amount, u"0"_s);
    main.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    QTest::keyClick(main.Box(Field::Rate), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(main.form.findChildren<OffersWindow*>().size(), 1);
    QCOMPARE(amount->text(), u"10,000,000,000"_s);
    QVERIFY(main.reports.errors.isEmpty());
  }

  // Offers are collected over days: closing the window, by Esc or with the
  // details window it was asked from, keeps them for the next opening, and
  // a new loan's terms do not overwrite what was typed.
  void offersKeptAcrossClosing() {
    FormFixture main;
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    vamcalc::DetailsWindow* details = OpenDetails(main);
    QVERIFY(details);
    QTest::keyClick(details, Qt::Key_K, Qt::ControlModifier);
    QPointer<OffersWindow> offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers);
    QVERIFY(QTest::qWaitForWindowActive(offers));
    auto* add = offers->findChild<QPushButton*>(u"AddOffer"_s);
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    QCoreApplication::processEvents();
    QList<QLineEdit*> amounts;
    for (QLineEdit* box : offers->findChildren<QLineEdit*>(u"Box0"_s)) {
      amounts << box;
    }
    QCOMPARE(amounts.size(), 2);
    amounts[1]->setFocus();
    TypeText(amounts[1], u"700"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!offers->isVisible());
    details->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.Fill(u"900000000"_s, u"12"_s, u"18"_s);
    QTest::keyClick(main.Box(Field::Rate), Qt::Key_Return);
    main.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    QTest::keyClick(main.Box(Field::Rate), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(offers);
    QVERIFY(offers->isVisible());
    QCOMPARE(offers->findChildren<OfferColumn*>().size(), 2);
    QCOMPARE(amounts[0]->text(), u"300,000,000"_s);
    QCOMPARE(amounts[1]->text(), u"700"_s);
    QCOMPARE(main.form.findChildren<OffersWindow*>().size(), 1);
    QVERIFY2(main.reports.errors.isEmpty(),
             qPrintable(main.reports.errors.join(u'\n')));
  }

  // «حذف» can be taken back, by the button the status line shows or by
  // Ctrl+Z even from a box that has typing of its own to undo, until the
  // next change; the offer comes back in its place with what it held.
  void removalUndone_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("changedFirst");
    QTest::newRow("button") << false << false;
    QTest::newRow("ctrlZ") << true << false;
    QTest::newRow("lostAfterAChange") << true << true;
  }
  void removalUndone() {
    QFETCH(bool, byKey);
    QFETCH(bool, changedFirst);
    OffersFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.AddOffer();
    f.AddOffer();
    f.Type(u"مبلغ وام"_s, 1, u"100"_s);
    f.Type(u"مبلغ وام"_s, 2, u"200"_s);
    f.Type(u"مبلغ وام"_s, 3, u"300"_s);
    QPushButton* remove = f.Named<QPushButton>(u"حذف"_s, 2);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(f.Columns().size(), 2);
    auto* undo = f.window.findChild<QPushButton*>(u"UndoRemove"_s);
    QVERIFY(undo->isVisible());
    QVERIFY(f.window.findChild<QLabel*>(u"SaveStatus"_s)
                ->text()
                .endsWith(u"پیشنهاد ۲ حذف شد."_s));
    QLineEdit* third = f.Named<QLineEdit>(u"مبلغ وام"_s, 2);
    QCOMPARE(third->text(), u"300"_s);
    if (changedFirst) {
      third->setFocus();
      TypeText(third, u"0"_s);
      QVERIFY(!undo->isVisible());
    }
    if (byKey) {
      third->setFocus();
      QTest::keyClick(third, Qt::Key_Z, Qt::ControlModifier);
    } else {
      undo->setFocus();
      QTest::keyClick(undo, Qt::Key_Space);
    }
    if (changedFirst) {
      QCOMPARE(f.Columns().size(), 2);
      // The key went to the box, which took back its own typing.
      QVERIFY(third->text() != u"3000"_s);
      return;
    }
    QCOMPARE(f.Columns().size(), 3);
    QVERIFY(!undo->isVisible());
    QCOMPARE(f.Named<QLineEdit>(u"مبلغ وام"_s, 2)->text(), u"200"_s);
    QCOMPARE(f.Named<QLineEdit>(u"مبلغ وام"_s, 3)->text(), u"300"_s);
    QCOMPARE(QApplication::focusWidget(), f.Named<QLineEdit>(u"نام"_s, 2));
    QVERIFY(f.Verdict().contains(u"پیشنهاد ۳"_s));
  }

  // The details window's button, last in its tab order but for the
  // standing window's, and its Ctrl+K open the offers window with its loan.
  void opensFromTheDetailsWindow() {
    FormFixture main;
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    vamcalc::DetailsWindow* found = OpenDetails(main);
    QVERIFY(found);
    vamcalc::DetailsWindow& details = *found;
    auto* button = details.findChild<QPushButton*>(u"OpenOffers"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u"مقایسهٔ پیشنهادها…"_s);
    QCOMPARE(button->nextInFocusChain()->window(), &details);
    QWidget* last = &details;
    while (last->nextInFocusChain() != &details) last = last->nextInFocusChain();
    QCOMPARE(last, details.findChild<QPushButton*>(u"OpenStanding"_s));
    QCOMPARE(button->nextInFocusChain(), last);
    details.findChild<QDateEdit*>(u"LoanDate"_s)
        ->setDate(vamcalc::JalaliCalendar().dateFromParts(1404, 6, 31));
    QTest::keyClick(&details, Qt::Key_K, Qt::ControlModifier);
    auto* offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers);
    QVERIFY(offers->isVisible());
    QCOMPARE(offers->findChild<QLineEdit*>(u"Box2"_s)->text(), u"4"_s);
    // The flows are dated from the details window's loan date.
    QAbstractItemModel* flows =
        offers->findChild<QTableView*>(u"Flows"_s)->model();
    QCOMPARE(flows->index(1, 1).data().toString(), u"۱۴۰۴/۰۷/۳۰"_s);
    QVERIFY2(main.reports.errors.isEmpty(),
             qPrintable(main.reports.errors.join(u'\n')));
  }


  // Before any Calculate there is no loan to start from.
  void opensEmptyBeforeCalculate() {
    FormFixture main;
    QVERIFY(QTest::qWaitForWindowActive(&main.form));
    QTest::keyClick(main.Box(Field::Amount), Qt::Key_K, Qt::ControlModifier);
    auto* offers = main.form.findChild<OffersWindow*>();
    QVERIFY(offers);
    QCOMPARE(offers->findChild<QLineEdit*>(u"Box0"_s)->text(), QString());
  }
};

WINDOW_TEST_MAIN(OffersWindowTest)
#include "offers_window_test.moc"
