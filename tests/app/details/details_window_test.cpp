#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>

#include "app/details/details_window.h"
#include "app/details/method_panel.h"
#include "app/start_up/window_resources.h"
#include "form_fixture.h"
#include "present/due_dates.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::DetailsWindow;

namespace {

// A window for 1 000 000 over 12 instalments at 18 %, dated 1403/11/30 so
// that the first instalment falls in a leap Esfand.
struct DetailsFixture {
  explicit DetailsFixture(const vamcalc::LoanInputs& inputs = {u"1000000",
                                                               u"12", u"18"})
      : window(inputs, u'.', reports) {
    if (auto* date = Date()) {
      date->setDate(vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30));
    }
    window.show();
  }

  QDateEdit* Date() const {
    return window.findChild<QDateEdit*>(u"LoanDate"_s);
  }
  QTableView* Table() const {
    return window.findChild<QTableView*>(u"Schedule"_s);
  }
  QString Cell(int row, int column) const {
    return Table()->model()->index(row, column).data().toString();
  }
  template <class Widget>
  Widget* Child(const QString& name) const {
    return window.findChild<Widget*>(name);
  }
  // The panel of the method shown `n`th from the right, from 0.
  QGroupBox* Panel(int n) const {
    QList<QGroupBox*> panels = window.findChildren<QGroupBox*>();
    std::sort(panels.begin(), panels.end(), [](QGroupBox* a, QGroupBox* b) {
      return a->mapTo(a->window(), QPoint()).x() >
             b->mapTo(b->window(), QPoint()).x();
    });
    return panels.value(n);
  }
  // The texts of the labels in `panel`, in the order they were made.
  static QStringList Texts(QGroupBox* panel) {
    QStringList texts;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
      texts << label->text();
    }
    return texts;
  }

  RecordingReports reports;
  DetailsWindow window;
};

}  // namespace

class DetailsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's own font and Qt's Persian texts, as the program has them
  // when it opens the window.
  void initTestCase() { vamcalc::LoadWindowResources(*qApp); }

  void rejectedInputsGiveOneLine_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("expected");
    QTest::newRow("amount with a fraction")
        << "1000.5" << "12" << "18"
        << u"مبلغ وام باید عددی صحیح از ۱ تا ۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"_s;
    QTest::newRow("too many instalments")
        << "1000000" << "1201" << "18"
        << u"تعداد اقساط باید عددی صحیح از ۱ تا ۱٬۲۰۰ باشد"_s;
    QTest::newRow("five decimals of rate")
        << "1000000" << "12" << "18.00001"
        << u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار باشد"_s;
  }

  // Inputs the main window takes but the methods cannot serve: one line,
  // no table, no figures.
  void rejectedInputsGiveOneLine() {
    QFETCH(QString, amount);
    QFETCH(QString, count);
    QFETCH(QString, rate);
    QFETCH(QString, expected);
    RecordingReports reports;
    DetailsWindow window({amount.toStdU16String(), count.toStdU16String(),
                          rate.toStdU16String()},
                         u'.', reports);
    window.show();
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    QCOMPARE(children.size(), 1);
    auto* line = qobject_cast<QLabel*>(children.front());
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), expected);
    QCOMPARE(window.windowTitle(), u"جزئیات وام و جدول اقساط"_s);
    QVERIFY(reports.errors.isEmpty());
  }

  // Right to left: the program's own method at the right, then the quick
  // rule, then equal instalments; a last instalment only where it differs.
  void methodsSideBySide() {
    DetailsFixture f;
    QCOMPARE(f.window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(f.Panel(0)->title(), u"روش همین برنامه"_s);
    QCOMPARE(f.Panel(1)->title(), u"قاعدهٔ سرانگشتی بانک‌ها"_s);
    QCOMPARE(f.Panel(2)->title(), u"اقساط مساوی"_s);
    const QStringList own = DetailsFixture::Texts(f.Panel(0));
    QVERIFY(own.contains(u"۹۲٬۰۸۳"_s));
    QVERIFY(own.contains(u"۱۰۵٬۰۰۰"_s));
    QVERIFY(own.contains(u"۱٬۱۰۵٬۰۰۰"_s));
    QVERIFY(own.contains(u"صد و پنج هزار"_s));
    // 12 × 92 083 falls 4 short of 1 105 000: the last instalment takes them.
    QVERIFY(own.contains(u"قسط آخر:"_s));
    QVERIFY(own.contains(u"۹۲٬۰۸۷"_s));
    // 1 000 000 × 18 × 13 / 2400 = 97 500; 1 097 500 / 12 rounded down is
    // 91 458, and the last takes the 4 left over.
    const QStringList quick = DetailsFixture::Texts(f.Panel(1));
    QVERIFY(quick.contains(u"قسط آخر:"_s));
    QVERIFY(quick.contains(u"۹۱٬۴۵۸"_s));
    QVERIFY(quick.contains(u"۹۱٬۴۶۲"_s));
    QVERIFY(quick.contains(u"۹۷٬۵۰۰"_s));
    QVERIFY(quick.contains(u"نود و هفت هزار و پانصد"_s));
    // 10^6 × 0.015 × 1.015^12 / (1.015^12 − 1) = 91 679.99…
    QVERIFY(DetailsFixture::Texts(f.Panel(2)).contains(u"۹۱٬۶۸۰"_s));

    f.Child<QCheckBox>(u"LatinDigits"_s)->click();
    QVERIFY(DetailsFixture::Texts(f.Panel(0)).contains(u"92,083"_s));
    QCOMPARE(f.Cell(0, 2), u"92,083"_s);
  }

  // Each panel draws its own frame: its title above the frame's top line,
  // every figure, word and button inside it.
  void panelFrameUnderTitle() {
    DetailsFixture f;
    for (int n = 0; n < 3; ++n) {
      QGroupBox* panel = f.Panel(n);
      const QImage image = panel->grab().toImage();
      const QRgb line =
          panel->palette().color(QPalette::Window).darker(111).rgb();
      const auto rowIsLine = [&](int y) {
        int along = 0;
        for (int x = 0; x < image.width(); ++x) {
          along += image.pixel(x, y) == line ? 1 : 0;
        }
        return along > image.width() * 9 / 10;
      };
      int top = 0;
      while (top < image.height() && !rowIsLine(top)) {
        ++top;
      }
      QVERIFY2(top < image.height(), "no frame line across the panel");
      QVERIFY(rowIsLine(image.height() - 1));
      int titleInk = 0;
      for (int y = 0; y < top; ++y) {
        for (int x = 0; x < image.width(); ++x) {
          titleInk += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
      }
      QVERIFY2(titleInk > 20, "no title above the frame");
      for (QWidget* child : panel->findChildren<QWidget*>()) {
        QVERIFY2(child->geometry().top() > top &&
                     QRect(QPoint(), image.size())
                         .adjusted(1, 1, -1, -1)
                         .contains(child->geometry()),
                 qPrintable(child->objectName()));
      }
    }
  }

  void panelTitleAsGroupBoxes_data() {
    QTest::addColumn<int>("panel");
    QTest::newRow("own method") << 0;
    QTest::newRow("quick rule") << 1;
    QTest::newRow("equal instalments") << 2;
  }

  // A panel's title, drawn by the panel itself, stands where Qt's own group
  // box of the same title and size draws it, in letters of the same weight.
  void panelTitleAsGroupBoxes() {
    QFETCH(int, panel);
    DetailsFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QGroupBox* ours = f.Panel(panel);
    QGroupBox qt(ours->title());
    qt.setFont(ours->font());
    qt.setLayoutDirection(ours->layoutDirection());
    qt.setPalette(ours->palette());
    qt.resize(ours->size());
    QStyleOptionGroupBox option;
    option.initFrom(&qt);
    option.text = qt.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = qt.alignment();
    const QRect label = qt.style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &qt);
    // The letters of the title, in the room the style gives it.
    const auto title = [&label](QGroupBox& box, qint64* amount) {
      const QImage image = box.grab().toImage();
      const int ground = qGray(
          box.palette().color(QPalette::Window).rgb());
      QRect ink;
      *amount = 0;
      for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
          const int gray = qGray(image.pixel(x, y));
          if (gray < 128) {
            ink |= QRect(x, y, 1, 1);
          }
          *amount += qMax(0, ground - gray);
        }
      }
      return ink;
    };
    qint64 ourAmount = 0;
    qint64 qtAmount = 0;
    const QRect ourInk = title(*ours, &ourAmount);
    const QRect qtInk = title(qt, &qtAmount);
    QVERIFY(!qtInk.isNull());
    const QString where = u"%1,%2 %3x%4 against %5,%6 %7x%8; ink %9 against %10"_s
                              .arg(ourInk.x()).arg(ourInk.y())
                              .arg(ourInk.width()).arg(ourInk.height())
                              .arg(qtInk.x()).arg(qtInk.y())
                              .arg(qtInk.width()).arg(qtInk.height())
                              .arg(ourAmount).arg(qtAmount);
    QVERIFY2(qAbs(ourInk.left() - qtInk.left()) <= 1 &&
                 qAbs(ourInk.right() - qtInk.right()) <= 1 &&
                 qAbs(ourInk.top() - qtInk.top()) <= 1 &&
                 qAbs(ourInk.bottom() - qtInk.bottom()) <= 1,
             qPrintable(where));
    QVERIFY2(qAbs(ourAmount - qtAmount) <= qtAmount / 10, qPrintable(where));
  }

  // A cheque gets the words without the spelling's trailing space, then the
  // unit word picked, the figure unconverted.
  void chequeWords_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("repayment");
    QTest::newRow("no unit") << 0 << u"صد و پنج هزار"_s
                             << u"یک میلیون و صد و پنج هزار"_s;
    QTest::newRow("rial") << 1 << u"صد و پنج هزار ریال"_s
                          << u"یک میلیون و صد و پنج هزار ریال"_s;
    QTest::newRow("toman") << 2 << u"صد و پنج هزار تومان"_s
                           << u"یک میلیون و صد و پنج هزار تومان"_s;
  }

  void chequeWords() {
    QFETCH(int, unit);
    QFETCH(QString, interest);
    QFETCH(QString, repayment);
    DetailsFixture f;
    f.Child<QComboBox>(u"ChequeUnit"_s)->setCurrentIndex(unit);
    QList<QPushButton*> copies;
    for (QPushButton* button : f.Panel(0)->findChildren<QPushButton*>()) {
      copies << button;
    }
    QCOMPARE(copies.size(), 2);
    copies[0]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), interest);
    copies[1]->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), repayment);
  }

  void unitShownWithWords_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("unit");
    QTest::newRow("rial") << QList<int>{Qt::Key_Down} << u"ریال"_s;
    QTest::newRow("toman") << QList<int>{Qt::Key_Down, Qt::Key_Down}
                           << u"تومان"_s;
    QTest::newRow("back to none")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}
        << QString();
  }

  // The unit picked with the keyboard follows every total in words on the
  // screen, as on the cheque; none picked, the words end with the number.
  void unitShownWithWords() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, unit);
    DetailsFixture f;
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto* units = f.Child<QComboBox>(u"ChequeUnit"_s);
    units->setFocus(Qt::TabFocusReason);
    for (const int key : keys) {
      QTest::keyClick(units, Qt::Key(key));
    }
    QCOMPARE(units->currentText(), unit.isEmpty() ? u"بدون واحد"_s : unit);
    const QString after = unit.isEmpty() ? QString() : u" "_s + unit;
    QStringList own;
    int shown = 0;
    for (int n = 0; n < 3; ++n) {
      for (QLabel* label : f.Panel(n)->findChildren<QLabel*>()) {
        if (!label->accessibleName().contains(u" به حروف: "_s)) {
          continue;
        }
        QVERIFY(label->isVisibleTo(&f.window));
        ++shown;
        const QString text = label->text();
        QVERIFY2(text.endsWith(after), qPrintable(text));
        QCOMPARE(text.endsWith(u"ریال"_s), unit == u"ریال"_s);
        QCOMPARE(text.endsWith(u"تومان"_s), unit == u"تومان"_s);
        if (n == 0) {
          own << text;
        }
      }
    }
    QCOMPARE(shown, 6);
    QCOMPARE(own, QStringList({u"صد و پنج هزار"_s + after,
                               u"یک میلیون و صد و پنج هزار"_s + after}));
  }

  void listsReadRightToLeft_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::newRow("unit list, no unit") << u"ChequeUnit"_s << 0;
    QTest::newRow("unit list, rial") << u"ChequeUnit"_s << 1;
    QTest::newRow("method list, own method") << u"ScheduleMethod"_s << 0;
    QTest::newRow("method list, equal instalments") << u"ScheduleMethod"_s << 2;
  }

  // Both lists show their item at the right end of the box, where a right
  // to left reader begins, and open their list right to left too.
  void listsReadRightToLeft() {
    QFETCH(QString, list);
    QFETCH(int, item);
    DetailsFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* box = f.Child<QComboBox>(list);
    box->setCurrentIndex(item);
    QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(box->view()->layoutDirection(), Qt::RightToLeft);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QImage image = box->grab().toImage();
    QRect ink;
    for (int y = field.top(); y <= field.bottom(); ++y) {
      for (int x = field.left(); x <= field.right(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) {
          ink |= QRect(x, y, 1, 1);
        }
      }
    }
    QVERIFY(!ink.isNull());
    const int rightGap = field.right() - ink.right();
    const int leftGap = ink.left() - field.left();
    QVERIFY2(rightGap <= 8 && rightGap <= leftGap,
             qPrintable(u"«%1»: %2 pixels free at the right, %3 at the left"_s
                            .arg(box->currentText())
                            .arg(rightGap)
                            .arg(leftGap)));
  }

  // One row per instalment and a totals row; the dates keep the loan's day
  // or the month's last; the picker changes the rows and the note.
  void schedule() {
    DetailsFixture f;
    QAbstractItemModel* model = f.Table()->model();
    QCOMPARE(model->rowCount(), 13);
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c) {
      headers << model->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({u"شماره"_s, u"تاریخ سررسید"_s,
                                   u"مبلغ قسط"_s, u"سود"_s, u"اصل"_s,
                                   u"مانده"_s}));
    QCOMPARE(f.Cell(0, 0), u"۱"_s);
    QCOMPARE(f.Cell(0, 1), u"۱۴۰۳/۱۲/۳۰"_s);
    QCOMPARE(f.Cell(1, 1), u"۱۴۰۴/۰۱/۳۰"_s);
    QCOMPARE(f.Cell(12, 0), u"جمع"_s);
    QCOMPARE(f.Cell(12, 2), u"۱٬۱۰۵٬۰۰۰"_s);
    QCOMPARE(f.Cell(12, 3), u"۱۰۵٬۰۰۰"_s);
    QCOMPARE(f.Cell(12, 4), u"۱٬۰۰۰٬۰۰۰"_s);
    QCOMPARE(f.Cell(11, 5), u"۰"_s);
    auto* note = f.Child<QLabel>(u"RoundingNote"_s);
    QVERIFY(note->text().contains(u"به پایین گرد"_s));

    f.Date()->setDate(vamcalc::JalaliCalendar().dateFromParts(1404, 6, 31));
    QCOMPARE(f.Cell(0, 1), u"۱۴۰۴/۰۷/۳۰"_s);
    QCOMPARE(f.Cell(6, 1), u"۱۴۰۵/۰۱/۳۱"_s);

    f.Child<QComboBox>(u"ScheduleMethod"_s)->setCurrentIndex(2);
    QCOMPARE(f.Cell(0, 2), u"۹۱٬۶۸۰"_s);
    // The first month's interest: 1 000 000 × 0.015.
    QCOMPARE(f.Cell(0, 3), u"۱۵٬۰۰۰"_s);
    QCOMPARE(f.Cell(12, 4), u"۱٬۰۰۰٬۰۰۰"_s);
    QVERIFY(note->text().contains(u"نزدیک‌ترین"_s));
  }

  // The loan date picker shows the Jalali calendar within its range.
  void loanDatePicker() {
    DetailsFixture f;
    QDateEdit* date = f.Date();
    QCOMPARE(date->calendar().name(), QCalendar(QCalendar::System::Jalali).name());
    QVERIFY(date->calendarPopup());
    QCOMPARE(date->displayFormat(), u"yyyy/MM/dd"_s);
    QCOMPARE(date->minimumDate(), vamcalc::FirstLoanDate());
    QCOMPARE(date->maximumDate(), vamcalc::LastLoanDate());
    QCOMPARE(date->text(), u"۱۴۰۳/۱۱/۳۰"_s);
    RecordingReports reports;
    DetailsWindow fresh({u"1000000", u"12", u"18"}, u'.', reports);
    QCOMPARE(fresh.findChild<QDateEdit*>(u"LoanDate"_s)->date(),
             QDate::currentDate());
  }

  // The month sheet, made only when first wanted, still runs right to left
  // and opens on the loan date.
  void monthSheetRightToLeft() {
    DetailsFixture f;
    QDateEdit* date = f.Date();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The arrow sits at the box's right end, the box being left to right.
    QTest::mouseClick(date, Qt::LeftButton, {},
                      QPoint(date->width() - 4, date->height() / 2));
    auto* sheet = date->findChild<QCalendarWidget*>();
    QVERIFY(sheet != nullptr);
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(sheet->selectedDate(),
             vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30));
    sheet->window()->close();
  }

  // A screen reader meets a table with its size, its headings and cells.
  void tableToAccessibility() {
    DetailsFixture f;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f.Table());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 13);
    QCOMPARE(cells->columnCount(), 6);
    QAccessibleInterface* cell = cells->cellAt(0, 2);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), u"۹۲٬۰۸۳"_s);
    const QList<QAccessibleInterface*> headers =
        cell->tableCellInterface()->columnHeaderCells();
    // Qt makes the heading's interface anew for each call and leaves it to
    // the caller; given an id, it is Qt's cache that owns and frees it.
    for (QAccessibleInterface* header : headers) {
      QAccessible::uniqueId(header);
    }
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.front()->text(QAccessible::Name), u"مبلغ قسط"_s);
  }

  // A screen reader finds every figure with its caption, and every total
  // in words with the words, each under its method's group.
  void figuresToAccessibility() {
    DetailsFixture f({u"1000000000", u"60", u"23"});
    QMap<QString, QString> groupOf;  // name of each node -> its group's name
    const std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* node, const QString& group) {
          const QString name = node->text(QAccessible::Name);
          const QString inside =
              node->role() == QAccessible::Grouping ? name : group;
          groupOf.insert(name, group);
          for (int i = 0; i < node->childCount(); ++i) {
            walk(node->child(i), inside);
          }
        };
    walk(QAccessible::queryAccessibleInterface(&f.window), QString());
    const QString own = u"روش همین برنامه"_s;
    const QString quick = u"قاعدهٔ سرانگشتی بانک‌ها"_s;
    const QString annuity = u"اقساط مساوی"_s;
    const QList<std::pair<QString, QString>> figures = {
        {own, u"مبلغ هر قسط: ۲۶٬۵۶۹٬۴۴۴"_s},
        {own, u"قسط آخر: ۲۶٬۵۶۹٬۴۷۰"_s},
        {own, u"جمع سود: ۵۹۴٬۱۶۶٬۶۶۶"_s},
        {own, u"جمع بازپرداخت: ۱٬۵۹۴٬۱۶۶٬۶۶۶"_s},
        {quick, u"مبلغ هر قسط: ۲۶٬۴۰۹٬۷۲۲"_s},
        {quick, u"قسط آخر: ۲۶٬۴۰۹٬۷۳۵"_s},
        {quick, u"جمع سود: ۵۸۴٬۵۸۳٬۳۳۳"_s},
        {quick, u"جمع بازپرداخت: ۱٬۵۸۴٬۵۸۳٬۳۳۳"_s},
        {annuity, u"مبلغ هر قسط: ۲۸٬۱۹۰٬۴۷۱"_s},
        {annuity, u"قسط آخر: ۲۸٬۱۹۰٬۴۷۲"_s},
        {annuity, u"جمع سود: ۶۹۱٬۴۲۸٬۲۶۱"_s},
        {annuity, u"جمع بازپرداخت: ۱٬۶۹۱٬۴۲۸٬۲۶۱"_s},
        {own, u"جمع سود به حروف: پانصد و نود و چهار میلیون و صد و شصت و شش "
              u"هزار و ششصد و شصت و شش"_s},
        {own, u"جمع بازپرداخت به حروف: یک میلیارد و پانصد و نود و چهار "
              u"میلیون و صد و شصت و شش هزار و ششصد و شصت و شش"_s},
        {quick, u"جمع سود به حروف: پانصد و هشتاد و چهار میلیون و پانصد و "
                u"هشتاد و سه هزار و سیصد و سی و سه"_s},
        {quick, u"جمع بازپرداخت به حروف: یک میلیارد و پانصد و هشتاد و چهار "
                u"میلیون و پانصد و هشتاد و سه هزار و سیصد و سی و سه"_s},
        {annuity, u"جمع سود به حروف: ششصد و نود و یک میلیون و چهارصد و بیست "
                  u"و هشت هزار و دویست و شصت و یک"_s},
        {annuity, u"جمع بازپرداخت به حروف: یک میلیارد و ششصد و نود و یک "
                  u"میلیون و چهارصد و بیست و هشت هزار و دویست و شصت و یک"_s},
    };
    for (const auto& [group, name] : figures) {
      QVERIFY2(groupOf.contains(name), qPrintable(name));
      QCOMPARE(groupOf.value(name), group);
    }
    // The unit picked for cheques is read with the words, as it is shown.
    f.Child<QComboBox>(u"ChequeUnit"_s)->setCurrentIndex(1);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.window);
    bool found = false;
    const std::function<void(QAccessibleInterface*)> find =
        [&](QAccessibleInterface* node) {
          found = found || node->text(QAccessible::Name) ==
                               u"جمع سود به حروف: ششصد و نود و یک میلیون و "
                               u"چهارصد و بیست و هشت هزار و دویست و شصت و "
                               u"یک ریال"_s;
          for (int i = 0; i < node->childCount(); ++i) {
            find(node->child(i));
          }
        };
    find(window);
    QVERIFY(found);
  }

  void nothingClipped_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(1, 1);
    QTest::newRow("low and wide") << QSize(900, 450);
    QTest::newRow("narrow and high") << QSize(1, 1000);
    QTest::newRow("as it opens") << QSize(900, 680);
  }

  // At any size the window allows, every label is as large as its text
  // needs, and either inside the window or in the panels' scrolled area:
  // a total in words is never cut to a fragment that reads as an amount.
  void nothingClipped() {
    QFETCH(QSize, size);
    DetailsFixture f({u"1000000000", u"60", u"23"});
    f.window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCoreApplication::processEvents();
    auto* area = f.Child<QScrollArea>(u"Methods"_s);
    QVERIFY(area != nullptr);
    QVERIFY(area->widget()->width() <= area->viewport()->width());
    int checked = 0;
    for (QLabel* label : f.window.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&f.window) || label->text().isEmpty()) {
        continue;
      }
      ++checked;
      const QString name = label->text().left(30);
      const int height = label->wordWrap()
                             ? label->heightForWidth(label->width())
                             : label->sizeHint().height();
      QVERIFY2(label->height() >= height, qPrintable(name));
      if (!label->wordWrap()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
      }
      const bool scrolled = area->widget()->isAncestorOf(label);
      QWidget* room = scrolled ? area->widget() : &f.window;
      QVERIFY2(room->rect().contains(
                   QRect(label->mapTo(room, QPoint()), label->size())),
               qPrintable(name));
    }
    QVERIFY(checked > 20);
  }

  // Tab from the first control meets every control that takes the
  // keyboard, the table among them; Esc then closes the window.
  void keyboard() {
    DetailsFixture f;
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    std::set<QWidget*> reachable;
    for (QWidget* w : f.window.findChildren<QWidget*>()) {
      if (w->isVisibleTo(&f.window) && w->isEnabled() &&
          (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
          qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
        reachable.insert(w);
      }
    }
    QVERIFY(reachable.size() >= 12);
    const auto owner = [&reachable](QWidget* w) {
      while (w != nullptr && reachable.count(w) == 0) {
        w = w->parentWidget();
      }
      return w;
    };
    f.Date()->setFocus(Qt::TabFocusReason);
    std::set<QWidget*> met;
    // The date box takes a Tab for each of its parts before letting go.
    for (std::size_t i = 0; i <= reachable.size() + 3 && met != reachable;
         ++i) {
      QWidget* focused = owner(QApplication::focusWidget());
      QVERIFY(focused != nullptr);
      met.insert(focused);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(met, reachable);
    f.Table()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Table(), Qt::Key_Escape);
    QVERIFY(!f.window.isVisible());
  }
};

WINDOW_TEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
