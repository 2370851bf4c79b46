// Any figure table as a model for a view: one row per line, the totals row
// bold, every cell's text as the table writes it in the digits picked.
#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "present/figure_table.h"
#include "present/figures.h"

namespace vamcalc {

class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Shows `table`, which must not be null, in Persian digits.
  explicit FigureTableModel(std::shared_ptr<const FigureTable> table,
                            QObject* parent = nullptr);

  // Shows `table` (not null, with the same headings) instead of what was
  // shown.
  void SetTable(std::shared_ptr<const FigureTable> table);

  // Writes every figure, date and number in `figures` from now on.
  void SetFigures(Figures figures);

  // The table shown now.
  const FigureTable& Table() const { return *table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  std::shared_ptr<const FigureTable> table_;
  Figures figures_ = Figures::Persian;
};

}  // namespace vamcalc
