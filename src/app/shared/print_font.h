// The font the printed tables are set in.
#pragma once

#include <QByteArray>
#include <QFont>

namespace vamcalc {

// `font`, an OpenType font file of the family "Vazirmatn UI", with its
// contextual alternates ("calt") switched off and its family renamed to
// "VazirmatnPDF", so that it never stands in for the window's font.
// Returns `font` unchanged when it has no "calt" feature or not that name.
QByteArray WithoutContextualAlternates(QByteArray font);

// The program's built-in Persian font at `points`, as the PDF writer needs
// it: every glyph that shaping picks is the one glyph of some character, so
// that the PDF's text maps back to letters. Loads it on the first call.
QFont PrintFont(double points);

}  // namespace vamcalc
