// The main window: the texts of the input boxes go to the loan calculation
// and the spelling; what they give back goes into the boxes and word labels.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/reports.h"
#include "loan/loan.h"

class QLabel;
class QLineEdit;

namespace vamcalc {

class DetailsWindow;

namespace Ui {
class TForm1;
}

// The program's one window. Every value lives in a box's text; the one fact
// it keeps is the system's decimal separator.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from its form, hidden; no change event fires
  // meanwhile. Reports go to `reports`.
  explicit TForm1(Reports& reports = MessageBoxes(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The Calculate command: a rejected input goes to the validation dialog,
  // results into Edit4 and then Edit5. A calculation error is reported and
  // leaves both result boxes as they were. The details command is open only
  // after results.
  void BitBtn1Click();

  // The details command (Button1, or Ctrl+J anywhere in the window): opens
  // the details window for the inputs of the last Calculate, in place of
  // one already open. Does nothing unless that Calculate gave results; an
  // error building the window is reported.
  void Button1Click();

  // Change handlers: each spells its box into the label under it.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();

  // Writes the number in `box` in words into `label`, or clears `label` when
  // `box` holds no number. An error is reported and `label` keeps its text.
  void LiveSpell(QLineEdit* box, QLabel* label);

 protected:
  // Centres the window on the whole virtual desktop when first shown, but
  // keeps it, or at least its title bar, on the screen.
  void showEvent(QShowEvent* event) override;

  // Reads the decimal separator again when the system's locale changes.
  void changeEvent(QEvent* event) override;

 private:
  void FitLabelsToFont();
  void WatchKeys();
  void ConnectEvents();

  std::unique_ptr<Ui::TForm1> ui_;
  Reports& reports_;
  char16_t decimalSeparator_;
  // The inputs of the last Calculate that gave results.
  LoanInputs calculated_;
  QPointer<DetailsWindow> details_;
};

}  // namespace vamcalc
