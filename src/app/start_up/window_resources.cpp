#include "app/start_up/window_resources.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QResource>
#include <QTranslator>

#include "app/shared/window_font.h"

namespace vamcalc {

void LoadWindowResources(QCoreApplication& app) {
  // Built into the program, so a plain build and the package both have it.
  // Stored uncompressed, so the font is read where it lies in the program
  // file rather than copied first, whole, at every start.
  QFontDatabase::addApplicationFontFromData(
      QResource(BuiltInFontFile()).uncompressedData());
  auto* translator = new QTranslator(&app);
  // Qt's own translations where Qt is installed; a Windows program carries
  // them inside.
  if (!translator->load(QStringLiteral("qtbase_fa"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      !translator->load(QStringLiteral(":/translations/qtbase_fa.qm"))) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  // Qt turns a right-to-left language's application around; this window
  // places its controls itself and sets each one's direction, its menus
  // included, so the dialogs and the button stay as they were.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace vamcalc
