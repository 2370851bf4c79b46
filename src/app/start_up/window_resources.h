// The font and Qt's Persian texts the windows need, loaded once the
// application object exists; without Qt's Persian texts Qt's own words stay
// English.
#pragma once

class QCoreApplication;

namespace vamcalc {

// Loads what the window needs besides its code, once the application
// object exists: its Persian font from the program's own resources, and
// Qt's own Persian texts (context menus and the like) where the system has
// them. The application's direction stays left to right. Without Qt's
// Persian texts, Qt's own words stay English; nothing fails.
void LoadWindowResources(QCoreApplication& app);

}  // namespace vamcalc
