#include "app/words_label.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <string_view>

#include "app/qt_text.h"

namespace vamcalc {

namespace {

// From the window's own size down to the floor, half a point at a time.
constexpr std::array<double, 5> kWordsPoints = {8, 7.5, 7, 6.5,
                                                kWordsFloorPoints};

constexpr Qt::Alignment kWordsAlignment = Qt::AlignHCenter | Qt::AlignTop;

// The green of the words.
constexpr QColor kWordsGreen(0, 128, 0);

// The copy of a box's words, in its menu and as a key in the box.
constexpr std::u16string_view kCopyWordsText = u"کپی عدد به حروف";
constexpr QKeyCombination kCopyWordsKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

// A menu that reads right to left like the words it serves; the
// application itself keeps the direction the form is laid out in.
QMenu* WordsMenu(QMenu* menu) {
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

}  // namespace

WordsLabel::WordsLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(kWordsAlignment);
  // A click on the words lets Ctrl+C and Ctrl+Insert copy them; Tab still
  // goes from box to box only.
  setFocusPolicy(Qt::ClickFocus);
  QPalette green = palette();
  green.setColor(QPalette::Active, QPalette::WindowText, kWordsGreen);
  green.setColor(QPalette::Inactive, QPalette::WindowText, kWordsGreen);
  setPalette(green);
}

void WordsLabel::ServeBox(QLineEdit* box) {
  box_ = box;
  auto* copy = new QAction(FromU16(kCopyWordsText), box);
  copy->setShortcut(kCopyWordsKey);
  copy->setShortcutContext(Qt::WidgetShortcut);
  box->addAction(copy);
  connect(copy, &QAction::triggered, this, &WordsLabel::CopyWords);
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(box, &QWidget::customContextMenuRequested, this,
          &WordsLabel::ShowBoxMenu);
}

void WordsLabel::SetRoom(int height) { resize(width(), height); }

void WordsLabel::ShowWords(const QString& words) {
  words_ = words;
  setAccessibleName(words);
  // Tells a screen reader of the change too.
  if (box_ != nullptr) {
    box_->setAccessibleDescription(words);
  }
  setToolTip(QString());
  for (const double points : kWordsPoints) {
    QFont font = parentWidget()->font();
    font.setPointSizeF(points);
    setFont(font);
    setText(words);
    if (Fits()) {
      return;
    }
  }
  setText(Elided(words));
  setToolTip(words);
}

bool WordsLabel::Fits() const { return heightForWidth(width()) <= height(); }

QString WordsLabel::Elided(const QString& words) const {
  const QFontMetrics metrics(font());
  const int lines = std::max(1, height() / metrics.lineSpacing());
  QTextLayout layout(words, font());
  QTextOption option(kWordsAlignment);
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QString shown;
  qsizetype rest = 0;
  for (int n = 1; n < lines; ++n) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
      break;
    }
    line.setLineWidth(width());
    shown += words.mid(rest, line.textLength()).trimmed() + u'\n';
    rest = line.textStart() + line.textLength();
  }
  layout.endLayout();
  const QString last = words.mid(rest).trimmed();
  QString kept = metrics.elidedText(last, Qt::ElideRight, width());
  if (kept != last) {
    kept.chop(1);
    // Qt may join the last letter to the ellipsis with a zero-width joiner.
    while (kept.endsWith(QChar(0x200D))) kept.chop(1);
    // Half a word would read as another number word ("هفت" of "هفتصد").
    if (!last.at(kept.size()).isSpace()) {
      kept.truncate(std::max<qsizetype>(0, kept.lastIndexOf(u' ')));
    }
    kept = kept.trimmed() + u'…';
  }
  return shown + kept;
}

void WordsLabel::CopyWords() {
  if (!words_.isEmpty()) {
    QGuiApplication::clipboard()->setText(words_);
  }
}

void WordsLabel::CopySelection() {
  // Words cut short are copied whole, whatever part of them is selected.
  if (text() != words_) {
    CopyWords();
  } else if (hasSelectedText()) {
    QGuiApplication::clipboard()->setText(selectedText());
  }
}

void WordsLabel::SelectAllWords() {
  setFocus(Qt::PopupFocusReason);
  setSelection(0, static_cast<int>(text().size()));
}

void WordsLabel::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    return;
  }
  QLabel::keyPressEvent(event);
}

void WordsLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = WordsMenu(new QMenu(this));
  QAction* copy = menu->addAction(
      QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
      &WordsLabel::CopySelection);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(hasSelectedText() || text() != words_);
  menu->addSeparator();
  QAction* all = menu->addAction(
      QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
      &WordsLabel::SelectAllWords);
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(!text().isEmpty());
  menu->popup(event->globalPos());
}

void WordsLabel::ShowBoxMenu(const QPoint& place) {
  // Qt's own menu of the box, and below it the copy of its words.
  QMenu* menu = WordsMenu(box_->createStandardContextMenu());
  menu->addSeparator();
  QAction* copy =
      menu->addAction(FromU16(kCopyWordsText), this, &WordsLabel::CopyWords);
  copy->setShortcut(kCopyWordsKey);
  copy->setEnabled(!words_.isEmpty());
  menu->popup(box_->mapToGlobal(place));
}

}  // namespace vamcalc
