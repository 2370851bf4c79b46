#include "app/shared/reports.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <exception>

#include "app/shared/report_text.h"

namespace vamcalc {

namespace {

// A message box that puts itself in the middle of `area` when shown: only
// then has it taken its final size.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(const QString& title, const QString& text, QWidget* parent,
                    const QRect& area)
      : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::NoButton,
                    parent),
        area_(area) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(area_.center());
    move(frame.topLeft());
  }

 private:
  QRect area_;
};

class MessageBoxReports : public Reports {
 public:
  void ShowError(const QString& message) override {
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorReportText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    // A pasted text in the message must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    if (message.startsWith(kRightToLeftMessage)) {
      box.setLayoutDirection(Qt::RightToLeft);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // Qt's Persian texts would name the standard button otherwise.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
  }

  void ShowValidation(QWidget* window, const QString& message) override {
    const QScreen* screen =
        window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    CentredMessageBox box(QStringLiteral("Error"), message, window,
                          screen->availableGeometry());
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok =
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
  }
};

}  // namespace

Reports& MessageBoxes() {
  static MessageBoxReports reports;
  return reports;
}

void ReportCurrentException(Reports& reports) {
  try {
    throw;
  } catch (const std::exception& error) {
    reports.ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    reports.ShowError(QStringLiteral("Unknown error"));
  }
}

}  // namespace vamcalc
