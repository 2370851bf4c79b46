// A short note at a number box, as a Windows number box shows one when it
// refuses something: what happened and what to do instead.
#pragma once

#include <QLabel>
#include <QTimer>

class QString;
class QWidget;

namespace vamcalc {

// The one note of a window, in the tooltip's colours just under the box it
// speaks of. Unlike a tooltip it stays while the user goes on typing, until
// it is taken away or its few seconds are over.
class BoxBalloon : public QLabel {
  Q_OBJECT

 public:
  // How long a note stays when nothing takes it away.
  static constexpr int kShownMilliseconds = 5000;

  // Shows `text` under `box`, in place of any note its window showed.
  static void Show(QWidget* box, const QString& text);

  // Takes away the note of `box`'s window, if one is shown.
  static void Hide(const QWidget* box);

 private:
  explicit BoxBalloon(QWidget* window);

  QTimer timer_;
};

}  // namespace vamcalc
