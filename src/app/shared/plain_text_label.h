// A label of plain text that finds where its text may break once, and lays
// it out from that for any width. Qt's label shapes its whole text again for
// each size a layout asks of it and again to paint it, and shaping Persian
// text was most of the cost of opening the details window (the count is in
// bench/measured.md).
#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>
#include <cstddef>
#include <memory>
#include <vector>

namespace vamcalc {

class PlainTextLabel : public QLabel {
  Q_OBJECT

 public:
  // Shows `text` as it stands (no markup, no mnemonic), wrapped at the
  // places Qt would break it when `wrapped`, else on one line.
  PlainTextLabel(const QString& text, bool wrapped, QWidget* parent = nullptr);
  // An empty label of one line, as a form builds it before giving it text.
  explicit PlainTextLabel(QWidget* parent = nullptr);

  // The sizes Qt's label gives the same text, give or take a line where a
  // word fits by less than a pixel, found without shaping it again.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // A run of text that never breaks, with the spaces after it.
  struct Piece {
    int start;
    int length;
    qreal width;   // without the spaces after it
    qreal spaces;  // their width
    qreal ascent;
    qreal descent;
    bool endsLine;  // with a line break of the text's own
  };
  struct Line {
    std::size_t firstPiece;
    std::size_t endPiece;
    int start;
    int length;
    qreal width;
    qreal top;
    qreal ascent;
    qreal height;
  };
  struct Block {
    std::vector<Line> lines;
    qreal width;
    qreal height;
    QSize Size() const;  // in whole pixels
  };

  // Splits the current text in the current font into pieces, once for each
  // text, font and wrapping.
  const std::vector<Piece>& Pieces() const;
  // Lays the text out in lines no wider than `width` where it can break.
  Block LayOut(qreal width) const;
  // The label's size for the text laid out `width` wide, margins included.
  QSize SizeFor(int width) const;
  int HorizontalExtra() const;
  int VerticalExtra() const;
  // Draws each line of `block` from the measured pieces, right to left,
  // the first line's top at `top`.
  void DrawPieces(QPainter& painter, const Block& block, QRect room,
                  Qt::Alignment align, qreal top) const;

  mutable QString measuredText_;
  mutable QFont measuredFont_;
  mutable bool measuredWrapped_ = false;
  // The text as laid out: its line feeds made line separators, as Qt's
  // label draws them.
  mutable QString laidOut_;
  mutable bool measured_ = false;
  mutable std::vector<Piece> pieces_;
  // The text as measured, a piece a line, its letters shaped and kept to be
  // drawn.
  mutable std::unique_ptr<QTextLayout> shaped_;
  // Whether a line may be drawn piece by piece in the text's direction:
  // nothing in it runs the other way, so no run spans two pieces.
  mutable bool piecesInOrder_ = false;
};

}  // namespace vamcalc
