#include "app/start_up/start_up.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
// C stdio, not iostream: the C++ streams would be set up at every start for
// two lines that are seldom written.
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace vamcalc {

namespace {

// A message that Qt gave while the application object was being built.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// Qt's message handler is a plain function, so the messages held back while
// the application object is built wait here; only then is it known whether
// they or one line of the program's own should be shown.
QList<HeldMessage>& HeldMessages() {
  static QList<HeldMessage> held;
  return held;
}

QString Named(const char* variable) {
  return QStringLiteral("\"%1\" (%2)")
      .arg(qEnvironmentVariable(variable), QLatin1String(variable));
}

// What the program tried to open and what the user can do about it.
QString WhyNoWindow() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    return QStringLiteral(
               "vamcalc could not start the Qt platform %1; unset "
               "QT_QPA_PLATFORM, or name one that works here, such as xcb or "
               "wayland.")
        .arg(Named("QT_QPA_PLATFORM"));
  }
  QStringList displays;
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    displays << QStringLiteral("the X display %1").arg(Named("DISPLAY"));
  }
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    displays << QStringLiteral("the Wayland display %1")
                    .arg(Named("WAYLAND_DISPLAY"));
  }
  return QStringLiteral(
             "vamcalc could not open its window on %1; start it on a running "
             "desktop, or without one under xvfb-run.")
      .arg(displays.join(QStringLiteral(" or ")));
}

// Qt ends the program with a fatal message when its platform cannot start;
// the program says why in its own words instead and exits, without the
// core dump that Qt's abort would leave.
void HoldMessage(QtMsgType type, const QMessageLogContext& context,
                 const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", WhyNoWindow().toUtf8().constData());
    std::_Exit(1);
  }
  HeldMessages().append({type, QByteArray(context.category), text});
}

// Qt aborts when it finds no display; a platform named by the user is taken
// on trust.
bool HasDisplay() {
#ifdef Q_OS_WIN
  return true;  // Windows always has its desktop.
#else
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

}  // namespace

std::unique_ptr<GuardedApplication> OpenApplication(int& argc, char** argv) {
#ifdef Q_OS_UNIX
  // A write past the file size limit (ulimit -f) would end the program by
  // this signal, offers typed in and all, and leave its copy behind;
  // ignored, the write fails and the save says why.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  if (!HasDisplay()) {
    std::fputs(
        "vamcalc needs a graphical desktop; without one, start it under "
        "xvfb-run.\n",
        stderr);
    std::exit(1);
  }
  const QtMessageHandler shown = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<GuardedApplication>(argc, argv);
  qInstallMessageHandler(shown);
  // The window opened, so what Qt said on the way is shown as usual.
  for (const HeldMessage& message : HeldMessages()) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  HeldMessages().clear();
  return app;
}

}  // namespace vamcalc
