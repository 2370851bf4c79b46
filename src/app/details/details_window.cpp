#include "app/details/details_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "app/details/loan_date_edit.h"
#include "app/details/method_panel.h"
#include "app/details/panels_area.h"
#include "app/details/schedule_delegate.h"
#include "app/details/schedule_model.h"
#include "app/details/schedule_pdf.h"
#include "app/offers/offers_window.h"
#include "app/shared/figure_table.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "app/shared/saved_file.h"
#include "app/shared/window_font.h"
#include "present/method_table.h"

namespace vamcalc {

namespace {

QString Title() { return QStringLiteral("جزئیات وام و جدول اقساط"); }

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  return new PlainTextLabel(text, false, parent);
}

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  return new PlainTextLabel(text, true, parent);
}

}  // namespace

DetailsWindow::DetailsWindow(const LoanInputs& inputs, char16_t decimalSeparator,
                             Reports& reports, QWidget* parent)
    : QWidget(parent, Qt::Window), reports_(reports) {
  setObjectName(QStringLiteral("DetailsWindow"));
  setWindowTitle(Title());
  setLayoutDirection(Qt::RightToLeft);
  setFont(WindowFont());
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  DetailsOutcome outcome = LoanDetails::Read(inputs, decimalSeparator);
  if (const auto* rejection = std::get_if<std::u16string>(&outcome)) {
    BuildRejection(FromU16(*rejection));
    return;
  }
  details_.emplace(std::move(std::get<LoanDetails>(outcome)));
  BuildDetails();
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::BuildRejection(const QString& message) {
  auto* layout = new QVBoxLayout(this);
  QLabel* line = WrappedLabel(message, this);
  line->setObjectName(QStringLiteral("Rejection"));
  line->setAlignment(Qt::AlignCenter);
  layout->addWidget(line);
  resize(sizeHint().expandedTo(QSize(360, 80)));
}

void DetailsWindow::BuildDetails() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildOptions());

  // The panels scroll when the window is too low to show all their words,
  // rather than cut a total in words short, which a cheque could be
  // written from.
  auto* methodsRow = new QWidget(this);
  auto* methods = new QHBoxLayout(methodsRow);
  methods->setContentsMargins(0, 0, 0, 0);
  for (const MethodSummary& summary : details_->Summaries()) {
    panels_.push_back(new MethodPanel(summary, reports_, methodsRow));
    methods->addWidget(panels_.back(), 1);
  }
  auto* methodsArea = new PanelsArea(methodsRow, this);
  methodsArea->setObjectName(QStringLiteral("Methods"));
  layout->addWidget(methodsArea);

  layout->addWidget(BuildScheduleBar());
  model_ = new ScheduleModel(this);
  table_ = NewFigureTable(model_, QStringLiteral("جدول اقساط"), this);
  table_->setObjectName(QStringLiteral("Schedule"));
  table_->setItemDelegate(new ScheduleDelegate(table_));
  layout->addWidget(table_, 1);
  note_ = WrappedLabel(QString(), this);
  note_->setObjectName(QStringLiteral("RoundingNote"));
  layout->addWidget(note_);
  status_ = WrappedLabel(QString(), this);
  status_->setObjectName(QStringLiteral("SaveStatus"));
  layout->addWidget(status_);

  // Last in the tab order, after everything about this loan.
  auto* offers = new QPushButton(QStringLiteral("مقایسهٔ پیشنهادها…"), this);
  offers->setObjectName(QStringLiteral("OpenOffers"));
  offers->setToolTip(QStringLiteral(
      "این وام را با پیشنهادهای دیگر، با کارمزد، سپرده و تنفس، مقایسه "
      "می‌کند (Ctrl+K)"));
  layout->addWidget(offers, 0, Qt::AlignTrailing);
  connect(offers, &QPushButton::clicked, this, &DetailsWindow::OpenOffers);
  auto* offersKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
  connect(offersKey, &QShortcut::activated, this, &DetailsWindow::OpenOffers);

  ShowPickedSchedule();
  const QSize room = screen()->availableGeometry().size() * 9 / 10;
  resize(QSize(900, 680).boundedTo(room));
}

QWidget* DetailsWindow::BuildOptions() {
  auto* options = new QWidget(this);
  auto* row = new QHBoxLayout(options);
  row->setContentsMargins(0, 0, 0, 0);
  inputs_ = PlainLabel(QString(), options);
  inputs_->setObjectName(QStringLiteral("Inputs"));
  row->addWidget(inputs_);
  row->addStretch(1);

  // The loan is dated today unless the user says otherwise; a computer
  // whose clock is far off still gets a date the box can show.
  loanDate_ = new LoanDateEdit(QDate::currentDate(), options);
  loanDate_->setObjectName(QStringLiteral("LoanDate"));
  loanDate_->setToolTip(
      QStringLiteral("تاریخ دریافت وام (۱۳۵۰/۰۱/۰۱ تا ۱۴۵۰/۱۲/۲۹)؛ هر قسط "
                     "در همان روز از ماه‌های بعد سررسید می‌شود"));
  QLabel* dateCaption = PlainLabel(QStringLiteral("تاریخ وام:"), options);
  dateCaption->setBuddy(loanDate_);
  row->addWidget(dateCaption);
  row->addWidget(loanDate_);

  latinDigits_ = new QCheckBox(QStringLiteral("ارقام لاتین"), options);
  latinDigits_->setObjectName(QStringLiteral("LatinDigits"));
  row->addWidget(latinDigits_);

  chequeUnit_ = new QComboBox(options);
  chequeUnit_->setObjectName(QStringLiteral("ChequeUnit"));
  chequeUnit_->addItem(QStringLiteral("بدون واحد"), QString());
  chequeUnit_->addItem(QStringLiteral("ریال"), QStringLiteral("ریال"));
  chequeUnit_->addItem(QStringLiteral("تومان"), QStringLiteral("تومان"));
  QLabel* unitCaption = PlainLabel(QStringLiteral("واحد در متن چک:"), options);
  unitCaption->setBuddy(chequeUnit_);
  chequeUnit_->setAccessibleName(QStringLiteral("واحد در متن چک"));
  row->addWidget(unitCaption);
  row->addWidget(chequeUnit_);

  connect(loanDate_, &QDateEdit::dateChanged, this,
          &DetailsWindow::ShowPickedSchedule);
  connect(latinDigits_, &QCheckBox::toggled, this, &DetailsWindow::ShowDigits);
  connect(chequeUnit_, &QComboBox::currentIndexChanged, this,
          &DetailsWindow::UseChequeUnit);
  return options;
}

QWidget* DetailsWindow::BuildScheduleBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  scheduleMethod_ = new QComboBox(bar);
  scheduleMethod_->setObjectName(QStringLiteral("ScheduleMethod"));
  scheduleMethod_->setAccessibleName(QStringLiteral("روش جدول اقساط"));
  for (const MethodRow& method : kMethods) {
    scheduleMethod_->addItem(FromU16(method.name));
  }
  QLabel* caption = PlainLabel(QStringLiteral("جدول اقساط به روش:"), bar);
  caption->setBuddy(scheduleMethod_);
  row->addWidget(caption);
  row->addWidget(scheduleMethod_);
  row->addStretch(1);
  const auto button = [row, bar](const char* name, const QString& text,
                            const QString& tip) {
    auto* push = new QPushButton(text, bar);
    push->setObjectName(QLatin1String(name));
    push->setToolTip(tip);
    row->addWidget(push);
    return push;
  };
  QPushButton* copy =
      button("CopySchedule", QStringLiteral("کپی جدول"),
             QStringLiteral("جدول را جدا شده با Tab کپی می‌کند، برای "
                            "چسباندن در صفحه‌گسترده"));
  QPushButton* csv = button(
      "SaveCsv", QStringLiteral("ذخیرهٔ CSV…"),
      QStringLiteral("جدول را با ارقام ساده و تاریخ خورشیدی ذخیره می‌کند"));
  QPushButton* pdf = button(
      "SavePdf", QStringLiteral("ذخیرهٔ PDF…"),
      QStringLiteral("جدول و مشخصات وام را در قطع A4 ذخیره می‌کند"));
  connect(scheduleMethod_, &QComboBox::currentIndexChanged, this,
          &DetailsWindow::ShowPickedSchedule);
  connect(copy, &QPushButton::clicked, this, &DetailsWindow::CopySchedule);
  connect(csv, &QPushButton::clicked, this, &DetailsWindow::AskAndSaveCsv);
  connect(pdf, &QPushButton::clicked, this, &DetailsWindow::AskAndSavePdf);
  return bar;
}

std::size_t DetailsWindow::PickedMethod() const {
  return static_cast<std::size_t>(std::max(0, scheduleMethod_->currentIndex()));
}

Figures DetailsWindow::PickedFigures() const {
  return latinDigits_->isChecked() ? Figures::Latin : Figures::Persian;
}

void DetailsWindow::ShowPickedSchedule() {
  RunReported(reports_, [this] {
    model_->SetTable(details_->Schedule(PickedMethod(), loanDate_->date()));
    note_->setText(FromU16(kMethods.at(PickedMethod()).roundingNote));
    ShowDigits();
  });
}

void DetailsWindow::ShowDigits() {
  const Figures figures = PickedFigures();
  model_->SetFigures(figures);
  for (MethodPanel* panel : panels_) {
    panel->SetFigures(figures);
  }
  inputs_->setText(FromU16(details_->InputsLine(figures)));
}

void DetailsWindow::OpenOffers() {
  RunReported(reports_, [this] {
    if (offers_) {
      offers_->raise();
      offers_->activateWindow();
      return;
    }
    offers_ = new OffersWindow(details_->Terms(), loanDate_->date(), reports_, this);
    offers_->setAttribute(Qt::WA_DeleteOnClose);
    offers_->show();
  });
}

void DetailsWindow::UseChequeUnit() {
  for (MethodPanel* panel : panels_) {
    panel->SetChequeUnit(chequeUnit_->currentData().toString());
  }
}

void DetailsWindow::CopySchedule() {
  QGuiApplication::clipboard()->setText(FromU16(model_->Table().TabText()));
  status_->setText(kRightToLeftMessage + QStringLiteral("جدول کپی شد."));
}

QString DetailsWindow::AskPath(const QString& suffix, const QString& filter) {
  return AskSavePath(this, Title(),
                     FromU16(details_->FileName(PickedMethod(), ToU16(suffix))),
                     filter);
}

void DetailsWindow::AskAndSaveCsv() {
  const QString path =
      AskPath(QStringLiteral("csv"), QStringLiteral("CSV (*.csv)"));
  if (!path.isEmpty()) {
    SaveCsv(path);
  }
}

void DetailsWindow::AskAndSavePdf() {
  const QString path =
      AskPath(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) {
    SavePdf(path);
  }
}

bool DetailsWindow::SaveCsv(const QString& path) {
  const std::string csv = model_->Table().Csv();
  return SaveAndTell(path, QStringLiteral("CSV"),
                     QByteArray(csv.data(), static_cast<qsizetype>(csv.size())),
                     *status_, reports_);
}

bool DetailsWindow::SavePdf(const QString& path) {
  const SchedulePrint print{details_->InputsLine(PickedFigures()),
                            details_->Summaries().at(PickedMethod()),
                            model_->Table(), PickedFigures()};
  return SaveAndTell(path, QStringLiteral("PDF"), SchedulePdf(print), *status_,
                     reports_);
}


}  // namespace vamcalc
