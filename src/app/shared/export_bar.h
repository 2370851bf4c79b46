// The buttons that take a window's figure table away (copy, then a save
// for each file format) and the line that tells how it went: the same in
// every window with a table.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <functional>

#include "present/figure_table.h"

class QLabel;

namespace vamcalc {

class FigureTableModel;
class Reports;

class ExportBar : public QWidget {
  Q_OBJECT

 public:
  // What the window gives its bar: the save dialog's title, the PDF
  // button's tooltip, the file name offered for a suffix ("csv", "pdf"),
  // the PDF of what is shown, whether anything is shown to take away, and
  // what the copy and CSV hold above the table, when the table alone does
  // not say what it is of.
  struct Source {
    QString title;
    QString pdfTip;
    std::function<QString(const QString& suffix)> fileName;
    std::function<QByteArray()> pdf;
    std::function<bool()> ready;
    std::function<TableHead()> head = nullptr;
  };

  // Buttons for what `model` shows; a failed save also goes to `reports`.
  ExportBar(const FigureTableModel& model, Source source, Reports& reports,
            QWidget* parent);

  // The line that says how the last copy or save went, for the window to
  // lay out.
  QLabel* Status() const { return status_; }

  // Copies the source's head and the table as tab text (TabText); nothing
  // when the source is not ready.
  void Copy();

  // Saves the table in the format of `suffix` ("csv", "pdf") at `path` with
  // SaveAndTell; returns whether it was saved. Nothing is saved when the
  // source is not ready, or for an unknown suffix. The buttons ask for the
  // path first.
  bool Save(QStringView suffix, const QString& path);

 private:
  const FigureTableModel& model_;
  Source source_;
  Reports& reports_;
  QLabel* status_;
};

}  // namespace vamcalc
