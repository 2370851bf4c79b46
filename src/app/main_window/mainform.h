// The main window: the texts of the input boxes go to the loan calculation
// and the spelling; what they give back goes into the boxes and word labels.
#pragma once

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "app/shared/reports.h"
#include "loan/loan.h"
#include "loan/methods.h"

class QCloseEvent;
class QLabel;
class QLineEdit;

namespace vamcalc {

class BoxKeyFilter;
class DetailsWindow;
class OffersWindow;
class WordsLabel;

namespace Ui {
class TForm1;
}

// The program's one window. Every value lives in a box's text; the one fact
// it keeps is the system's decimal separator.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The window's five numbers, top to bottom: three inputs, two results.
  enum class Field { Amount, Count, Rate, Interest, Instalment };
  Q_ENUM(Field)

  // Builds the window from its form, hidden; no change event fires
  // meanwhile. Reports go to `reports`.
  explicit TForm1(Reports& reports = MessageBoxes(), QWidget* parent = nullptr);
  ~TForm1() override;

  // Opens what the program was started with, `arguments` as
  // QCoreApplication gives them: a comparison file after the program's
  // name is shown in the offers window, or refused there with its reason.
  void OpenArguments(const QStringList& arguments);

 protected:
  // When the offers were changed and not saved, asks whether to save them
  // first; cancelled, or the save not made, the window stays open.
  void closeEvent(QCloseEvent* event) override;

  // Centres the window on the whole virtual desktop when first shown, but
  // keeps it, or at least its title bar, on the screen.
  void showEvent(QShowEvent* event) override;

  // Reads the decimal separator again when the system's locale changes.
  void changeEvent(QEvent* event) override;

  // The first frame asks for the program's icon, given once that frame is
  // on the screen.
  void paintEvent(QPaintEvent* event) override;

 private slots:
  // The Calculate command: a rejected input goes to the validation dialog,
  // results into the interest box and then the instalment box. A
  // calculation error is reported and leaves both result boxes as they were.
  // The details command is open only after results.
  void BitBtn1Click();

  // The details command (Button1, or Ctrl+J anywhere in the window): opens
  // the details window for the inputs of the last Calculate, in place of
  // one already open. Does nothing unless that Calculate gave results; an
  // error building the window is reported.
  void Button1Click();

  // The offers command (Ctrl+K anywhere in the window): shows the offers
  // window, offer 1 holding the amount, count and rate of the last
  // Calculate that gave results if nothing is typed in it.
  void OpenOffers();

  // Change handlers, one per box, each spelling its box into its words.
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();

 private:
  // One number of the window: the box that holds it, the words under it,
  // the caption beside it and the handler of its changes.
  struct FieldControls {
    QLineEdit* box;
    WordsLabel* words;
    QLabel* caption;
    void (TForm1::*changed)();
  };

  void PrepareFields();
  // Gives the application the program's icon, unless it has one; this
  // window, its message boxes and the other windows show it.
  void ShowIcon();
  // Writes the number in `field`'s box in words under it, or clears them
  // when the box holds no number. An error is reported and the words keep
  // their text, marked as the previous number's.
  void LiveSpell(Field field);
  const FieldControls& Controls(Field field) const;
  // Shows the one offers window of the run, made at the first call; offer 1
  // takes `start` if nothing is typed in it. An error is reported.
  void ShowOffers(const std::optional<LoanTerms>& start, QDate loanDate);

  std::unique_ptr<Ui::TForm1> ui_;
  Reports& reports_;
  char16_t decimalSeparator_;
  std::array<FieldControls, 5> fields_;
  BoxKeyFilter* keys_ = nullptr;
  // The inputs of the last Calculate that gave results.
  LoanInputs calculated_;
  QPointer<DetailsWindow> details_;
  QPointer<OffersWindow> offers_;
  bool iconAsked_ = false;
};

}  // namespace vamcalc
