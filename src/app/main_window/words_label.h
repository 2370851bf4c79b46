// The word label under a number box: its words whole and legible where they
// fit, readable aloud with the box and copied by mouse or keyboard.
#pragma once

#include <QLabel>
#include <QString>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

namespace vamcalc {

// Smallest size the words shrink to, in points: where the dots of Persian
// letters such as پ and ش still stay apart.
inline constexpr double kWordsFloorPoints = 7;

// The words of one number box, in green under it. It keeps the whole words
// itself, whatever it shows of them, so that copying and reading aloud never
// depend on what fits.
class WordsLabel : public QLabel {
  Q_OBJECT

 public:
  // An empty label that wraps its words and can be clicked into to copy
  // with the keyboard; Tab never stops on it.
  explicit WordsLabel(QWidget* parent = nullptr);

  // Makes this the label of `box`: the box's menu and Ctrl+Shift+C copy
  // these words, and the box's accessible description carries them.
  void ServeBox(QLineEdit* box);

  // Gives the words `height` pixels downwards from the label's top, the
  // room the window leaves them before its next control.
  void SetRoom(int height);

  // Shows `words`: on as many lines as the room holds, the window's size
  // shrunk down to the floor where needed, and past that cut short with an
  // ellipsis; the whole words are then the tooltip. The words are always the
  // label's accessible name and its box's accessible description. Ends a
  // stale mark.
  void ShowWords(const QString& words);

  // Marks the words shown as those of the box's previous number, when its
  // new text could not be spelled: they stay, struck through in grey with a
  // tooltip that says so, but are no longer copied or read as the box's
  // words. Words that are not there are not marked.
  void MarkStale();

  // Whether the words shown belong to a number the box no longer holds.
  bool IsStale() const { return stale_; }

  // The whole words last shown, ellipsis or none; empty when none.
  const QString& Words() const { return words_; }

 protected:
  // Ctrl+C and Ctrl+Insert copy the selection, or all the words where they
  // are cut short.
  void keyPressEvent(QKeyEvent* event) override;

  // Copy and Select All, in Qt's own words, reading right to left.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private slots:
  void CopyBoxWords();
  void CopySelection();
  void SelectAllWords();
  void ShowBoxMenu(const QPoint& place);

 private:
  bool Fits() const;
  // `words` on the lines the room holds, broken where Qt's text layout
  // breaks them, the last cut at the last whole word that
  // QFontMetrics::elidedText keeps: Qt's label cuts no wrapped text short,
  // and elidedText cuts a single line, inside a word as well.
  QString Elided(const QString& words) const;
  void SetLook(bool stale);

  QLineEdit* box_ = nullptr;
  QString words_;
  bool stale_ = false;
};

}  // namespace vamcalc
