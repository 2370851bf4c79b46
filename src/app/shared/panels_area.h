// A scroll area for a row of panels whose words wrap: as high as the panels
// need at its width when the window has the room, and scrolling rather
// than cutting them short when it has not.
#pragma once

#include <QScrollArea>

namespace vamcalc {

class PanelsArea : public QScrollArea {
  Q_OBJECT

 public:
  // Shows `panels`, which it takes; scrolls up and down only.
  explicit PanelsArea(QWidget* panels, QWidget* parent = nullptr);

  // The panels' height at the width the area has, not at the width they
  // would like: wrapped words take more lines as the window narrows.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int wantedHeight_ = -1;
};

}  // namespace vamcalc
