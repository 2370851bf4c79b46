#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "form_fixture.h"
#include "window_test_main.h"

namespace {

// The sizes a window icon is drawn at. The package's 128 and 256 pixels are
// the launcher's, read from the installed theme, not the window's.
const int kIconSizes[] = {16, 24, 32, 48, 64};

QImage Comparable(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An icon theme named "hicolor" in a scratch folder, searched alone, so
// that what the machine has installed plays no part.
class ScratchTheme {
 public:
  ScratchTheme()
      : searchPaths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    QIcon::setThemeSearchPaths({dir_.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
  }
  ~ScratchTheme() {
    QIcon::setThemeSearchPaths(searchPaths_);
    QIcon::setThemeName(name_);
  }

  // Installs `image` into the theme as the 16-pixel "vamcalc".
  bool Install(const QImage& image) const {
    QDir theme(dir_.filePath(QStringLiteral("hicolor")));
    if (!theme.mkpath(QStringLiteral("16x16/apps"))) return false;
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    if (!index.open(QIODevice::WriteOnly)) return false;
    index.write(
        "[Icon Theme]\nName=Scratch\nDirectories=16x16/apps\n\n"
        "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    return image.save(theme.filePath(QStringLiteral("16x16/apps/vamcalc.png")));
  }

 private:
  QTemporaryDir dir_;
  QStringList searchPaths_;
  QString name_;
};

// The icon `f`'s window shows once it has drawn its first frame, or null
// when it shows none within the wait; the callers check which.
QIcon ShownIcon(const FormFixture& f) {
  static_cast<void>(
      QTest::qWaitFor([&f] { return !f.form.windowIcon().isNull(); }));
  return f.form.windowIcon();
}

}  // namespace

class DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void builtInIcon_data() {
    QTest::addColumn<int>("size");
    for (const int size : kIconSizes) {
      QTest::addRow("%dpx", size) << size;
    }
  }

  // The window shows the icon built into the program: at every size the
  // very image the package installs, not one size scaled to the others.
  void builtInIcon() {
    QFETCH(int, size);
    const ScratchTheme theme;
    FormFixture f;
    const QString installed =
        QStringLiteral(VAMCALC_SOURCE_DIR
                       "/packaging/icons/hicolor/%1x%1/apps/vamcalc.png")
            .arg(size);
    const QImage expected(installed);
    QVERIFY(!expected.isNull());
    QCOMPARE(expected.size(), QSize(size, size));
    QCOMPARE(
        Comparable(ShownIcon(f).pixmap(QSize(size, size), 1.0).toImage()),
        Comparable(expected));
  }

  // A "vamcalc" in the desktop's theme is not looked up: the window keeps
  // the built-in drawing, which the package installs there anyway.
  void themeIconIgnored() {
    const ScratchTheme theme;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(theme.Install(red));
    FormFixture f;
    const QImage shown =
        Comparable(ShownIcon(f).pixmap(QSize(16, 16), 1.0).toImage());
    QVERIFY(shown != Comparable(red));
    QCOMPARE(shown, Comparable(QImage(QStringLiteral(
                        VAMCALC_SOURCE_DIR
                        "/packaging/icons/hicolor/16x16/apps/vamcalc.png"))));
  }

  // Every size the icon offers is sent to the window system once the window
  // is up, so it offers the window's sizes and not the launcher's large ones.
  void iconOffersWindowSizesOnly() {
    FormFixture f;
    QList<QSize> expected;
    for (const int size : kIconSizes) {
      expected.append(QSize(size, size));
    }
    QList<QSize> offered = ShownIcon(f).availableSizes();
    std::sort(offered.begin(), offered.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(offered, expected);
  }

  // The icon is not made before the window, which would hold up its first
  // frame; it comes once that frame has been drawn, and it is the
  // application's, so message boxes show it as well.
  void iconComesAfterFirstFrame() {
    QGuiApplication::setWindowIcon(QIcon());
    FormFixture f;
    QVERIFY(f.form.windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(f.form.windowIcon().availableSizes(),
             QGuiApplication::windowIcon().availableSizes());
    QMessageBox box(QMessageBox::Warning, QString(), QString(),
                    QMessageBox::Ok, &f.form);
    QVERIFY(!box.windowIcon().isNull());
  }

  void focusIsVisible_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::newRow("Calculate button") << "Edit5" << "BitBtn1";
    QTest::newRow("input box") << "BitBtn1" << "Edit1";
    QTest::newRow("result box") << "Edit3" << "Edit4";
  }

  // A control reached with Tab looks different from the same control
  // without the focus.
  void focusIsVisible() {
    QFETCH(QString, before);
    QFETCH(QString, name);
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    auto* control = f.form.findChild<QWidget*>(name);
    auto* previous = f.form.findChild<QWidget*>(before);
    previous->setFocus(Qt::OtherFocusReason);
    const QImage without = control->grab().toImage();
    QTest::keyClick(previous, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
    const QImage with = control->grab().toImage();
    QCOMPARE(with.size(), without.size());
    QVERIFY(with != without);
  }
};

WINDOW_TEST_MAIN(DesktopTest)

#include "desktop_test.moc"
