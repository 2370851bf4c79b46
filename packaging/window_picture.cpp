/*
 * Settles platform and scale through environment variables, and later writes a grab of a shown
 * window to a file.
 */
#include "window_picture.h"

#include <QApplication>
#include <QtGlobal>
#include <QString>
#include <QWidget>
#include <cstdio>

void DrawAtScaleOne() {
#ifndef Q_OS_WIN
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#endif
  // Overwrites a value already set, so that the caller's own scale cannot change the picture's
  // size.
  qputenv("QT_SCALE_FACTOR", "1");
}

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
