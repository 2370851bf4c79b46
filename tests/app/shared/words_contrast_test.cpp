#include <QHash>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/details/details_window.h"
#include "app/details/method_panel.h"
#include "app/start_up/window_resources.h"
#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The relative luminance of `colour`, as the Web Content Accessibility
// Guidelines (WCAG 2) define it for their contrast ratio.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92
                              : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// What the ink of `label` is drawn on in `image`, a grab of `drawn` (an
// ancestor of the label or the label's window): the colour of most of the
// pixels under the label, those where no letter is.
QColor GroundUnder(const QImage& image, const QWidget* drawn,
                   const QWidget* label) {
  const qreal ratio = image.devicePixelRatio();
  const QRect area(label->mapTo(drawn, QPoint()) * ratio,
                   label->size() * ratio);
  QHash<QRgb, int> count;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++count[image.pixel(x, y)];
    }
  }
  QRgb most = 0;
  for (auto it = count.cbegin(); it != count.cend(); ++it) {
    if (it.value() > count.value(most)) {
      most = it.key();
    }
  }
  return QColor::fromRgb(most);
}

// Whether `image` has, under `label`, a pixel of `ink` give or take the
// blending of a letter's edge: the label really draws in that colour.
bool DrawsIn(const QImage& image, const QWidget* drawn, const QWidget* label,
             const QColor& ink) {
  const qreal ratio = image.devicePixelRatio();
  const QRect area(label->mapTo(drawn, QPoint()) * ratio,
                   label->size() * ratio);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green()) +
              qAbs(pixel.blue() - ink.blue()) <=
          24) {
        return true;
      }
    }
  }
  return false;
}

// Checks that `label`'s text, in the colour its palette gives it in an
// active and in an inactive window, stands out 4.5 to 1 from the ground it
// is drawn on in `image`, the smallest contrast WCAG's level AA allows for
// text of its size. `where` names the label in a failure.
void CheckReadable(const QImage& image, const QWidget* drawn,
                   const QLabel* label, const QString& where) {
  const QColor ground = GroundUnder(image, drawn, label);
  const QColor shown = label->palette().color(QPalette::WindowText);
  QVERIFY2(DrawsIn(image, drawn, label, shown),
           qPrintable(u"%1: no ink of %2"_s.arg(where, shown.name())));
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive}) {
    const QColor ink = label->palette().color(group, QPalette::WindowText);
    const double contrast = Contrast(ink, ground);
    QVERIFY2(contrast >= 4.5,
             qPrintable(u"%1: %2 on %3, %4 to 1"_s
                            .arg(where, ink.name(), ground.name())
                            .arg(contrast, 0, 'f', 2)));
  }
}

}  // namespace

class WordsContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vamcalc::LoadWindowResources(*qApp); }

  // The measure itself, on the ratios WCAG gives as examples: black on
  // white is the most there is, a colour on itself the least.
  void contrastRatio() {
    QCOMPARE(Contrast(Qt::black, Qt::white), 21.0);
    QCOMPARE(Contrast(Qt::white, Qt::black), 21.0);
    QCOMPARE(Contrast(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // #767676 is the lightest grey that meets 4.5 on white, #777777 is not.
    QVERIFY(Contrast(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    QVERIFY(Contrast(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
  }

  // Every number's words under its box, and the results' after a
  // Calculate, read on the main window's ground.
  void mainWindowWords() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    f.Type(Field::Amount, u"1000000000"_s);
    f.Type(Field::Count, u"60"_s);
    f.Type(Field::Rate, u"23"_s);
    QTest::mouseClick(f.Button(), Qt::LeftButton);
    const QImage image = f.form.grab().toImage();
    for (const Field field : kFields) {
      vamcalc::WordsLabel* words = f.Words(field);
      QVERIFY2(!words->text().isEmpty(), FieldName(field));
      CheckReadable(image, &f.form, words, QLatin1String(FieldName(field)));
      if (QTest::currentTestFailed()) {
        return;
      }
    }
  }

  // Words left from the number before, greyed, still read on that ground.
  void staleWords() {
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Type(Field::Amount, u"2500000"_s);
    f.Paste(Field::Amount, u"-5"_s);
    vamcalc::WordsLabel* words = f.Words(Field::Amount);
    QVERIFY(words->IsStale());
    CheckReadable(f.form.grab().toImage(), &f.form, words, u"stale"_s);
  }

  // The totals in words in the details window's method panels, on the
  // shade each panel fills its frame with.
  void panelWords() {
    RecordingReports reports;
    vamcalc::DetailsWindow window({u"1000000000", u"60", u"23"}, u'.',
                                  reports);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<vamcalc::MethodPanel*> panels =
        window.findChildren<vamcalc::MethodPanel*>();
    QCOMPARE(panels.size(), 3);
    int checked = 0;
    for (vamcalc::MethodPanel* panel : panels) {
      const QImage image = panel->grab().toImage();
      for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->accessibleName().contains(u" به حروف: "_s)) {
          continue;
        }
        ++checked;
        CheckReadable(image, panel, label,
                      panel->title() + u", "_s + label->accessibleName());
        if (QTest::currentTestFailed()) {
          return;
        }
      }
    }
    // The total interest and the total repayment of each method.
    QCOMPARE(checked, 6);
  }
};

WINDOW_TEST_MAIN(WordsContrastTest)
#include "words_contrast_test.moc"
