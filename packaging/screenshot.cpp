// Saves a picture of the window after the worked example (amount 1000000,
// 12 instalments, 18 percent) has been typed and calculated with Enter, for
// the README and the AppStream screenshot.
// Usage: vamcalc_screenshot FILE.png

#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "app/main_window/mainform.h"
#include "app/start_up/guarded_application.h"

namespace {

// Focuses `box` and types `text` into it key by key, as a user would.
void Type(vamcalc::TForm1& form, const char* box, const char* text) {
  auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(box));
  edit->setFocus();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

QString Text(vamcalc::TForm1& form, const char* box) {
  return form.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vamcalc_screenshot FILE.png\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Twice the window's size, sharp where software centres show it.
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    qputenv("QT_SCALE_FACTOR", "2");
  }
  vamcalc::GuardedApplication app(argc, argv);
  vamcalc::TForm1 form;
  form.show();
  QCoreApplication::processEvents();
  Type(form, "Edit1", "1000000");
  Type(form, "Edit2", "12");
  Type(form, "Edit3", "18");
  QTest::keyClick(form.findChild<QLineEdit*>(QStringLiteral("Edit3")),
                  Qt::Key_Return);
  QCoreApplication::processEvents();
  // A picture of anything but the worked example's results would mislead.
  if (Text(form, "Edit4") != u"105000" || Text(form, "Edit5") != u"92083") {
    std::fprintf(stderr, "the window did not show the example's results\n");
    return 1;
  }
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
