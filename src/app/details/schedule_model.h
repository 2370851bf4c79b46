// The repayment schedule as a table for a view: one row per instalment and
// a totals row, every cell's text as the schedule table writes it.
#pragma once

#include <QAbstractTableModel>

#include "present/figures.h"
#include "present/schedule_table.h"

namespace vamcalc {

class ScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // An empty table with its headings, in Persian digits.
  explicit ScheduleModel(QObject* parent = nullptr);

  // Shows `table` instead of what was shown.
  void SetTable(ScheduleTable table);

  // Writes every figure, date and number in `figures` from now on.
  void SetFigures(Figures figures);

  // The schedule shown now.
  const ScheduleTable& Table() const { return table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  ScheduleTable table_;
  Figures figures_ = Figures::Persian;
};

}  // namespace vamcalc
