/*
 * Builds a dialog with a scrollable page of text above a close button, all laid out right to left.
 */
#include "app/shared/help_window.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vamcalc {

HelpWindow::HelpWindow(const QString& title, const QString& text,
                       QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Help"));
  setWindowTitle(title);
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  auto* page = new QTextBrowser(this);
  page->setObjectName(QStringLiteral("HelpText"));
  page->setLayoutDirection(Qt::RightToLeft);
  // Set as plain text, so any angle brackets in it show as typed and are not read as HTML.
  page->setPlainText(text);
  page->setAccessibleName(title);
  layout->addWidget(page);
  auto* buttons = new QDialogButtonBox(this);
  buttons->setLayoutDirection(Qt::RightToLeft);
  QPushButton* close =
      buttons->addButton(QStringLiteral("بستن"), QDialogButtonBox::RejectRole);
  close->setLayoutDirection(Qt::RightToLeft);
  // The button's reject role makes the box emit rejected. QDialog::reject then hides the dialog
  // without deleting it.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, 480);
}

}  // namespace vamcalc
