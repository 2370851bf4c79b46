#include "app/words_label.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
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

// The copy of a box's words, in its menu and as a key in the box.
constexpr std::u16string_view kCopyWordsText = u"کپی عدد به حروف";
constexpr QKeyCombination kCopyWordsKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

// Space kept clear between the words and the control under them.
constexpr int kGap = 1;

// The top of the nearest control below `label` that stands in its columns,
// or the bottom of the window.
int RoomBottom(const QLabel* label) {
  const QWidget* window = label->parentWidget();
  int bottom = window->height();
  const QRect own = label->geometry();
  for (const QObject* child : window->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == label || other->isWindow()) {
      continue;
    }
    const QRect place = other->geometry();
    if (place.top() > own.top() && place.left() <= own.right() &&
        place.right() >= own.left()) {
      bottom = std::min(bottom, place.top());
    }
  }
  return bottom - kGap;
}

QFont WordsFont(const QLabel* label, double points) {
  QFont font = label->parentWidget()->font();
  font.setPointSizeF(points);
  return font;
}

bool Fits(const QLabel* label) {
  return label->heightForWidth(label->width()) <= label->height();
}

// `words` cut at the end of the last line `label` has room for, with an
// ellipsis there, in the label's font.
QString Elided(const QLabel* label, const QString& words) {
  const QFontMetrics metrics(label->font());
  const int lines = std::max(1, label->height() / metrics.lineSpacing());
  QTextLayout layout(words, label->font());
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
    line.setLineWidth(label->width());
    shown += words.mid(rest, line.textLength()).trimmed() + u'\n';
    rest = line.textStart() + line.textLength();
  }
  layout.endLayout();
  const QString last = words.mid(rest).trimmed();
  QString kept = metrics.elidedText(last, Qt::ElideRight, label->width());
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

void CopyWords(const QLabel* label) {
  if (!WholeWords(label).isEmpty()) {
    QGuiApplication::clipboard()->setText(WholeWords(label));
  }
}

// What a copy from `label` takes: the selected words, or all of them where
// the label shows them cut short.
void CopySelection(const QLabel* label) {
  if (label->text() != WholeWords(label)) {
    CopyWords(label);
  } else if (label->hasSelectedText()) {
    QGuiApplication::clipboard()->setText(label->selectedText());
  }
}

// A menu that reads right to left like the words it serves; the
// application itself keeps the direction the form is laid out in.
QMenu* WordsMenu(QMenu* menu) {
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

// The word label's copy by key and its right-click menu, Copy and Select
// All in Qt's own words.
class WordsLabelEvents : public QObject {
 public:
  explicit WordsLabelEvents(QLabel* label) : QObject(label), label_(label) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_) {
      return false;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      CopySelection(label_);
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    return false;
  }

 private:
  void ShowMenu(const QPoint& place) {
    QMenu* menu = WordsMenu(new QMenu(label_));
    QAction* copy = menu->addAction(
        QCoreApplication::translate("QWidgetTextControl", "&Copy"), label_,
        [this] { CopySelection(label_); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(label_->hasSelectedText() ||
                     label_->text() != WholeWords(label_));
    menu->addSeparator();
    QAction* all = menu->addAction(
        QCoreApplication::translate("QWidgetTextControl", "Select All"), label_,
        [this] {
          label_->setFocus(Qt::PopupFocusReason);
          label_->setSelection(0, static_cast<int>(label_->text().size()));
        });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!label_->text().isEmpty());
    menu->popup(place);
  }

  QLabel* label_;
};

// Qt's own menu of `box`, and below it the copy of the words in `label`.
void ShowBoxMenu(QLineEdit* box, QLabel* label, const QPoint& place) {
  QMenu* menu = WordsMenu(box->createStandardContextMenu());
  menu->addSeparator();
  QAction* copy = menu->addAction(FromU16(kCopyWordsText), label,
                                  [label] { CopyWords(label); });
  copy->setShortcut(kCopyWordsKey);
  copy->setEnabled(!WholeWords(label).isEmpty());
  menu->popup(place);
}

}  // namespace

void PrepareWordsLabel(QLineEdit* box, QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(kWordsAlignment);
  label->resize(label->width(), RoomBottom(label) - label->y());
  // A click on the words lets Ctrl+C and Ctrl+Insert copy them; Tab still
  // goes from box to box only.
  label->setFocusPolicy(Qt::ClickFocus);
  new WordsLabelEvents(label);

  auto* copy = new QAction(FromU16(kCopyWordsText), box);
  copy->setShortcut(kCopyWordsKey);
  copy->setShortcutContext(Qt::WidgetShortcut);
  box->addAction(copy);
  QObject::connect(copy, &QAction::triggered, label,
                   [label] { CopyWords(label); });
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QWidget::customContextMenuRequested, box,
                   [box, label](const QPoint& place) {
                     ShowBoxMenu(box, label, box->mapToGlobal(place));
                   });
}

void ShowWords(QLineEdit* box, QLabel* label, const QString& words) {
  label->setAccessibleName(words);
  // Tells a screen reader of the change too.
  box->setAccessibleDescription(words);
  label->setToolTip(QString());
  for (const double points : kWordsPoints) {
    label->setFont(WordsFont(label, points));
    label->setText(words);
    if (Fits(label)) {
      return;
    }
  }
  label->setText(Elided(label, words));
  label->setToolTip(words);
}

QString WholeWords(const QLabel* label) { return label->accessibleName(); }

}  // namespace vamcalc
