// One method's figures in the details window: what it asks of the borrower,
// its totals in words, ready to copy onto a cheque.
#pragma once

#include <QGroupBox>
#include <vector>

#include "app/shared/reports.h"
#include "loan/methods.h"
#include "present/figures.h"
#include "present/loan_details.h"

class QLabel;

namespace vamcalc {

class MethodPanel : public QGroupBox {
  Q_OBJECT

 public:
  // Shows `summary` titled with its method's name, in Persian digits.
  // Throws what SpellNumber throws for its totals. Errors of the copy
  // buttons go to `reports`.
  MethodPanel(const MethodSummary& summary, Reports& reports,
              QWidget* parent = nullptr);

  // Writes the figures in `figures` from now on.
  void SetFigures(Figures figures);

  // The word that follows the totals in words, on screen and in a copied
  // cheque text ("" for none).
  void SetChequeUnit(const QString& unit);

 protected:
  // A flat frame in the window's own shades, under the title, which the
  // style draws as its own group box's. The style's own frame is a picture
  // stretched over the whole panel, and painting it for each of the three
  // panels slowed the details window's first frame (bench/measured.md).
  void paintEvent(QPaintEvent* event) override;

 private:
  // A figure of the summary with what shows it.
  struct Shown {
    SummaryLine line;
    QLabel* figure;
    QLabel* words;  // null for a figure not written in words
  };

  void AddLine(const SummaryLine& line);
  void ShowFigures();
  // What the copy button of `value` puts on the clipboard.
  QString ChequeText(std::int64_t value) const;

  MethodSummary summary_;
  Reports& reports_;
  Figures figures_ = Figures::Persian;
  QString unit_;
  std::vector<Shown> shown_;
};

}  // namespace vamcalc
