#include "app/main_window/words_label.h"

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

#include "app/main_window/box_balloon.h"
#include "app/shared/look.h"
#include "app/shared/qt_text.h"

namespace vamcalc {

namespace {

// From the window's own size down to the floor, half a point at a time.
constexpr std::array<double, 3> kWordsPoints = {8, 7.5, kWordsFloorPoints};

constexpr Qt::Alignment kWordsAlignment = Qt::AlignHCenter | Qt::AlignTop;

// Said by stale words, and at the box when they are not copied.
constexpr std::u16string_view kStaleTip =
    u"این حروفِ عدد قبلی است؛ عدد کنونی این خانه به حروف نوشته نشد.";
constexpr std::u16string_view kStaleCopyTip =
    u"حروف زیر این خانه مال عدد قبلی است؛ چیزی کپی نشد.";

// The copy of a box's words, in its menu and as a key in the box.
constexpr std::u16string_view kCopyWordsText = u"کپی عدد به حروف";
constexpr QKeyCombination kCopyWordsKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

// `text` without its mnemonic marks; a doubled "&", which stands for the
// character itself, stays.
QString WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) != u'&' || i + 1 == text.size()) {
      plain += text.at(i);
    } else if (text.at(i + 1) == u'&') {
      plain += u"&&";
      ++i;
    }
  }
  return plain;
}

// Pops `menu` up at `place`, reading right to left like the words it
// serves (the application itself keeps the direction the form is laid out
// in). Qt's Persian item texts mark a mnemonic inside a word, and its
// underline would cut joined letters apart («ک|پی»), so the marks go; the
// keys shown beside the items still work.
void PopUp(QMenu* menu, const QPoint& place) {
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    action->setText(WithoutMnemonic(action->text()));
  }
  menu->popup(place);
}

}  // namespace

WordsLabel::WordsLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(kWordsAlignment);
  // A click on the words lets Ctrl+C and Ctrl+Insert copy them; Tab still
  // goes from box to box only.
  setFocusPolicy(Qt::ClickFocus);
  SetLook(false);
}

void WordsLabel::SetLook(bool stale) {
  const QColor colour = stale ? kStaleGrey : kWordsGreen;
  QPalette look = palette();
  look.setColor(QPalette::Active, QPalette::WindowText, colour);
  look.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  setPalette(look);
  QFont struck = font();
  struck.setStrikeOut(stale);
  setFont(struck);
}

void WordsLabel::ServeBox(QLineEdit* box) {
  box_ = box;
  auto* copy = new QAction(FromU16(kCopyWordsText), box);
  copy->setShortcut(kCopyWordsKey);
  copy->setShortcutContext(Qt::WidgetShortcut);
  box->addAction(copy);
  connect(copy, &QAction::triggered, this, &WordsLabel::CopyBoxWords);
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(box, &QWidget::customContextMenuRequested, this,
          &WordsLabel::ShowBoxMenu);
}

void WordsLabel::SetRoom(int height) { resize(width(), height); }

void WordsLabel::ShowWords(const QString& words) {
  words_ = words;
  stale_ = false;
  SetLook(false);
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

void WordsLabel::MarkStale() {
  if (words_.isEmpty()) {
    return;
  }
  stale_ = true;
  SetLook(true);
  // Words cut short still show whole in the tooltip, under the warning.
  QString tip = FromU16(kStaleTip);
  if (text() != words_) {
    tip += u'\n' + words_;
  }
  setToolTip(tip);
  // A screen reader no longer hears them as the box's words.
  if (box_ != nullptr) {
    box_->setAccessibleDescription(QString());
  }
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

void WordsLabel::CopyBoxWords() {
  if (stale_) {
    // Said where the user is looking, since the clipboard stays as it was.
    BoxBalloon::Show(box_, FromU16(kStaleCopyTip));
  } else if (!words_.isEmpty()) {
    QGuiApplication::clipboard()->setText(words_);
  }
}

void WordsLabel::CopySelection() {
  if (stale_) {
    return;
  }
  // Words cut short are copied whole, whatever part of them is selected.
  if (text() != words_) {
    QGuiApplication::clipboard()->setText(words_);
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
  auto* menu = new QMenu(this);
  QAction* copy = menu->addAction(
      QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
      &WordsLabel::CopySelection);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(!stale_ && (hasSelectedText() || text() != words_));
  menu->addSeparator();
  QAction* all = menu->addAction(
      QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
      &WordsLabel::SelectAllWords);
  all->setShortcut(QKeySequence::SelectAll);
  all->setEnabled(!text().isEmpty());
  PopUp(menu, event->globalPos());
}

void WordsLabel::ShowBoxMenu(const QPoint& place) {
  // Qt's own menu of the box, and below it the copy of its words.
  QMenu* menu = box_->createStandardContextMenu();
  menu->addSeparator();
  QAction* copy =
      menu->addAction(FromU16(kCopyWordsText), this, &WordsLabel::CopyBoxWords);
  copy->setShortcut(kCopyWordsKey);
  copy->setEnabled(!words_.isEmpty());
  PopUp(menu, box_->mapToGlobal(place));
}

}  // namespace vamcalc
