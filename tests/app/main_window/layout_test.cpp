/*
 * Checks the window as it stands when shown: frame and font, the place of the controls, the set-up
 * of boxes and labels, the button's picture and the walk of the Tab key. Each test builds a
 * FormFixture of its own, so no test depends on what another left in the form, and the tests may
 * run alone or in another order. The two colour functions serve only the legibility check of the
 * word labels.
 */
#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "form_fixture.h"
#include "window_test_main.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The relative luminance of `colour`, as the Web Content Accessibility
// Guidelines define it for sRGB.
double Luminance(const QColor& colour) {
  // Undoes the sRGB curve for one channel in the range 0 to 1: a straight line for the darkest
  // values, a power curve above them. The channels must be linear before they can be weighted and
  // added.
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1 and black 0.
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, from 1 (alike) to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Adding 0.05 to both keeps the divisor above zero for black: white on black gives 1.05 / 0.05 =
  // 21. Taking the larger over the smaller makes the order of the arguments irrelevant.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// QTest runs the private slots as tests; a slot ending in _data fills the table for the test of
// the same name, so the two must be renamed together.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFrame() {
    FormFixture f;
    QCOMPARE(f.form.windowTitle(),
             u"(Tormesh - Jan 2015)  - محاسبه Velnaro "_s);
    QCOMPARE(f.form.size(), QSize(400, 349));
    // Minimum and maximum both equal the size, so the user cannot resize the window.
    QCOMPARE(f.form.minimumSize(), QSize(400, 349));
    QCOMPARE(f.form.maximumSize(), QSize(400, 349));
    const Qt::WindowFlags flags = f.form.windowFlags();
    // The flags hold the window type and the hints together; the mask leaves the type alone to
    // compare.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    // Four hints are masked but three expected, so a minimise or maximise button fails the test.
    QCOMPARE(flags & (Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
             Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
    // Tahoma where it is installed, else the font the program brings.
    const QString drawnIn = QFontInfo(f.form.font()).family();
    // QFontInfo tells the font really used for drawing, which may differ from the one asked for.
    QVERIFY2(drawnIn == u"Tahoma"_s || drawnIn == u"Vazirmatn UI"_s,
             qPrintable(drawnIn));
    QCOMPARE(f.form.font().pointSize(), 8);
    const QPoint desktopCentre =
        QGuiApplication::primaryScreen()->virtualGeometry().center();
    // The centre of a QRect is rounded to whole pixels, so one pixel of difference is allowed.
    QVERIFY(
        (f.form.frameGeometry().center() - desktopCentre).manhattanLength() <=
        1);
  }

  void geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The first string is both the row's name and the object name by which geometry() finds the
    // control; the numbers are x, y, width and height.
    const std::pair<const char*, QRect> controls[] = {
        {"Label1", {263, 24, 38, 13}},  {"Label2", {263, 72, 56, 13}},
        {"Label3", {263, 129, 75, 13}}, {"Label4", {264, 185, 60, 13}},
        {"Label5", {263, 239, 64, 13}}, {"Label6", {4, 41, 380, 13}},
        {"Label7", {4, 94, 380, 13}},   {"Label8", {4, 152, 380, 13}},
        {"Label9", {4, 208, 380, 13}},  {"Label10", {4, 262, 380, 13}},
        {"Edit1", {136, 17, 121, 21}},  {"Edit2", {136, 68, 121, 21}},
        {"Edit3", {136, 127, 121, 21}}, {"Edit4", {136, 182, 121, 21}},
        {"Edit5", {136, 236, 121, 21}}, {"BitBtn1", {159, 300, 82, 25}},
        {"Button1", {12, 300, 82, 25}}};
    for (const auto& [name, place] : controls) {
      QTest::newRow(name) << QString(name) << place;
    }
  }

  // Boxes and button stand exactly where the form puts them. Labels keep
  // their corner; a caption is as wide as its text and a word label 380
  // wide, each at least as high as the form says and as a line of text.
  void geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    FormFixture f;
    auto* control = f.form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    auto* label = qobject_cast<QLabel*>(control);
    // Anything that is not a label is a box or a button and must match exactly; the return ends
    // only the current row.
    if (label == nullptr) {
      QCOMPARE(control->geometry(), place);
      return;
    }
    QCOMPARE(label->pos(), place.topLeft());
    QVERIFY(label->height() >= place.height());
    QVERIFY(label->height() >= label->fontMetrics().height());
    // In a fresh form the word labels are still empty and the captions are not, so the text tells
    // the two kinds apart. Only the word labels must keep the table's width; a caption must just
    // be wide enough for its text.
    if (label->text().isEmpty()) {
      QCOMPARE(label->width(), place.width());
    } else {
      QVERIFY(label->width() >=
              label->fontMetrics().horizontalAdvance(label->text()));
    }
  }

  void boxesAndWordLabels_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<bool>("readOnly");
    for (const Field field : kFields) {
      QTest::addRow("%s", FieldName(field)) << field << !IsInput(field);
    }
  }

  void boxesAndWordLabels() {
    QFETCH(Field, field);
    QFETCH(bool, readOnly);
    FormFixture f;
    QLineEdit* box = f.Box(field);
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->isReadOnly(), readOnly);
    QCOMPARE(box->alignment(), Qt::AlignCenter);
    QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(box->accessibleName(), Caption(field));
    QLabel* caption = f.CaptionLabel(field);
    QCOMPARE(caption->text(), Caption(field));
    // QRect::right() is x + width - 1, so for Edit1 it is 136 + 121 - 1 = 256, and its caption at
    // 263 stands clear to the right.
    QVERIFY(caption->x() >= box->geometry().right());

    QLabel* words = f.Words(field);
    QCOMPARE(words->text(), QString());
    QCOMPARE(words->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(words->layoutDirection(), Qt::RightToLeft);
    // Plain text keeps QLabel from guessing whether its content is markup.
    QCOMPARE(words->textFormat(), Qt::PlainText);
    QVERIFY(words->wordWrap());
    QCOMPARE(words->textInteractionFlags(), Qt::TextSelectableByMouse);
    // A click can focus the label so that its text can be selected, but Tab passes it by, which
    // tabOrder() relies on.
    QCOMPARE(words->focusPolicy(), Qt::ClickFocus);
    // Green, and legible as small text should be on the window's grey, in
    // whatever palette the platform gives the window.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      const QColor green = words->palette().color(group, QPalette::WindowText);
      // Green must outweigh the other channels clearly: (0, 128, 0) passes with 128 > 40, while a
      // grey of 100 fails, as 100 is not above 440.
      QVERIFY2(green.green() > 2 * (green.red() + green.blue()) + 40,
               qPrintable(green.name()));
      const QColor ground = f.form.palette().color(group, QPalette::Window);
      QVERIFY2(ContrastRatio(green, ground) >= 4.5,
               qPrintable(u"%1 on %2: %3"_s.arg(green.name(), ground.name())
                              .arg(ContrastRatio(green, ground))));
    }
    QVERIFY(words->y() > box->geometry().bottom());
    QVERIFY(!words->accessibleDescription().isEmpty());
  }

  // The button's check mark is green and stands right of the caption.
  void calculateButton() {
    FormFixture f;
    QPushButton* button = f.Button();
    QCOMPARE(button->text(), u"محاسبه"_s);
    QVERIFY(button->isDefault());
    const QImage normal = button->icon().pixmap(18, QIcon::Normal).toImage();
    // This pixel lies on the stroke of the check mark; a transparent one would read as green 0 and
    // fail.
    QVERIFY(normal.pixelColor(7, 13).green() > 100);
    QCOMPARE(normal.pixelColor(7, 13).red(), 0);
    QVERIFY(button->icon().pixmap(18, QIcon::Disabled).toImage() != normal);

    const QImage drawn = button->grab().toImage();
    // Ends as the leftmost column with a green pixel. It starts at the full width, so a button
    // drawn without any green passes the first check below but fails the second.
    int greenLeft = drawn.width();
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor c = drawn.pixelColor(x, y);
        if (c.green() > 90 && c.red() < 40 && c.blue() < 40) {
          greenLeft = std::min(greenLeft, x);
        }
      }
    }
    QVERIFY(greenLeft > drawn.width() / 2);
    QVERIFY(greenLeft < drawn.width());
  }

  // Tab walks Edit1 ... Edit5, the button and back, the word labels never
  // take the focus, and a box entered by Tab or Shift+Tab has its text
  // selected.
  void tabOrder() {
    FormFixture f;
    // Without an active window focusWidget() may be null, and the key clicks below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    for (const Field field : kFields) {
      // Gives the boxes 11, 22, 33, 44 and 55, so that comparing the selection with the text never
      // compares two empty strings.
      f.Box(field)->setText(
          QString::number(11 * (static_cast<int>(field) + 1)));
    }
    f.Box(Field::Amount)->setFocus(Qt::OtherFocusReason);
    // The walk starts in Edit1, so six Tabs go once round and end there again.
    const QStringList order = {"Edit2", "Edit3",   "Edit4",
                               "Edit5", "BitBtn1", "Edit1"};
    for (const QString& expected : order) {
      // Each key goes to the widget that has the focus now, so the real chain is followed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      QCOMPARE(focused->objectName(), expected);
      if (auto* box = qobject_cast<QLineEdit*>(focused)) {
        QCOMPARE(box->selectedText(), box->text());
      }
    }
    // From Edit1, Shift+Tab wraps round to the button and then reaches Edit5, which holds 55.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.Button());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.Box(Field::Instalment));
    QCOMPARE(f.Box(Field::Instalment)->selectedText(), u"55"_s);
  }
};

WINDOW_TEST_MAIN(LayoutTest)

#include "layout_test.moc"
