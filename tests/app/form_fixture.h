#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/mainform.h"
#include "app/reports.h"

// The captions of the five boxes, in their order.
inline const QString kCaptions[] = {
    QStringLiteral("مبلغ وام"), QStringLiteral("تعداد اقساط"),
    QStringLiteral("درصد بهره بانکی"), QStringLiteral("جمع کل سود"),
    QStringLiteral("مبلغ هر قسط")};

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

  // Edit1 ... Edit5.
  QLineEdit* Box(int n) const;
  // The word label under Edit`n`.
  QLabel* Words(int n) const;
  QPushButton* Button() const;

  // Types `text` into Edit`n` one key at a time.
  void Type(int n, const QString& text) const;
  // Replaces the whole text of Edit`n` with `text` through the clipboard.
  void Paste(int n, const QString& text) const;
  // Puts the three inputs into Edit1 ... Edit3.
  void Fill(const QString& amount, const QString& count,
            const QString& rate) const;

  RecordingReports reports;
  vamcalc::TForm1 form;
};

// Types `text` into `widget` one key at a time, as a keyboard would.
void TypeText(QWidget* widget, const QString& text);
