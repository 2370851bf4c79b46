/*
 * Puts a shared, read-only FigureTable behind Qt's model interface. The table decides the counts,
 * the headings, the cell texts and which line is the totals; the model adds the choice of digits
 * and the signals that make views read again. The table pointer is used without a check
 * throughout, so it must never be null.
 */
#include "app/shared/figure_table_model.h"

#include <QFont>
#include <utility>

#include "app/shared/qt_text.h"

namespace vamcalc {

FigureTableModel::FigureTableModel(std::shared_ptr<const FigureTable> table,
                                   QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)) {}

void FigureTableModel::SetTable(std::shared_ptr<const FigureTable> table) {
  // The new table may have another number of lines, so views must drop their indexes instead of
  // just repainting.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

void FigureTableModel::SetFigures(Figures figures) {
  figures_ = figures;
  if (rowCount() > 0) {
    // Both roles are named because data answers them with the same text.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
  }
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->LineCount();
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->ColumnCount();
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  // Refuses indexes that are out of range, have a parent or belong to another model, so the table
  // is only asked for cells it has.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid |
                             CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return FromU16(table_->Cell(index.row(), index.column(), figures_));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    case Qt::FontRole:
      if (table_->IsTotals(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation,
                                      int role) const {
  // A negative section must be stopped here, as the cast below would turn it into a huge position.
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount() || role != Qt::DisplayRole) {
    return {};
  }
  return FromU16(table_->Headings()[static_cast<std::size_t>(section)]);
}

}  // namespace vamcalc
