// Paints the schedule's cells as Qt's own delegate does, shaping each text
// once. Qt's delegate shapes a cell's text three times (to place it, to
// elide it, to draw it), and shaping Persian text was most of the cost of
// opening the details window (bench/measured.md).
#pragma once

#include <QStyledItemDelegate>

namespace vamcalc {

class ScheduleDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Draws the cell's background, text and focus frame with the view's
  // style; a text wider than its cell is left to Qt's delegate, which
  // elides it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace vamcalc
