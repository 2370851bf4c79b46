// The view of a figure table, set up alike in every window that shows one.
#pragma once

#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace vamcalc {

// A view of `model` named `name` for screen readers: whole rows selected,
// rows all of one height, columns sharing the width, alternate rows shaded,
// and Tab leaving it for the next control. Never fails.
QTableView* NewFigureTable(QAbstractItemModel* model, const QString& name,
                           QWidget* parent);

}  // namespace vamcalc
