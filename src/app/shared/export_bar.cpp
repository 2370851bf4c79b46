/*
 * Offers a figure table as a copy or as a file in each format listed in kFormats. A save button
 * asks for a path and passes it to Save, which finds the format by its suffix, makes the bytes and
 * hands them to SaveAndTell. The callbacks in Source run anew on every use, so the output follows
 * what the window shows at that moment. The model and the reports are held by reference and must
 * outlive any use of the bar.
 */
#include "app/shared/export_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <array>
#include <string>
#include <utility>

#include "app/shared/figure_table_model.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "app/shared/saved_file.h"

namespace vamcalc {

namespace {

// A file format a table is saved in: a button of the bar each, in this
// order after the copy.
struct Format {
  const char* suffix;
  const char16_t* button;
  const char16_t* tip;  // null: the window's own (the PDF's)
  // One signature for all formats lets Save call either maker without knowing which it is.
  QByteArray (*bytes)(const FigureTable& table, const ExportBar::Source& source);
};

TableHead HeadOf(const ExportBar::Source& source) {
  // The head is optional, and calling an empty std::function would throw, so a default TableHead
  // stands in for it.
  return source.head ? source.head() : TableHead();
}

QByteArray CsvBytes(const FigureTable& table, const ExportBar::Source& source) {
  const std::string csv = Csv(table, HeadOf(source));
  return QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
}

// The table goes unused here, since the window's own callback makes the whole PDF.
QByteArray PdfBytes(const FigureTable&, const ExportBar::Source& source) {
  return source.pdf();
}

// The click handlers keep references to these entries, so the array must last as long as the
// program.
constexpr std::array<Format, 2> kFormats = {{
    {"csv", u"ذخیرهٔ CSV…",
     u"جدول را با ارقام ساده و تاریخ خورشیدی ذخیره می‌کند", CsvBytes},
    {"pdf", u"ذخیرهٔ PDF…", nullptr, PdfBytes},
}};

// The match is case-sensitive: "csv" finds its entry, while "CSV" gives null.
const Format* FormatOf(QStringView suffix) {
  for (const Format& format : kFormats) {
    if (suffix == QLatin1String(format.suffix)) {
      return &format;
    }
  }
  return nullptr;
}

// "CSV", as the status line and the save dialog's filter name the format.
QString KindOf(const Format& format) {
  return QString::fromLatin1(format.suffix).toUpper();
}

}  // namespace

ExportBar::ExportBar(const FigureTableModel& model, Source source,
                     Reports& reports, QWidget* parent)
    : QWidget(parent),
      model_(model),
      source_(std::move(source)),
      reports_(reports),
      status_(new PlainTextLabel(QString(), true, this)) {
  // The label is a child of the bar but is left out of the row below; the window places it through
  // Status().
  status_->setObjectName(QStringLiteral("SaveStatus"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* copy = new QPushButton(QStringLiteral("کپی جدول"), this);
  copy->setObjectName(QStringLiteral("CopyTable"));
  copy->setToolTip(QStringLiteral(
      "جدول را جدا شده با Tab کپی می‌کند، برای چسباندن در صفحه‌گسترده"));
  row->addWidget(copy);
  connect(copy, &QPushButton::clicked, this, &ExportBar::Copy);
  for (const Format& format : kFormats) {
    const QString kind = KindOf(format);
    auto* save = new QPushButton(QString::fromUtf16(format.button), this);
    // "SaveCsv", "SavePdf"
    save->setObjectName(QStringLiteral("Save") + kind.left(1) +
                        kind.mid(1).toLower());
    save->setToolTip(format.tip != nullptr ? QString::fromUtf16(format.tip)
                                           : source_.pdfTip);
    row->addWidget(save);
    connect(save, &QPushButton::clicked, this, [this, &format, kind] {
      // Checked before the dialog opens, so that no path is asked for when there is nothing to
      // save. Save checks again because it can also be called directly.
      if (!source_.ready()) {
        return;
      }
      const QString suffix = QLatin1String(format.suffix);
      const QString path = AskSavePath(
          window(), source_.title, source_.fileName(suffix),
          QStringLiteral("%1 (*.%2)").arg(kind, suffix));
      if (!path.isEmpty()) {
        Save(suffix, path);
      }
    });
  }
}

void ExportBar::Copy() {
  if (!source_.ready()) {
    return;
  }
  // The text comes from the table itself and not from the model's data(), so the digits picked
  // with SetFigures are not passed on.
  QGuiApplication::clipboard()->setText(
      FromU16(TabText(model_.Table(), HeadOf(source_))));
  status_->setText(kRightToLeftMessage + QStringLiteral("جدول کپی شد."));
}

bool ExportBar::Save(QStringView suffix, const QString& path) {
  const Format* format = FormatOf(suffix);
  if (format == nullptr || !source_.ready()) {
    return false;
  }
  // The bytes are complete before SaveAndTell is called with the path.
  return SaveAndTell(path, KindOf(*format),
                     format->bytes(model_.Table(), source_), *status_,
                     reports_);
}

}  // namespace vamcalc
