#include "app/shared/plain_text_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vamcalc {

namespace {

Qt::LayoutDirection TextDirection(const QString& text) {
  // As Qt's label: a text runs in the direction of its first strong letter.
  return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Whether a right-to-left `text` may be drawn a piece at a time, each
// piece's line beside the last: the pieces were laid out within the whole
// text, so each letter already runs the way the whole line would run it,
// and only a run the other way could span two pieces and be turned around
// as a whole. Numbers never span two pieces (Qt breaks no line inside
// one); left-to-right letters and marks that set a direction may.
bool PiecesInOrder(const QString& text) {
  if (TextDirection(text) != Qt::RightToLeft) {
    return false;
  }
  for (const char32_t letter : text.toUcs4()) {
    switch (QChar::direction(letter)) {
      case QChar::DirL:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirPDF:
      case QChar::DirLRI:
      case QChar::DirRLI:
      case QChar::DirFSI:
      case QChar::DirPDI:
        return false;
      default:
        break;
    }
  }
  return true;
}

// Whether `text` is digits and number separators alone (as a figure grouped
// by "٬"), which read left to right whatever the paragraph's direction. Laid
// out right to left, such a text is one run for the shaper; left to right it
// is a run for each group of digits and each separator, and the shaper's
// cost for each run is many times its cost for each letter.
bool NumbersOnly(const QString& text) {
  if (text.isEmpty()) {
    return false;
  }
  return std::all_of(text.begin(), text.end(), [](QChar letter) {
    return letter.direction() == QChar::DirEN ||
           letter.direction() == QChar::DirAN;
  });
}

}  // namespace

PlainTextLabel::PlainTextLabel(const QString& text, bool wrapped,
                               QWidget* parent)
    : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(wrapped);
}

PlainTextLabel::PlainTextLabel(QWidget* parent)
    : PlainTextLabel(QString(), false, parent) {}

const std::vector<PlainTextLabel::Piece>& PlainTextLabel::Pieces() const {
  const QString current = text();
  if (measured_ && current == measuredText_ && font() == measuredFont_ &&
      wordWrap() == measuredWrapped_) {
    return pieces_;
  }
  measured_ = true;
  measuredText_ = current;
  measuredFont_ = font();
  measuredWrapped_ = wordWrap();
  laidOut_ = current;
  laidOut_.replace(u'\n', QChar::LineSeparator);
  pieces_.clear();
  // Laid out at no width, every line holds one piece: the text up to the
  // next place where Qt may break a line, and the spaces after it. A label
  // kept on one line is one piece. The shaped letters are kept to draw.
  auto layout = std::make_unique<QTextLayout>(laidOut_, measuredFont_, this);
  QTextOption option;
  option.setWrapMode(wordWrap() ? QTextOption::WordWrap
                                : QTextOption::ManualWrap);
  option.setTextDirection(NumbersOnly(current) ? Qt::RightToLeft
                                               : TextDirection(current));
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  const qreal space = QFontMetricsF(measuredFont_, this).horizontalAdvance(u' ');
  for (QTextLine line = layout->createLine(); line.isValid();
       line = layout->createLine()) {
    line.setLineWidth(wordWrap() ? 0 : QWIDGETSIZE_MAX);
    const int end = line.textStart() + line.textLength();
    const bool endsLine =
        end > 0 && (laidOut_.at(end - 1) == QChar::LineSeparator ||
                    laidOut_.at(end - 1) == QChar::ParagraphSeparator);
    int spaces = 0;
    while (!endsLine && spaces < line.textLength() &&
           laidOut_.at(end - 1 - spaces).isSpace()) {
      ++spaces;
    }
    pieces_.push_back({line.textStart(), line.textLength(),
                       line.naturalTextWidth(), spaces * space, line.ascent(),
                       line.descent(), endsLine});
  }
  layout->endLayout();
  shaped_ = std::move(layout);
  piecesInOrder_ = PiecesInOrder(current);
  return pieces_;
}

PlainTextLabel::Block PlainTextLabel::LayOut(qreal width) const {
  const std::vector<Piece>& pieces = Pieces();
  // Lines sit as Qt's label sets them: the font's leading between them,
  // each starting on a whole pixel.
  const qreal leading = QFontMetricsF(font(), this).leading();
  Block block;
  qreal bottom = 0;
  qreal widest = 0;
  for (std::size_t first = 0; first < pieces.size();) {
    std::size_t end = first + 1;
    qreal used = pieces[first].width;
    qreal ascent = pieces[first].ascent;
    qreal descent = pieces[first].descent;
    while (end < pieces.size() && !pieces[end - 1].endsLine &&
           used + pieces[end - 1].spaces + pieces[end].width <= width) {
      used += pieces[end - 1].spaces + pieces[end].width;
      ascent = std::max(ascent, pieces[end].ascent);
      descent = std::max(descent, pieces[end].descent);
      ++end;
    }
    const qreal top =
        block.lines.empty() ? 0 : std::ceil(bottom + leading);
    const Piece& last = pieces[end - 1];
    block.lines.push_back({first, end, pieces[first].start,
                           last.start + last.length - pieces[first].start, used,
                           top, ascent, ascent + descent});
    bottom = top + ascent + descent;
    widest = std::max(widest, used);
    first = end;
  }
  if (widest == 0 && block.lines.size() <= 1) {
    // An empty label holds one average letter, as Qt's.
    const QFontMetrics metrics(font(), this);
    widest = metrics.averageCharWidth();
    bottom = metrics.lineSpacing();
  }
  block.width = widest;
  block.height = bottom;
  return block;
}

QSize PlainTextLabel::Block::Size() const {
  return QSize(static_cast<int>(std::ceil(width)),
               static_cast<int>(std::ceil(height)));
}

int PlainTextLabel::HorizontalExtra() const {
  const QMargins margins = contentsMargins();
  return margins.left() + margins.right() + 2 * margin();
}

int PlainTextLabel::VerticalExtra() const {
  const QMargins margins = contentsMargins();
  return margins.top() + margins.bottom() + 2 * margin();
}

QSize PlainTextLabel::SizeFor(int width) const {
  const QSize text = LayOut(std::max(width - HorizontalExtra(), 0)).Size();
  return (text + QSize(HorizontalExtra(), VerticalExtra()))
      .expandedTo(minimumSize());
}

QSize PlainTextLabel::sizeHint() const {
  if (!wordWrap()) {
    return SizeFor(QWIDGETSIZE_MAX);
  }
  // Qt's label tries eighty average letters, then half and a quarter of
  // that while the text stays short, so that a short text is not spread
  // thin.
  const int wide = std::min(fontMetrics().averageCharWidth() * 80,
                            maximumWidth()) -
                   HorizontalExtra();
  const int lineSpacing = fontMetrics().lineSpacing();
  QSize text = LayOut(wide).Size();
  if (text.height() < 4 * lineSpacing && text.width() > wide / 2) {
    text = LayOut(wide / 2).Size();
  }
  if (text.height() < 2 * lineSpacing && text.width() > wide / 4) {
    text = LayOut(wide / 4).Size();
  }
  return (text + QSize(HorizontalExtra(), VerticalExtra()))
      .expandedTo(minimumSize());
}

QSize PlainTextLabel::minimumSizeHint() const {
  // As narrow as its widest piece and, when it fits, one line high.
  const QSize oneLine = SizeFor(QWIDGETSIZE_MAX);
  return QSize(SizeFor(0).width(),
               std::min(oneLine.height(), sizeHint().height()));
}

int PlainTextLabel::heightForWidth(int width) const {
  return wordWrap() ? SizeFor(width).height() : sizeHint().height();
}

void PlainTextLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  const QString current = text();
  if (current.isEmpty()) {
    return;
  }
  const QRect room = contentsRect().marginsRemoved(
      QMargins(margin(), margin(), margin(), margin()));
  const Block block = LayOut(wordWrap() ? room.width() : QWIDGETSIZE_MAX);
  const Qt::LayoutDirection direction = TextDirection(current);
  const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());

  qreal top = room.top();
  if (align & Qt::AlignBottom) {
    top += room.height() - block.height;
  } else if (align & Qt::AlignVCenter) {
    top += (room.height() - block.height) / 2;
  }
  if (block.width > room.width() || block.height > room.height()) {
    painter.setClipRect(room);
  }
  painter.setPen(
      QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  if (!wordWrap() && shaped_->lineCount() == 1) {
    const QTextLine line = shaped_->lineAt(0);
    qreal left = 0;
    if (align & Qt::AlignRight) {
      left = room.width() - line.horizontalAdvance();
    } else if (align & Qt::AlignHCenter) {
      left = (room.width() - line.horizontalAdvance()) / 2;
    }
    shaped_->draw(&painter, QPointF(room.left() + left, top));
    return;
  }
  if (wordWrap() && piecesInOrder_) {
    DrawPieces(painter, block, room, align, top);
    return;
  }
  // Each line on its own: lines end where the text may break, which no
  // letter joins across.
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  option.setTextDirection(direction);
  option.setAlignment(align & Qt::AlignHorizontal_Mask);
  for (const Line& planned : block.lines) {
    QTextLayout line(laidOut_.mid(planned.start, planned.length), font(),
                     this);
    line.setTextOption(option);
    // Keeps the shaped letters for drawing, which would shape them again.
    line.setCacheEnabled(true);
    line.beginLayout();
    QTextLine only = line.createLine();
    only.setLineWidth(room.width());
    only.setPosition(QPointF(0, planned.top));
    line.endLayout();
    line.draw(&painter, QPointF(room.left(), top));
  }
}

void PlainTextLabel::DrawPieces(QPainter& painter, const Block& block,
                                QRect room, Qt::Alignment align,
                                qreal top) const {
  for (const Line& planned : block.lines) {
    // The line's right end, from which its pieces follow one another
    // leftwards, each with its spaces on its left.
    qreal right = room.right() + 1;
    if (align & Qt::AlignLeft) {
      right = room.left() + planned.width;
    } else if (align & Qt::AlignHCenter) {
      right = room.left() + (room.width() + planned.width) / 2;
    }
    for (std::size_t i = planned.firstPiece; i < planned.endPiece; ++i) {
      const Piece& piece = pieces_[i];
      const QTextLine line = shaped_->lineAt(static_cast<int>(i));
      // A piece's line draws its letters rightwards from its start, its
      // spaces left out; its baseline goes on the planned line's.
      const qreal advance = line.horizontalAdvance();
      line.draw(&painter, QPointF(right - advance,
                                  top + planned.top + planned.ascent -
                                      line.ascent() - line.y()));
      right -= advance + piece.spaces;
    }
  }
}

}  // namespace vamcalc
