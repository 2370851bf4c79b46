// Files written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

class QLabel;
class QWidget;

namespace vamcalc {

class Reports;

// Puts `bytes` in a file at `path`. They are written beside it in one call,
// found at their full length, put on the disk itself and read back byte for
// byte before anything is replaced, so a failure leaves a file already at
// `path` byte for byte as it was; the replacing is put on the disk too, so
// a crash after success leaves all of `bytes`. The file replaced keeps its
// mode, and its owner and group where the system allows. A `path` that
// names anything but a regular file (a folder, a device, a pipe or a
// socket; links followed) or lies in a folder that does not exist is
// refused before anything is written. Through a link, the file it leads to
// is replaced and the link kept.
// Returns the empty text on success, else a Persian line, right to left,
// saying that the file was not saved and why. Never throws but for memory.
QString SaveWhole(const QString& path, const QByteArray& bytes);

// Asks where to save, in a save dialog over `parent` opened right to left
// in the home folder with `name` offered. Returns the path, or the empty
// text when the user cancels.
QString AskSavePath(QWidget* parent, const QString& title, const QString& name,
                    const QString& filter);

// Asks which file to open, in an open dialog over `parent` opened right to
// left in `folder`, showing the files `filter` names. Returns the path of
// an existing file, or the empty text when the user cancels.
QString AskOpenPath(QWidget* parent, const QString& title,
                    const QString& folder, const QString& filter);

// Saves `bytes` at `path` with SaveWhole and tells how it went: on `status`
// ("CSV در «…» ذخیره شد." with `kind`), and also in `reports` when it failed.
// Returns whether it was saved.
bool SaveAndTell(const QString& path, const QString& kind,
                 const QByteArray& bytes, QLabel& status, Reports& reports);

// `path` as a Persian line shows it: with the system's separators, isolated
// so that it reads left to right, as typed, inside the right-to-left line.
QString IsolatedPath(const QString& path);

}  // namespace vamcalc
