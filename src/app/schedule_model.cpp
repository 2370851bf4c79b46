/*
 * Serves a repayment schedule to a Qt view as six columns of centred text, with a bold totals line
 * after the instalments. SetSheet replaces the rows and their sums together, and Cell turns the
 * stored integers into text each time a view asks through data. Since no text is kept, a change of
 * digits needs only a signal to the views, not a new calculation.
 */
#include "app/schedule_model.h"

#include <QFont>
#include <utility>

#include "app/due_dates.h"
#include "app/qt_text.h"

namespace vamcalc {

namespace {

// Must equal the number of headings in ScheduleHeaders: headerData checks a section against this
// alone before indexing that list.
constexpr int kColumns = 6;

}  // namespace

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScheduleModel::SetSheet(ScheduleSheet sheet) {
  // Rows and sums change inside one reset, so no view can read new rows beside old totals.
  beginResetModel();
  sheet_ = std::move(sheet);
  totals_ = SumSchedule(sheet_.rows);
  endResetModel();
}

void ScheduleModel::SetDigits(DigitScript digits) {
  digits_ = digits;
  // An empty table has no corner cells to name, as its last row would be -1.
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1),
                     {Qt::DisplayRole});
  }
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || sheet_.rows.empty()) {
    return 0;
  }
  // The extra row holds the totals: 12 instalments give 13 rows, with the totals at row 12. An
  // empty schedule has no totals row either.
  return static_cast<int>(sheet_.rows.size()) + 1;
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) {
    return {};
  }
  const bool totalsRow = index.row() == rowCount() - 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return Cell(index.row(), index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    case Qt::FontRole:
      if (totalsRow) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QString ScheduleModel::Cell(int row, int column) const {
  const auto figure = [this](std::int64_t value) {
    return FromU16(GroupedNumber(value, digits_));
  };
  // The totals row lies one past the end of the rows, so it must be answered before they are
  // indexed below. Its date and remaining balance stay empty, as neither can be summed.
  if (row == static_cast<int>(sheet_.rows.size())) {
    switch (column) {
      case 0:
        return TotalsCaption();
      case 2:
        return figure(totals_.instalments);
      case 3:
        return figure(totals_.interest);
      case 4:
        return figure(totals_.principal);
      default:
        return QString();
    }
  }
  const ScheduleRow& line = sheet_.rows[static_cast<std::size_t>(row)];
  switch (column) {
    case 0:
      return FromU16(ScriptDigits(ToU16(QString::number(line.number)), digits_));
    case 1:
      // The due date is not stored in the row; it is worked out from the loan date and the
      // instalment's number.
      return FromU16(ScriptDigits(
          ToU16(JalaliText(DueDate(sheet_.loanDate, line.number))), digits_));
    case 2:
      return figure(line.instalment);
    case 3:
      return figure(line.interest);
    case 4:
      return figure(line.principal);
    default:
      return figure(line.remaining);
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation,
                                   int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumns ||
      role != Qt::DisplayRole) {
    return {};
  }
  return ScheduleHeaders()[section];
}

}  // namespace vamcalc
