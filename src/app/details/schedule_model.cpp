/*
 * Answers a view from one stored schedule table and one choice of digits, keeping no cell texts:
 * each is written when asked for. A new table resets the whole model, while new digits only
 * announce changed text, so a view need not drop its selection.
 */
#include "app/details/schedule_model.h"

#include <QFont>
#include <utility>

#include "app/shared/qt_text.h"

namespace vamcalc {

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScheduleModel::SetTable(ScheduleTable table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

void ScheduleModel::SetFigures(Figures figures) {
  figures_ = figures;
  // An empty table has no last cell to name. With 13 rows the range ends at row 12, as both
  // corners are inclusive.
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0),
                     index(rowCount() - 1, ScheduleTable::kColumns - 1),
                     {Qt::DisplayRole, Qt::AccessibleTextRole});
  }
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.LineCount();
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ScheduleTable::kColumns;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  // Stops an index of another model or outside the table before its row and column reach `table_`.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid |
                             CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return FromU16(table_.Cell(index.row(), index.column(), figures_));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    case Qt::FontRole:
      if (table_.IsTotals(index.row())) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation,
                                   int role) const {
  // The range is checked before the cast below, which would turn -1 into a huge position.
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= ScheduleTable::kColumns || role != Qt::DisplayRole) {
    return {};
  }
  return FromU16(ScheduleTable::Headings()[static_cast<std::size_t>(section)]);
}

}  // namespace vamcalc
