#include "app/main_window/mainform.h"
#include "app/shared/program_icon.h"
#include "app/start_up/start_up.h"

int main(int argc, char** argv) {
  const auto app = vamcalc::OpenApplication(argc, argv);
  // Lets the desktop match the window to its menu entry and icon; the icon
  // also marks the program's message boxes.
  app->setDesktopFileName(QStringLiteral("vamcalc"));
  app->setWindowIcon(vamcalc::ProgramIcon());
  vamcalc::TForm1 form;
  form.show();
  return app->exec();
}
