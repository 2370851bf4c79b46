// A window's short help: plain Persian paragraphs in a box of their own.
#pragma once

#include <QDialog>

namespace vamcalc {

// Right to left and scrollable, its text selectable; Esc or its «بستن»
// button closes it, which only hides it, ready to be shown again.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  // `text` in paragraphs parted by newlines, under `title`, over `parent`.
  HelpWindow(const QString& title, const QString& text, QWidget* parent);
};

}  // namespace vamcalc
