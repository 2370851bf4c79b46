// The repayment schedule as a table for a view: one row per instalment and
// a totals row, every figure grouped for reading.
#pragma once

#include <QAbstractTableModel>

#include "app/schedule_sheet.h"
#include "text/grouped_number.h"

namespace vamcalc {

class ScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // An empty table with its headings, in Persian digits.
  explicit ScheduleModel(QObject* parent = nullptr);

  // Shows `sheet` instead of what was shown.
  void SetSheet(ScheduleSheet sheet);

  // Writes every figure, date and number in `digits` from now on.
  void SetDigits(DigitScript digits);

  // The schedule shown now.
  const ScheduleSheet& Sheet() const { return sheet_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  QString Cell(int row, int column) const;

  ScheduleSheet sheet_;
  ScheduleTotals totals_;
  DigitScript digits_ = DigitScript::Persian;
};

}  // namespace vamcalc
