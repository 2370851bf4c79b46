/*
 * Lays a cell's text out once as a single line, measures it, and then either leaves the cell to
 * the base delegate or draws from that same layout. The choice falls before anything is painted,
 * so no cell is drawn twice. Drawing goes from the background to the text to the focus frame, each
 * over the last.
 */
#include "app/details/schedule_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace vamcalc {

namespace {

// Disabled is tested first, so a disabled cell in an active window still gets the disabled shades.
QPalette::ColorGroup ColourGroup(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) {
    return QPalette::Disabled;
  }
  return option.state & QStyle::State_Active ? QPalette::Normal
                                             : QPalette::Inactive;
}

}  // namespace

void ScheduleDelegate::paint(QPainter* painter,
                             const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // Filled in on a copy, since the base delegate is later given the caller's `option` as it came.
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

  // The same room and line as Qt's delegate gives a one-line text.
  const int margin =
      style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
  QTextOption line;
  line.setWrapMode(QTextOption::ManualWrap);
  line.setTextDirection(cell.direction);
  line.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
  QTextLayout text(cell.text, cell.font);
  text.setTextOption(line);
  // Keeps the shaped letters for drawing, which would shape them again.
  text.setCacheEnabled(true);
  text.beginLayout();
  QTextLine only = text.createLine();
  if (only.isValid()) {
    only.setLineWidth(room.width());
  }
  text.endLayout();
  // With a margin of 3, a cell 100 pixels wide leaves 94 for text: 94 still fits, 95 goes to the
  // base delegate.
  if (only.isValid() && only.naturalTextWidth() > room.width()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }

  painter->save();
  painter->setClipRect(cell.rect);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
  if (only.isValid()) {
    const QPalette::ColorGroup group = ColourGroup(cell);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                   : QPalette::Text));
    // Only the height is settled here, as the layout has already aligned the line across the
    // room's width: a text 16 high in a room of 30 starts 7 below its top.
    const QRect placed = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, cell.displayAlignment & Qt::AlignVertical_Mask,
        text.boundingRect().size().toSize(), room);
    text.draw(painter, QPointF(room.x(), placed.top()));
  }
  if (cell.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(cell);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
    // Some styles draw a focus frame only when the keyboard flag is set.
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor = cell.palette.color(
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
        cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

}  // namespace vamcalc
