// An offer's cash flows as a table for a view: a row per month and a totals
// row, every cell's text as OfferFlowsTable writes it, in Persian digits.
#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "present/offer_flows_table.h"

namespace vamcalc {

class OfferFlowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // An empty table with its headings.
  explicit OfferFlowsModel(QObject* parent = nullptr);

  // Shows `table` instead of what was shown; nothing shows no rows.
  void SetTable(std::optional<OfferFlowsTable> table);

  // The table shown now; null when none is.
  const OfferFlowsTable* Table() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  std::optional<OfferFlowsTable> table_;
};

}  // namespace vamcalc
