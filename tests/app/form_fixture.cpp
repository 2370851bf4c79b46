/*
 * Drives the main window from tests and reads back what it shows. One table maps a field to the
 * object names of its box, words label and caption, and the fixture's lookups search the live form
 * by those names. Text goes in key by key, through the clipboard or by setText, and reports land
 * in lists that a test can compare.
 */
#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// What each field is called in the form, and in a test row.
struct FieldNames {
  const char* box;
  const char* words;
  const char* caption;
  const char* row;
  const char16_t* captionText;
};

// Names() uses the enumerator's value as the index, so the rows must stand in the enum's order.
constexpr FieldNames kNames[] = {
    {"Edit1", "Label6", "Label1", "amount", u"مبلغ وام"},
    {"Edit2", "Label7", "Label2", "count", u"تعداد اقساط"},
    {"Edit3", "Label8", "Label3", "rate", u"درصد بهره بانکی"},
    {"Edit4", "Label9", "Label4", "interest", u"جمع کل سود"},
    {"Edit5", "Label10", "Label5", "instalment", u"مبلغ هر قسط"},
};

const FieldNames& Names(Field field) { return kNames[static_cast<int>(field)]; }

}  // namespace

const char* FieldName(Field field) { return Names(field).row; }

QString PdfText(const QString& path) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    return QString();
  }
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  reader.waitForFinished();
  return QString::fromUtf8(reader.readAllStandardOutput());
}

vamcalc::ExportBar& ExportsOf(const QWidget& window) {
  auto* bar = window.findChild<vamcalc::ExportBar*>();
  if (bar == nullptr) {
    qFatal("%s has no export bar", qPrintable(window.objectName()));
  }
  return *bar;
}

QString Caption(Field field) {
  return QString::fromUtf16(Names(field).captionText);
}

void RecordingReports::ShowError(const QString& message) {
  // The message is stored before the hook runs, so onReport already finds it in the list.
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

// The class declares reports before form, so it exists when the form is built and outlives it.
FormFixture::FormFixture() : form(reports) { form.show(); }

QLineEdit* FormFixture::Box(Field field) const {
  return form.findChild<QLineEdit*>(QLatin1String(Names(field).box));
}

vamcalc::WordsLabel* FormFixture::Words(Field field) const {
  return form.findChild<vamcalc::WordsLabel*>(
      QLatin1String(Names(field).words));
}

QLabel* FormFixture::CaptionLabel(Field field) const {
  return form.findChild<QLabel*>(QLatin1String(Names(field).caption));
}

QPushButton* FormFixture::Button() const {
  return form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
}

void FormFixture::Type(Field field, const QString& text) const {
  TypeText(Box(field), text);
}

void FormFixture::Paste(Field field, const QString& text) const {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(Box(field), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Box(field), Qt::Key_V, Qt::ControlModifier);
}

void FormFixture::Fill(const QString& amount, const QString& count,
                       const QString& rate) const {
  // setText skips key handling and validators, so texts such as "-1" or "abc" get in.
  Box(Field::Amount)->setText(amount);
  Box(Field::Count)->setText(count);
  Box(Field::Rate)->setText(rate);
}

QMenu* ContextMenu(QWidget* widget, QPoint place,
                   QContextMenuEvent::Reason reason) {
  QContextMenuEvent event(reason, place, widget->mapToGlobal(place));
  // sendEvent delivers before it returns, so a menu opened without blocking is the active popup by
  // the next line.
  QApplication::sendEvent(widget, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* MenuItem(const QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    // "&Undo\tCtrl+Z" is compared as "&Undo": the shortcut goes, the ampersand stays.
    if (action->text().section(u'\t', 0, 0) == text) {
      return action;
    }
  }
  return nullptr;
}

void TypeText(QWidget* widget, const QString& text) {
  // Upper case gives the key code, so 'a' is sent as Qt::Key_A (0x41), while the event's text
  // keeps the character as written.
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()),
                        QString(c), Qt::NoModifier);
  }
}
