#include "app/shared/figure_table_view.h"

#include <QHeaderView>
#include <QTableView>

namespace vamcalc {

QTableView* NewFigureTable(QAbstractItemModel* model, const QString& name,
                           QWidget* parent) {
  auto* table = new QTableView(parent);
  table->setAccessibleName(name);
  table->setModel(model);
  table->verticalHeader()->hide();
  // Rows as high as their text needs, all alike, so that a long table shows
  // many rows and is laid out without measuring each.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(
      table->fontMetrics().height() + 8);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setAlternatingRowColors(true);
  // Tab leaves the table for the next control; the arrows move within it.
  table->setTabKeyNavigation(false);
  return table;
}

}  // namespace vamcalc
