// A program that starts as vamcalc starts and then saves its standard input
// as the program saves a file, so that a test can save in a process of its
// own: under a file size limit, or as another user.
//   app_save_stdin PATH
// Prints the line SaveWhole gives back, in UTF-8; exits with 0 when the
// file was saved, else 1.
#include <QFile>
#include <cstdio>

#include "app/shared/saved_file.h"
#include "app/start_up/start_up.h"

int main(int argc, char** argv) {
  const auto app = vamcalc::OpenApplication(argc, argv);
  QFile input;
  if (app->arguments().size() != 2 ||
      !input.open(stdin, QIODevice::ReadOnly)) {
    std::fputs("usage: app_save_stdin PATH <BYTES\n", stderr);
    return 2;
  }
  const QString failure =
      vamcalc::SaveWhole(app->arguments().at(1), input.readAll());
  std::fputs(failure.toUtf8().constData(), stdout);
  return failure.isEmpty() ? 0 : 1;
}
