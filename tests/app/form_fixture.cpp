#include "form_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

void RecordingReports::ShowError(const QString& message) {
  errors << message;
  if (onReport) {
    onReport();
  }
}

void RecordingReports::ShowValidation(QWidget* window, const QString& message) {
  validations << message;
  validationWindow = window;
  if (onReport) {
    onReport();
  }
}

FormFixture::FormFixture() : form(reports) { form.show(); }

QLineEdit* FormFixture::Box(int n) const {
  return form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
}

QLabel* FormFixture::Words(int n) const {
  return form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n + 5));
}

QPushButton* FormFixture::Button() const {
  return form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
}

void FormFixture::Type(int n, const QString& text) const {
  TypeText(Box(n), text);
}

void FormFixture::Paste(int n, const QString& text) const {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(Box(n), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Box(n), Qt::Key_V, Qt::ControlModifier);
}

void FormFixture::Fill(const QString& amount, const QString& count,
                       const QString& rate) const {
  Box(1)->setText(amount);
  Box(2)->setText(count);
  Box(3)->setText(rate);
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
  }
}
