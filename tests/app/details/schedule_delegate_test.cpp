#include <QImage>
#include <algorithm>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "app/details/schedule_delegate.h"
#include "app/shared/window_font.h"
#include "app/start_up/window_resources.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A cell of `width` holding `text`, centred as the schedule's are, drawn by
// `delegate` on white; `selected` draws it as a picked row, `bold` as the
// totals row, whose font the model gives as the schedule's model does.
QImage Cell(const QAbstractItemDelegate& delegate, const QString& text,
            int width, bool selected, bool bold) {
  QStandardItemModel model(1, 1);
  model.setData(model.index(0, 0), text);
  model.setData(model.index(0, 0), QVariant::fromValue(Qt::AlignCenter),
                Qt::TextAlignmentRole);
  if (bold) {
    QFont font;
    font.setBold(true);
    model.setData(model.index(0, 0), font, Qt::FontRole);
  }
  QTableView view;
  view.setFont(vamcalc::WindowFont());
  view.setLayoutDirection(Qt::RightToLeft);
  view.setModel(&model);
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.font = view.font();
  option.rect = QRect(0, 0, width, view.fontMetrics().height() + 8);
  option.state |= QStyle::State_Enabled | QStyle::State_Active;
  if (selected) {
    option.state |= QStyle::State_Selected;
  }
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  delegate.paint(&painter, option, model.index(0, 0));
  return image;
}

// The pixels of `image` unlike its corner's, and their colours.
QRect Ink(const QImage& image, QSet<QRgb>* colours = nullptr) {
  const QRgb ground = image.pixel(0, 0);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != ground) {
        ink |= QRect(x, y, 1, 1);
        if (colours != nullptr) {
          colours->insert(image.pixel(x, y));
        }
      }
    }
  }
  return ink;
}

// How much ink `image` holds: each pixel's distance in grey from its
// corner's, summed. A bold text holds more than the same text in regular
// letters of the same width.
qint64 InkAmount(const QImage& image) {
  const int ground = qGray(image.pixel(0, 0));
  qint64 amount = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      amount += qAbs(qGray(image.pixel(x, y)) - ground);
    }
  }
  return amount;
}

}  // namespace

class ScheduleDelegateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vamcalc::LoadWindowResources(*qApp); }

  void cells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("bold");
    QTest::newRow("amount") << u"۲۶٬۵۶۹٬۴۴۴"_s << 140 << false << false;
    QTest::newRow("date") << u"۱۴۰۴/۰۱/۳۰"_s << 140 << false << false;
    QTest::newRow("totals caption") << u"جمع"_s << 140 << false << false;
    QTest::newRow("picked row") << u"۹٬۹۰۲٬۷۷۷"_s << 140 << true << false;
    QTest::newRow("latin digits") << u"26,569,444"_s << 140 << false << false;
    QTest::newRow("as wide as the cell") << u"۲۶٬۵۶۹٬۴۴۴"_s << 64 << false
                                         << false;
    QTest::newRow("wider than the cell") << u"۱۰۰٬۹۹۹٬۹۰۰٬۰۰۰٬۰۰۰٬۰۰۰"_s << 60
                                         << false << false;
    QTest::newRow("empty") << QString() << 140 << false << false;
    QTest::newRow("bold totals caption") << u"جمع"_s << 140 << false << true;
    QTest::newRow("bold total, Persian digits")
        << u"۱٬۰۰۰٬۹۹۹٬۹۰۰٬۰۰۰٬۰۰۰"_s << 200 << false << true;
    QTest::newRow("bold total, Latin digits")
        << u"1,000,999,900,000,000"_s << 200 << false << true;
    QTest::newRow("bold total, picked") << u"۱٬۵۹۴٬۱۶۶٬۶۶۶"_s << 140 << true
                                        << true;
    QTest::newRow("bold, wider than the cell")
        << u"۱٬۰۰۰٬۹۹۹٬۹۰۰٬۰۰۰٬۰۰۰"_s << 90 << false << true;
  }

  // A cell looks as Qt's own delegate draws it: the same place, the same
  // colours, the same font, bold in the totals row; a text wider than its
  // cell is elided by Qt's delegate itself.
  void cells() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, selected);
    QFETCH(bool, bold);
    const QStyledItemDelegate qt;
    const vamcalc::ScheduleDelegate ours;
    const QImage expected = Cell(qt, text, width, selected, bold);
    const QImage drawn = Cell(ours, text, width, selected, bold);
    QSet<QRgb> expectedColours;
    QSet<QRgb> drawnColours;
    const QRect expectedInk = Ink(expected, &expectedColours);
    const QRect drawnInk = Ink(drawn, &drawnColours);
    QCOMPARE(drawn.pixel(0, 0), expected.pixel(0, 0));
    // As much ink as Qt's: the same weight of letters.
    QVERIFY2(qAbs(InkAmount(drawn) - InkAmount(expected)) <=
                 InkAmount(expected) / 10,
             qPrintable(u"%1 against %2"_s.arg(InkAmount(drawn))
                            .arg(InkAmount(expected))));
    QCOMPARE(drawnInk.isNull(), expectedInk.isNull());
    if (!drawnInk.isNull()) {
      QVERIFY2(qAbs(drawnInk.left() - expectedInk.left()) <= 1 &&
                   qAbs(drawnInk.right() - expectedInk.right()) <= 1 &&
                   qAbs(drawnInk.top() - expectedInk.top()) <= 1 &&
                   qAbs(drawnInk.bottom() - expectedInk.bottom()) <= 1,
               qPrintable(u"%1,%2 %3x%4 against %5,%6 %7x%8"_s
                              .arg(drawnInk.x()).arg(drawnInk.y())
                              .arg(drawnInk.width()).arg(drawnInk.height())
                              .arg(expectedInk.x()).arg(expectedInk.y())
                              .arg(expectedInk.width())
                              .arg(expectedInk.height())));
      // The pixel least like the ground is the text's own colour, give or
      // take the blending of a letter's edge.
      const auto strongest = [](const QSet<QRgb>& colours, QRgb ground) {
        int most = 0;
        for (const QRgb colour : colours) {
          most = std::max(most, qAbs(qGray(colour) - qGray(ground)));
        }
        return most;
      };
      QVERIFY(qAbs(strongest(drawnColours, drawn.pixel(0, 0)) -
                   strongest(expectedColours, expected.pixel(0, 0))) <= 16);
    }
  }
};

WINDOW_TEST_MAIN(ScheduleDelegateTest)
#include "schedule_delegate_test.moc"
