/*
 * Reads the loan's inputs once, at construction, and builds one of two layouts: a single line of
 * refusal, or the panels, options, schedule and export buttons. A change of method or loan date
 * runs ShowPickedSchedule, which computes a new table, hands it to the model and ends in
 * ShowDigits; a change of digits runs ShowDigits alone. The table on screen is held in schedule_
 * and shared with the model, and the PDF is made from that same object. The cheque unit takes its
 * own path, to the panels and to the standing window while that is open.
 */
#include "app/details/details_window.h"

#include <QCheckBox>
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

#include "app/details/method_panel.h"
#include "app/details/schedule_delegate.h"
#include "app/details/schedule_pdf.h"
#include "app/shared/export_bar.h"
#include "app/shared/figure_table_model.h"
#include "app/shared/figure_table_view.h"
#include "app/shared/loan_date_edit.h"
#include "app/shared/panels_area.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/window_font.h"
#include "app/standing/standing_window.h"
#include "present/method_table.h"

namespace vamcalc {

namespace {

// Both the window's title and the title handed to the export bar.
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
  // Made before the inputs are read, so that Escape closes the window in either layout.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  // The outcome holds either the refusal's text or the details. After a refusal details_ stays
  // empty and the option widgets stay null, which is sound because the slots that use them are
  // connected only while BuildDetails runs.
  DetailsOutcome outcome = LoanDetails::Read(inputs, decimalSeparator);
  if (const auto* rejection = std::get_if<std::u16string>(&outcome)) {
    BuildRejection(FromU16(*rejection));
    return;
  }
  // Has to be filled before BuildDetails, which takes the summaries and the inputs line from it.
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
  // Grows with a long message but is never opened smaller than 360 by 80.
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
    // The same stretch for each panel shares the row's width evenly between the methods.
    methods->addWidget(panels_.back(), 1);
  }
  auto* methodsArea = new PanelsArea(methodsRow, this);
  methodsArea->setObjectName(QStringLiteral("Methods"));
  layout->addWidget(methodsArea);

  // An empty table stands in until ShowPickedSchedule at the end of this method, so that the model
  // has a table from the start. The model must exist before BuildScheduleBar, whose export bar
  // takes a reference to it, and the bar before exports_->Status() is placed below.
  schedule_ = std::make_shared<const ScheduleTable>();
  model_ = new FigureTableModel(schedule_, this);
  layout->addWidget(BuildScheduleBar());
  table_ = NewFigureTable(model_, QStringLiteral("جدول اقساط"), this);
  table_->setObjectName(QStringLiteral("Schedule"));
  table_->setItemDelegate(new ScheduleDelegate(table_));
  layout->addWidget(table_, 1);
  note_ = WrappedLabel(QString(), this);
  note_->setObjectName(QStringLiteral("RoundingNote"));
  layout->addWidget(note_);
  layout->addWidget(exports_->Status());

  // Last in the tab order, after everything about this loan.
  auto* offers = new QPushButton(QStringLiteral("مقایسهٔ پیشنهادها…"), this);
  offers->setObjectName(QStringLiteral("OpenOffers"));
  offers->setToolTip(QStringLiteral(
      "این وام را با پیشنهادهای دیگر، با کارمزد، سپرده و تنفس، مقایسه "
      "می‌کند (Ctrl+K)"));
  connect(offers, &QPushButton::clicked, this, &DetailsWindow::OpenOffers);
  auto* offersKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
  connect(offersKey, &QShortcut::activated, this, &DetailsWindow::OpenOffers);
  auto* standing = new QPushButton(QStringLiteral("وضعیت وام…"), this);
  standing->setObjectName(QStringLiteral("OpenStanding"));
  standing->setToolTip(QStringLiteral(
      "اقساط معوق، جریمهٔ دیرکرد و مبلغ تسویهٔ این وام در یک تاریخ "
      "(Ctrl+T)"));
  connect(standing, &QPushButton::clicked, this,
          &DetailsWindow::OpenStanding);
  auto* standingKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  connect(standingKey, &QShortcut::activated, this,
          &DetailsWindow::OpenStanding);
  auto* windows = new QHBoxLayout;
  windows->addStretch(1);
  windows->addWidget(offers);
  windows->addWidget(standing);
  layout->addLayout(windows);

  // The first fill of schedule, note, digits and inputs line. It writes to the model, the note,
  // the panels and the inputs label, so it can only run once all of them are built.
  ShowPickedSchedule();
  // At most nine tenths of the screen's free area: where 720 pixels of height are free, the limit
  // is 648 and the window opens at 648 instead of 680.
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
  // The item's data, not its label, is the unit passed on, so the first choice shows words but
  // yields an empty unit.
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
  // Filled in the order of kMethods, which is what lets PickedMethod use the box's index as an
  // index into that table.
  for (const MethodRow& method : kMethods) {
    scheduleMethod_->addItem(FromU16(method.name));
  }
  QLabel* caption = PlainLabel(QStringLiteral("جدول اقساط به روش:"), bar);
  caption->setBuddy(scheduleMethod_);
  row->addWidget(caption);
  row->addWidget(scheduleMethod_);
  row->addStretch(1);
  // The callbacks read the window's state at each call, so file name and PDF follow the method and
  // digits picked at that moment.
  ExportBar::Source source{
      Title(),
      QStringLiteral("جدول و مشخصات وام را در قطع A4 ذخیره می‌کند"),
      [this](const QString& suffix) {
        return FromU16(details_->FileName(PickedMethod(), ToU16(suffix)));
      },
      [this] { return SchedulePdfShown(); },
      [] { return true; }};
  exports_ = new ExportBar(*model_, std::move(source), reports_, bar);
  row->addWidget(exports_);
  // Connected after the items are added: the first addItem moves the index from -1 to 0, and the
  // slot would then run while note_ is still null.
  connect(scheduleMethod_, &QComboBox::currentIndexChanged, this,
          &DetailsWindow::ShowPickedSchedule);
  return bar;
}

std::size_t DetailsWindow::PickedMethod() const {
  // A box with no choice reports -1, which as a std::size_t would become a huge index; it counts
  // as the first method instead.
  return static_cast<std::size_t>(std::max(0, scheduleMethod_->currentIndex()));
}

Figures DetailsWindow::PickedFigures() const {
  return latinDigits_->isChecked() ? Figures::Latin : Figures::Persian;
}

void DetailsWindow::ShowPickedSchedule() {
  RunReported(reports_, [this] {
    // The new table is complete before schedule_ is replaced, so if Schedule throws, the pointer
    // still holds the previous one. Whoever shares the old table keeps it alive, since a change of
    // method or date makes a new object and never edits the old.
    schedule_ = std::make_shared<const ScheduleTable>(
        details_->Schedule(PickedMethod(), loanDate_->date()));
    model_->SetTable(schedule_);
    note_->setText(FromU16(kMethods.at(PickedMethod()).roundingNote));
    ShowDigits();
  });
}

// Changes only how numbers are written and computes no schedule. It also gives the inputs label
// its first text, as that is created empty.
void DetailsWindow::ShowDigits() {
  const Figures figures = PickedFigures();
  model_->SetFigures(figures);
  for (MethodPanel* panel : panels_) {
    panel->SetFigures(figures);
  }
  inputs_->setText(FromU16(details_->InputsLine(figures)));
}

void DetailsWindow::OpenOffers() {
  // This window only announces the wish; showing the offers window is up to whoever is connected
  // to the signal.
  emit OffersAsked(details_->Terms(), loanDate_->date());
}

void DetailsWindow::OpenStanding() {
  RunReported(reports_, [this] {
    // The pointer clears itself when the standing window is deleted, which happens on closing, so
    // the next call builds a new one with the method, date and unit picked by then. One that is
    // still open is only brought forward and keeps the method and date it was opened with.
    if (standing_) {
      standing_->raise();
      standing_->activateWindow();
      return;
    }
    standing_ = new StandingWindow(*details_, PickedMethod(), loanDate_->date(),
                                   chequeUnit_->currentData().toString(),
                                   reports_, this);
    standing_->setAttribute(Qt::WA_DeleteOnClose);
    standing_->show();
  });
}

void DetailsWindow::UseChequeUnit() {
  const QString unit = chequeUnit_->currentData().toString();
  for (MethodPanel* panel : panels_) {
    panel->SetChequeUnit(unit);
  }
  // The one choice passed on to a standing window that is already open.
  if (standing_) {
    standing_->SetChequeUnit(unit);
  }
}

QByteArray DetailsWindow::SchedulePdfShown() const {
  // Takes the table already shown instead of computing it again, so the PDF has the due dates on
  // screen. Summaries are looked up with the index into kMethods, so both must keep the same
  // order.
  const SchedulePrint print{details_->InputsLine(PickedFigures()),
                            details_->Summaries().at(PickedMethod()),
                            *schedule_, PickedFigures()};
  return SchedulePdf(print);
}

}  // namespace vamcalc
