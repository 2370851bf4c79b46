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
#include "present/due_dates.h"
#include "present/method_table.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::OfferColumn;
using vamcalc::OffersWindow;

namespace {

// `latin` ("25.59", "1 000 000 000") as the window writes it: Persian
// digits, «٬» between groups, «٫» before the decimals.
QString Persian(const QString& latin) {
  QString text;
  for (const QChar c : latin) {
    if (c.isDigit()) {
      text += QChar(0x06F0 + c.digitValue());
    } else if (c == u' ') {
      text += QChar(0x066C);
    } else if (c == u'.') {
      text += QChar(0x066B);
    } else {
      text += c;
    }
  }
  return text;
}

QString Suffix(int offer) {
  return u"، پیشنهاد "_s + Persian(QString::number(offer));
}

struct OffersFixture {
  explicit OffersFixture(std::optional<vamcalc::LoanTerms> start = std::nullopt)
      : window(start, vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30),
               reports) {
    window.show();
  }

  // The offers, offer 1 first, in the order they stand from the right.
  QList<OfferColumn*> Columns() const {
    QList<OfferColumn*> columns;
    for (OfferColumn* column : window.findChildren<OfferColumn*>()) {
      if (column->isVisible()) columns << column;
    }
    std::sort(columns.begin(), columns.end(), [](QWidget* a, QWidget* b) {
      return a->mapTo(a->window(), QPoint()).x() >
             b->mapTo(b->window(), QPoint()).x();
    });
    return columns;
  }

  // The control named "`caption`، پیشنهاد `offer`".
  template <class Widget>
  Widget* Named(const QString& caption, int offer) const {
    for (Widget* widget : window.findChildren<Widget*>()) {
      if (widget->accessibleName() == caption + Suffix(offer)) return widget;
    }
    return nullptr;
  }

  void Type(const QString& caption, int offer, const QString& text) const {
    QLineEdit* box = Named<QLineEdit>(caption, offer);
    QVERIFY2(box != nullptr, qPrintable(caption));
    box->setFocus();
    TypeText(box, text);
  }

  // Picks the item `index` of a combo box with the keyboard.
  void Pick(const QString& caption, int offer, int index) const {
    QComboBox* choice = Named<QComboBox>(caption, offer);
    QVERIFY2(choice != nullptr, qPrintable(caption));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentIndex(), index);
  }

  // The figure `caption` of offer `offer`, read from the label whose
  // accessible name holds it, which must be the caption and the value.
  QString Figure(const QString& caption, int offer) const {
    const QString prefix = caption + Suffix(offer) + u": "_s;
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (label->accessibleName().startsWith(prefix)) {
        if (label->accessibleName() != prefix + label->text()) return u"?"_s;
        return label->text();
      }
    }
    return u"(none)"_s;
  }

  void AddOffer() const {
    auto* add = window.findChild<QPushButton*>(u"AddOffer"_s);
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    // A widget added to a shown window shows, and is laid out, when the
    // event loop comes round.
    QCoreApplication::processEvents();
  }

  QString Verdict() const {
    return window.findChild<QLabel*>(u"Verdict"_s)->text();
  }

  // The lines under the boxes of `offer` that say what is wrong.
  QStringList Mistakes(int offer) const {
    QStringList texts;
    for (QLabel* label : Columns().value(offer - 1)->findChildren<QLabel*>(
             u"Mistake"_s)) {
      if (label->isVisible()) texts << label->text();
    }
    return texts;
  }

  RecordingReports reports;
  OffersWindow window;
};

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
    for (int offer : {1, 2}) {
      f.Type(u"مبلغ وام"_s, offer, u"1000000000"_s);
      f.Type(u"تعداد اقساط"_s, offer, u"60"_s);
      f.Type(u"درصد سود"_s, offer, u"23"_s);
    }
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
    for (int offer : {1, 2}) {
      f.Type(u"مبلغ وام"_s, offer, u"1000000000"_s);
      f.Type(u"تعداد اقساط"_s, offer, u"60"_s);
      f.Type(u"درصد سود"_s, offer, u"23"_s);
    }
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
    for (int offer : {1, 2}) {
      f.Type(u"مبلغ وام"_s, offer, u"1000000000"_s);
      f.Type(u"تعداد اقساط"_s, offer, u"60"_s);
      f.Type(u"درصد سود"_s, offer, u"23"_s);
    }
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
        QVERIFY2(choice, qPrintable(caption + Suffix(offer)));
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(choice);
        QCOMPARE(list->text(QAccessible::Value), choice->currentText());
#ifdef Q_OS_UNIX
        QCOMPARE(list->text(QAccessible::Name), choice->currentText());
#endif
        QVERIFY(list->text(QAccessible::Description)
                    .startsWith(caption + Suffix(offer) + u"؛ "_s));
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
                 qPrintable(caption + Suffix(offer)));
      }
      for (const QString& caption : {u"روش"_s, u"سود تنفس"_s}) {
        QVERIFY2(f.Named<QComboBox>(caption, offer) != nullptr,
                 qPrintable(caption + Suffix(offer)));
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
    QCOMPARE(amount->accessibleName(), u"مبلغ وام"_s + Suffix(1));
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

    offers->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(offers.isNull());
    QVERIFY(main.reports.errors.isEmpty());
  }

  // The details window's button, last in its tab order but for the
  // standing window's, and its Ctrl+K open the offers window with its loan.
  void opensFromTheDetailsWindow() {
    RecordingReports reports;
    vamcalc::DetailsWindow details({u"300000000", u"36", u"4.5"}, u'.',
                                   reports);
    details.show();
    QVERIFY(QTest::qWaitForWindowActive(&details));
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
    auto* offers = details.findChild<OffersWindow*>();
    QVERIFY(offers);
    QCOMPARE(offers->findChild<QLineEdit*>(u"Box2"_s)->text(), u"4.5"_s);
    // The flows are dated from the details window's loan date.
    QAbstractItemModel* flows =
        offers->findChild<QTableView*>(u"Flows"_s)->model();
    QCOMPARE(flows->index(1, 1).data().toString(), u"۱۴۰۴/۰۷/۳۰"_s);
    QVERIFY(reports.errors.isEmpty());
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
