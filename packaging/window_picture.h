// Saving a window's picture for the README, as the screenshot programs do.
#pragma once

class QWidget;

// Before the application is made: windows drawn at scale 1, on Linux
// off-screen unless QT_QPA_PLATFORM names a platform; on Windows (and under
// Wine) on the desktop, the one platform a Windows build has.
void DrawAtScaleOne();

// Shows `window`, lays it out, takes the focus away (so that no box is
// picked out in the picture) and saves it as the PNG `path`. Returns 0, or
// 1 after saying on standard error that the file could not be written.
int SaveWindowPicture(QWidget& window, const char* path);
