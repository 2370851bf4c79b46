#include "app/main_window/mainform.h"
#include "app/start_up/start_up.h"

int main(int argc, char** argv) {
  const auto app = vamcalc::OpenApplication(argc, argv);
  // Lets the desktop match the window to its menu entry and icon. The
  // window gives the program its icon once its first frame is drawn.
  app->setDesktopFileName(QStringLiteral("vamcalc"));
  vamcalc::TForm1 form;
  form.show();
  form.OpenArguments(QCoreApplication::arguments());
  return app->exec();
}
