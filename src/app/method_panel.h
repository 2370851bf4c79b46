// One method's figures in the details window: what it asks of the borrower,
// its totals in words, ready to copy onto a cheque.
#pragma once

#include <QGroupBox>

#include "app/reports.h"
#include "loan/methods.h"
#include "text/grouped_number.h"

class QLabel;
class QPushButton;

namespace vamcalc {

class MethodPanel : public QGroupBox {
  Q_OBJECT

 public:
  // Shows `summary` titled with its method's name, in Persian digits.
  // Throws what SpellNumber throws for its totals. Errors of the copy
  // buttons go to `reports`.
  MethodPanel(const MethodSummary& summary, Reports& reports,
              QWidget* parent = nullptr);

  // Writes the figures in `digits` from now on.
  void SetDigits(DigitScript digits);

  // The word a copied cheque text ends with ("" for none).
  void SetChequeUnit(const QString& unit);

  // The text the copy button of the total interest or of the total
  // repayment puts on the clipboard.
  QString InterestChequeText() const;
  QString RepaymentChequeText() const;

 protected:
  // A flat frame in the window's own shades, under the title where the
  // style places it. The style's own group box frame is a picture stretched
  // over the whole panel: painting the three of them took nearly half the
  // time the details window spent painting.
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void CopyInterestWords();
  void CopyRepaymentWords();

 private:
  QLabel* AddFigure(int row, const QString& caption);
  QPushButton* AddWords(int row, std::int64_t value, const QString& caption);
  void ShowFigures();

  MethodSummary summary_;
  Reports& reports_;
  DigitScript digits_ = DigitScript::Persian;
  QString unit_;
  QLabel* instalment_ = nullptr;
  QLabel* lastInstalment_ = nullptr;
  QLabel* interest_ = nullptr;
  QLabel* repayment_ = nullptr;
};

}  // namespace vamcalc
