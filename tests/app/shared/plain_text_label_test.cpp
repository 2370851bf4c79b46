#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/shared/plain_text_label.h"
#include "app/shared/window_font.h"
#include "app/start_up/window_resources.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt's own label for `text`, set as the details window would set it.
std::unique_ptr<QLabel> QtLabel(const QString& text, bool wrapped) {
  auto label = std::make_unique<QLabel>(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(wrapped);
  label->setFont(vamcalc::WindowFont());
  label->setLayoutDirection(Qt::RightToLeft);
  return label;
}

std::unique_ptr<QLabel> OurLabel(const QString& text, bool wrapped) {
  auto label = std::make_unique<vamcalc::PlainTextLabel>(text, wrapped);
  label->setFont(vamcalc::WindowFont());
  label->setLayoutDirection(Qt::RightToLeft);
  return label;
}

// `label` drawn at `size` on white.
QImage Drawn(QLabel& label, QSize size) {
  label.resize(size);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The smallest rectangle holding every pixel that `label` draws darker than
// its background at `size`.
QRect Ink(QLabel& label, QSize size) {
  const QImage image = Drawn(label, size);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

// How much of the ink of `a` and `b`, drawn at `size`, lies where the other
// has none: letters a pixel apart share most of their ink, words in
// another place or order share little.
double Unshared(QLabel& a, QLabel& b, QSize size) {
  const QImage first = Drawn(a, size);
  const QImage second = Drawn(b, size);
  // A pixel counts as shared when the other image has ink within a pixel.
  const auto inked = [](const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (image.rect().contains(x + dx, y + dy) &&
            qGray(image.pixel(x + dx, y + dy)) < 160) {
          return true;
        }
      }
    }
    return false;
  };
  int ink = 0;
  int unshared = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      for (const auto& [one, other] :
           {std::pair{&first, &second}, std::pair{&second, &first}}) {
        if (qGray(one->pixel(x, y)) < 160) {
          ++ink;
          unshared += inked(*other, x, y) ? 0 : 1;
        }
      }
    }
  }
  return ink == 0 ? 0 : double(unshared) / ink;
}

}  // namespace

class PlainTextLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vamcalc::LoadWindowResources(*qApp); }

  void texts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("empty, wrapped") << QString() << true;
    QTest::newRow("empty, one line") << QString() << false;
    QTest::newRow("caption") << u"جمع بازپرداخت:"_s << false;
    QTest::newRow("figure in Persian digits") << u"۱٬۵۹۴٬۱۶۶٬۶۶۶"_s << false;
    QTest::newRow("figure in Arabic digits") << u"١٬٥٩٤٬١٦٦٬٦٦٦"_s << false;
    QTest::newRow("figure in Latin digits") << u"1,594,166,666"_s << false;
    QTest::newRow("inputs line")
        << u"مبلغ وام: ۱٬۰۰۰٬۰۰۰٬۰۰۰    تعداد اقساط: ۶۰    درصد بهره: ۲۳"_s
        << false;
    QTest::newRow("words of a total")
        << u"یک میلیارد و پانصد و نود و چهار میلیون و صد و شصت و شش هزار و "
           u"ششصد و شصت و شش"_s
        << true;
    QTest::newRow("formula with symbols and digits")
        << u"فرمول سرانگشتی بسیاری از بانک‌ها: سود کل برابر مبلغ وام × درصد "
           u"سود × (تعداد اقساط + ۱) ÷ ۲۴۰۰؛ قسط، مبلغ وام و سود تقسیم بر "
           u"تعداد اقساط"_s
        << true;
    QTest::newRow("saved file's path")
        << u"CSV در «/home/user/اقساط-60.csv» ذخیره شد."_s << true;
    QTest::newRow("latin words") << u"Saved in the folder you chose, as asked."_s
                                 << true;
    QTest::newRow("two lines of its own, wrapped")
        << u"نخستین سطر\nو سطر دوم"_s << true;
    QTest::newRow("two lines of its own")
        << u"نخستین سطر\nو سطر دوم"_s << false;
    QTest::newRow("a blank line between, left to right")
        << u"First line\n\nthird line"_s << true;
    QTest::newRow("a word wider than any line")
        << u"بسیاربسیاربسیاربسیاربسیاربسیاربسیاربسیاربسیاربلند و کوتاه"_s
        << true;
  }

  // The label asks the layouts for the room Qt's label asks, give or take
  // a line where a word fits by less than a pixel: Qt counts the overhang
  // of a letter before a space, which the label does not know.
  void sizesAsQtLabel_data() { texts_data(); }
  void sizesAsQtLabel() {
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    const auto qt = QtLabel(text, wrapped);
    const auto ours = OurLabel(text, wrapped);
    const int line = qt->fontMetrics().lineSpacing() + 1;
    QVERIFY(qAbs(ours->sizeHint().height() - qt->sizeHint().height()) <= line);
    QVERIFY2(qAbs(ours->sizeHint().width() - qt->sizeHint().width()) <= 1,
             qPrintable(u"%1 against %2"_s.arg(ours->sizeHint().width())
                            .arg(qt->sizeHint().width())));
    QCOMPARE(ours->minimumSizeHint().height(), qt->minimumSizeHint().height());
    QVERIFY(qAbs(ours->minimumSizeHint().width() -
                 qt->minimumSizeHint().width()) <= 1);
    QCOMPARE(ours->hasHeightForWidth(), qt->hasHeightForWidth());
    if (!wrapped) {
      QCOMPARE(ours->sizeHint(), qt->sizeHint());
      return;
    }
    for (int width = 1; width < qt->sizeHint().width() * 2; width += 3) {
      QVERIFY2(qAbs(ours->heightForWidth(width) - qt->heightForWidth(width)) <=
                   line,
               qPrintable(u"at %1: %2 against %3"_s.arg(width)
                              .arg(ours->heightForWidth(width))
                              .arg(qt->heightForWidth(width))));
    }
  }

  // Drawn in the room it asked for, the text fills it to its last line and
  // no letter is cut off; a label kept on one line draws where Qt's does.
  void drawsInItsRoom_data() { texts_data(); }
  void drawsInItsRoom() {
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    const auto ours = OurLabel(text, wrapped);
    const int line = ours->fontMetrics().lineSpacing();
    for (const int width : {ours->minimumSizeHint().width(), 120, 180, 260,
                            420}) {
      const QSize size(width, wrapped ? ours->heightForWidth(width)
                                      : ours->sizeHint().height());
      const QRect drawn = Ink(*ours, size);
      if (text.isEmpty()) {
        QVERIFY(drawn.isNull());
        continue;
      }
      const QString where = u"at width %1: ink %2,%3 %4x%5 in %6x%7"_s.arg(width)
                                .arg(drawn.x()).arg(drawn.y())
                                .arg(drawn.width()).arg(drawn.height())
                                .arg(size.width()).arg(size.height());
      if (wrapped && ours->minimumSizeHint().width() <= width) {
        QVERIFY2(QRect(QPoint(), size).contains(drawn), qPrintable(where));
      }
      QVERIFY2(drawn.bottom() >= size.height() - line, qPrintable(where));
      // A left-to-right text, where Qt's label breaks it alike, has the
      // same words in the same places. (A right-to-left line of Qt's keeps
      // its last space at its right end; the label's lines end flush.)
      const auto qt = QtLabel(text, wrapped);
      if (!text.isRightToLeft() &&
          (!wrapped || qt->heightForWidth(width) == size.height())) {
        QVERIFY2(Unshared(*ours, *qt, size) < 0.01, qPrintable(where));
      }
      if (!wrapped) {
        const auto qt = QtLabel(text, wrapped);
        const QRect expected = Ink(*qt, size);
        QVERIFY2(qAbs(drawn.left() - expected.left()) <= 1 &&
                     qAbs(drawn.right() - expected.right()) <= 1 &&
                     qAbs(drawn.top() - expected.top()) <= 1,
                 qPrintable(where));
      }
    }
  }

  // A right-to-left text, drawn piece by piece from its measured letters,
  // looks as the same text drawn line by line: a left-to-right mark at its
  // end, which draws nothing, makes the label draw it line by line.
  void piecesDrawAsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words of a total")
        << u"یک میلیارد و پانصد و نود و چهار میلیون و صد و شصت و شش هزار و "
           u"ششصد و شصت و شش"_s;
    QTest::newRow("rounding note with marks and a joiner")
        << u"سود هر ماه از ماندهٔ اصل وام به نرخ ماهانه حساب و به نزدیک‌ترین "
           u"واحد گرد شده است؛ قسط آخر ماندهٔ اصل و سودش را تمام می‌پردازد."_s;
    QTest::newRow("brackets, Persian digits and signs")
        << u"فرمول سرانگشتی بسیاری از بانک‌ها: سود کل برابر مبلغ وام × درصد "
           u"سود × (تعداد اقساط + ۱) ÷ ۲۴۰۰؛ نرخ ۲۳٪ یا ۱۲-۱۸ درصد، ۱۰+۲ "
           u"ماه و ۱۴۰۳/۱۱/۳۰ و ۱٬۰۰۰٬۰۰۰ ریال"_s;
    QTest::newRow("brackets and Arabic digits")
        << u"سود کل برابر مبلغ وام × درصد سود × (تعداد اقساط + ١) ÷ ٢٤٠٠؛ "
           u"قسط، مبلغ وام و سود تقسیم بر تعداد اقساط"_s;
  }
  void piecesDrawAsLines() {
    QFETCH(QString, text);
    const auto pieces = OurLabel(text, true);
    const auto lines = OurLabel(text + QChar(0x200E), true);
    for (const int width : {pieces->minimumSizeHint().width(), 90, 150, 230,
                            400}) {
      const QSize size(width, pieces->heightForWidth(width));
      QCOMPARE(lines->heightForWidth(width), size.height());
      const double unshared = Unshared(*pieces, *lines, size);
      QVERIFY2(unshared < 0.01,
               qPrintable(u"at width %1: %2 of the ink differs"_s.arg(width)
                              .arg(unshared)));
    }
  }

  // A new text or font is measured anew.
  void followsTextAndFont() {
    const auto ours = OurLabel(u"کوتاه"_s, true);
    const int shortWidth = ours->sizeHint().width();
    ours->setText(u"متنی بسیار بلندتر از متن پیشین که جای بیشتری می‌خواهد"_s);
    QVERIFY(ours->sizeHint().width() > shortWidth);
    const QSize before = ours->sizeHint();
    QFont larger = ours->font();
    larger.setPointSize(larger.pointSize() * 2);
    ours->setFont(larger);
    QVERIFY(ours->sizeHint().height() > before.height());
  }
};

WINDOW_TEST_MAIN(PlainTextLabelTest)
#include "plain_text_label_test.moc"
