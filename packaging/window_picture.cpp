#include "window_picture.h"

#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstdio>

int SaveWindowPicture(QWidget& window, const char* path) {
  window.show();
  QCoreApplication::processEvents();
  if (QWidget* focused = QApplication::focusWidget()) {
    focused->clearFocus();
  }
  QCoreApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(path))) {
    std::fprintf(stderr, "could not write %s\n", path);
    return 1;
  }
  return 0;
}
