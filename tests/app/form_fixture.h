#pragma once

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/main_window/mainform.h"
#include "app/main_window/words_label.h"
#include "app/shared/export_bar.h"
#include "app/shared/reports.h"

using Field = vamcalc::TForm1::Field;

// The window's five numbers, top to bottom.
inline constexpr Field kFields[] = {Field::Amount, Field::Count, Field::Rate,
                                    Field::Interest, Field::Instalment};

// The inputs the user types; the other two are the results.
inline bool IsInput(Field field) {
  return field == Field::Amount || field == Field::Count ||
         field == Field::Rate;
}

// A short English name of `field` for a test row: "amount", "rate" ...
const char* FieldName(Field field);

// The caption of `field`'s box, as the window must show it.
QString Caption(Field field);

// The bar that copies and saves the table of `window`, which has one.
vamcalc::ExportBar& ExportsOf(const QWidget& window);

// The text of the PDF at `path` as poppler's pdftotext reads it; a null
// text when pdftotext is not installed.
QString PdfText(const QString& path);

// Records the reports instead of showing them.
class RecordingReports : public vamcalc::Reports {
 public:
  void ShowError(const QString& message) override;
  void ShowValidation(QWidget* window, const QString& message) override;

  QStringList errors;
  QStringList validations;
  QWidget* validationWindow = nullptr;
  // Runs at each report, while the report would be on the screen.
  std::function<void()> onReport;
};

// A main window, shown, whose reports are recorded.
class FormFixture {
 public:
  FormFixture();

  // The box that holds `field`.
  QLineEdit* Box(Field field) const;
  // The words under `field`'s box.
  vamcalc::WordsLabel* Words(Field field) const;
  // The caption label beside `field`'s box.
  QLabel* CaptionLabel(Field field) const;
  QPushButton* Button() const;

  // Types `text` into `field`'s box one key at a time.
  void Type(Field field, const QString& text) const;
  // Replaces the whole text of `field`'s box with `text` through the
  // clipboard.
  void Paste(Field field, const QString& text) const;
  // Puts the three inputs into their boxes.
  void Fill(const QString& amount, const QString& count,
            const QString& rate) const;

  RecordingReports reports;
  vamcalc::TForm1 form;
};

// The menu that `widget` opened when asked for its context menu at `place`,
// by a right-click or, from the keyboard, the Menu key; null when none.
QMenu* ContextMenu(QWidget* widget, QPoint place,
                   QContextMenuEvent::Reason reason);

// The item of `menu` whose text, without the shortcut Qt's own items carry
// after a tab, is `text`; null when there is none.
QAction* MenuItem(const QMenu* menu, const QString& text);

// Types `text` into `widget` one key at a time, as a keyboard would.
void TypeText(QWidget* widget, const QString& text);
