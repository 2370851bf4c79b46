#include <QAbstractItemModelTester>
#include <QFont>
#include <QTest>
#include <memory>
#include <variant>

#include "app/shared/figure_table_model.h"
#include "loan/offers.h"
#include "present/due_dates.h"
#include "present/loan_details.h"
#include "present/offer_flows_table.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;
using vamcalc::FigureTableModel;
using vamcalc::Figures;
using vamcalc::ScheduleTable;

Q_DECLARE_METATYPE(vamcalc::Figures)

namespace {

// The schedule of the program's own method for `inputs`, dated 1403/11/30.
std::shared_ptr<const ScheduleTable> TableFor(
    const vamcalc::LoanInputs& inputs) {
  auto outcome = vamcalc::LoanDetails::Read(inputs, u'.');
  const auto& details = std::get<vamcalc::LoanDetails>(outcome);
  return std::make_shared<const ScheduleTable>(details.Schedule(
      0, vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30)));
}

// 1 000 000 over 12 instalments at 18 %: twelve lines and the totals.
std::shared_ptr<const ScheduleTable> Twelve() {
  return TableFor({u"1000000", u"12", u"18"});
}

std::shared_ptr<const ScheduleTable> NoLines() {
  return std::make_shared<const ScheduleTable>();
}

// The cash flows of 1200 over 2 months at 12 %: months 0 to 2 and the
// totals, in five columns.
std::shared_ptr<const vamcalc::OfferFlowsTable> Flows() {
  const vamcalc::OfferTerms terms{1200, 2, vamcalc::LoanMethod::Annuity,
                                  vamcalc::YearlyRate{120'000}};
  return std::make_shared<const vamcalc::OfferFlowsTable>(
      std::get<vamcalc::OfferResult>(vamcalc::WorkOutOffer(terms)).flows,
      vamcalc::JalaliCalendar().dateFromParts(1403, 11, 30));
}

// A model watched by Qt's model tester, which stops the program at the
// first broken promise of a model: a bad index, a row count that does not
// follow the reset, a change signalled outside the table.
struct Watched {
  Watched()
      : tester(&model,
               QAbstractItemModelTester::FailureReportingMode::Fatal) {}
  FigureTableModel model{NoLines()};
  QAbstractItemModelTester tester;
};

}  // namespace

class FigureTableModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Tables of every size in turn (no lines, 2 and 1201), the digits
  // switched on a full and an empty table, a table of another shape, a
  // table replaced with one of no lines: the tester checks the model at
  // each step, and the counts follow the table.
  void keepsItsPromises() {
    Watched w;
    QCOMPARE(w.model.rowCount(), 0);
    QCOMPARE(w.model.columnCount(), 6);
    w.model.SetFigures(Figures::Latin);
    w.model.SetTable(TableFor({u"1000000", u"1", u"18"}));
    QCOMPARE(w.model.rowCount(), 2);
    w.model.SetTable(TableFor({u"1000000000", u"1200", u"23"}));
    QCOMPARE(w.model.rowCount(), 1201);
    w.model.SetFigures(Figures::Persian);
    QCOMPARE(w.model.index(1199, 0).data().toString(), u"۱۲۰۰"_s);
    QCOMPARE(w.model.index(1200, 0).data().toString(), u"جمع"_s);
    w.model.SetFigures(Figures::Latin);
    QCOMPARE(w.model.index(1199, 0).data().toString(), u"1200"_s);
    w.model.SetTable(NoLines());
    QCOMPARE(w.model.rowCount(), 0);
    QVERIFY(!w.model.index(0, 0).isValid());
    w.model.SetFigures(Figures::Persian);
    w.model.SetTable(Twelve());
    QCOMPARE(w.model.rowCount(), 13);
    w.model.SetTable(Flows());
    QCOMPARE(w.model.rowCount(), 4);
    QCOMPARE(w.model.columnCount(), 5);
    QCOMPARE(w.model.index(3, 2).data().toString(), u"۱٬۲۱۸"_s);
    QCOMPARE(w.model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
             u"خالص"_s);
  }

  // A new digit is announced for every cell, with the roles that change.
  void digitsAnnouncedForEveryCell() {
    FigureTableModel model(Twelve());
    QList<QList<QVariant>> changes;
    connect(&model, &FigureTableModel::dataChanged, this,
            [&changes](const QModelIndex& first, const QModelIndex& last,
                       const QList<int>& roles) {
              changes.append({first, last, QVariant::fromValue(roles)});
            });
    model.SetFigures(Figures::Latin);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), model.index(0, 0));
    QCOMPARE(changes[0][1].toModelIndex(),
             model.index(12, 5));
    const auto roles = changes[0][2].value<QList<int>>();
    QVERIFY(roles.contains(Qt::DisplayRole));
    QVERIFY(roles.contains(Qt::AccessibleTextRole));
  }

  void cells_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("first number") << 0 << 0 << Figures::Persian << u"۱"_s
                                  << false;
    QTest::newRow("first due date in a leap Esfand")
        << 0 << 1 << Figures::Persian << u"۱۴۰۳/۱۲/۳۰"_s << false;
    QTest::newRow("instalment") << 0 << 2 << Figures::Persian << u"۹۲٬۰۸۳"_s
                                << false;
    QTest::newRow("instalment in Latin digits")
        << 0 << 2 << Figures::Latin << u"92,083"_s << false;
    QTest::newRow("nothing left owed") << 11 << 5 << Figures::Persian
                                       << u"۰"_s << false;
    QTest::newRow("totals caption") << 12 << 0 << Figures::Persian
                                    << u"جمع"_s << true;
    QTest::newRow("total repayment") << 12 << 2 << Figures::Persian
                                     << u"۱٬۱۰۵٬۰۰۰"_s << true;
    QTest::newRow("total interest in Latin digits")
        << 12 << 3 << Figures::Latin << u"105,000"_s << true;
  }

  // A cell gives the same text to the eye and to a screen reader, centred;
  // only the totals row is bold.
  void cells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Figures, figures);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    Watched w;
    w.model.SetTable(Twelve());
    w.model.SetFigures(figures);
    const QModelIndex cell = w.model.index(row, column);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), text);
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), text);
    QCOMPARE(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    const QVariant font = cell.data(Qt::FontRole);
    QCOMPARE(font.isValid() && font.value<QFont>().bold(), bold);
    QVERIFY(!cell.data(Qt::EditRole).isValid());
  }

  // The headings across the top, none down the side or past the last column.
  void headings() {
    Watched w;
    w.model.SetTable(Twelve());
    QStringList headings;
    for (int c = 0; c < w.model.columnCount(); ++c) {
      headings << w.model.headerData(c, Qt::Horizontal, Qt::DisplayRole)
                      .toString();
    }
    QCOMPARE(headings, QStringList({u"شماره"_s, u"تاریخ سررسید"_s,
                                    u"مبلغ قسط"_s, u"سود"_s, u"اصل"_s,
                                    u"مانده"_s}));
    QVERIFY(!w.model.headerData(6, Qt::Horizontal,
                                Qt::DisplayRole)
                 .isValid());
    QVERIFY(!w.model.headerData(-1, Qt::Horizontal, Qt::DisplayRole).isValid());
    QVERIFY(!w.model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
  }

  // A cell has no rows or columns under it: the table is flat.
  void flat() {
    Watched w;
    w.model.SetTable(Twelve());
    const QModelIndex cell = w.model.index(3, 2);
    QVERIFY(cell.isValid());
    QCOMPARE(w.model.rowCount(cell), 0);
    QCOMPARE(w.model.columnCount(cell), 0);
    QVERIFY(!w.model.index(0, 0, cell).isValid());
  }
};

WINDOW_TEST_MAIN(FigureTableModelTest)
#include "figure_table_model_test.moc"
