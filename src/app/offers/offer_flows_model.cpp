/*
 * Adapts an optional OfferFlowsTable to Qt's model interface: SetTable swaps it, and views then
 * pull sizes, text and headings through the overrides.
 */
#include "app/offers/offer_flows_model.h"

#include <QFont>
#include <utility>

#include "app/shared/qt_text.h"

namespace vamcalc {

OfferFlowsModel::OfferFlowsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void OfferFlowsModel::SetTable(std::optional<OfferFlowsTable> table) {
  // The reset brackets the swap because the row count may change, and views must drop indexes into
  // the old table.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

const OfferFlowsTable* OfferFlowsModel::Table() const {
  // Points into the model's own storage, so don't keep it across SetTable.
  return table_ ? &*table_ : nullptr;
}

int OfferFlowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !table_ ? 0 : table_->LineCount();
}

int OfferFlowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : OfferFlowsTable::kColumns;
}

QVariant OfferFlowsModel::data(const QModelIndex& index, int role) const {
  // checkIndex also rejects indexes out of range or from another model, so Cell is asked only for
  // rows below LineCount.
  if (!table_ || !checkIndex(index, CheckIndexOption::IndexIsValid |
                                        CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return FromU16(
          table_->Cell(index.row(), index.column(), Figures::Persian));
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

QVariant OfferFlowsModel::headerData(int section, Qt::Orientation orientation,
                                     int role) const {
  // No table is needed here, so headings remain when there are no rows; the range test guards the
  // subscript below.
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= OfferFlowsTable::kColumns || role != Qt::DisplayRole) {
    return {};
  }
  return FromU16(
      OfferFlowsTable::Headings()[static_cast<std::size_t>(section)]);
}

}  // namespace vamcalc
