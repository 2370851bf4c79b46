#include "app/offers/offers_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/offers/offer_column.h"
#include "app/offers/offer_flows_model.h"
#include "app/shared/figure_table.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "app/shared/saved_file.h"
#include "app/shared/table_pdf.h"
#include "app/shared/window_font.h"
#include "present/offer_flows_table.h"
#include "present/offer_sheet.h"

namespace vamcalc {

namespace {

QString Title() { return QStringLiteral("مقایسهٔ پیشنهادهای وام"); }

}  // namespace

OffersWindow::OffersWindow(const std::optional<LoanTerms>& start,
                           QDate loanDate, Reports& reports, QWidget* parent)
    : QWidget(parent, Qt::Window), loanDate_(loanDate), reports_(reports) {
  setObjectName(QStringLiteral("OffersWindow"));
  setWindowTitle(Title());
  setLayoutDirection(Qt::RightToLeft);
  setFont(WindowFont());
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  add_ = new QPushButton(QStringLiteral("افزودن پیشنهاد"), this);
  add_->setObjectName(QStringLiteral("AddOffer"));
  add_->setToolTip(QStringLiteral("تا چهار پیشنهاد کنار هم"));
  auto* copy = new QPushButton(QStringLiteral("کپی مقایسه"), this);
  copy->setObjectName(QStringLiteral("CopyComparison"));
  copy->setToolTip(QStringLiteral(
      "ارقام پیشنهادها و نتیجه را جدا شده با Tab کپی می‌کند"));
  bar->addWidget(add_);
  bar->addWidget(copy);
  bar->addStretch(1);
  layout->addLayout(bar);

  // The columns scroll rather than squeeze their boxes when the window is
  // small; offer 1 stands at the right.
  auto* row = new QWidget(this);
  columnsRow_ = new QHBoxLayout(row);
  columnsRow_->setContentsMargins(0, 0, 0, 0);
  columnsRow_->addStretch(1);
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("Offers"));
  area->setWidgetResizable(true);
  area->setWidget(row);
  // The offers' figures come before the months of one of them.
  layout->addWidget(area, 1);

  verdict_ = new PlainTextLabel(QString(), true, this);
  verdict_->setObjectName(QStringLiteral("Verdict"));
  verdict_->setAccessibleName(QStringLiteral("نتیجهٔ مقایسه"));
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  layout->addWidget(verdict_);

  flowsBar_ = BuildFlowsBar();
  layout->addWidget(flowsBar_);
  flows_ = new OfferFlowsModel(this);
  table_ = NewFigureTable(flows_, QStringLiteral("جریان پول ماه به ماه"), this);
  table_->setObjectName(QStringLiteral("Flows"));
  table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 6);
  layout->addWidget(table_);
  status_ = new PlainTextLabel(QString(), true, this);
  status_->setObjectName(QStringLiteral("SaveStatus"));
  layout->addWidget(status_);

  connect(add_, &QPushButton::clicked, this, &OffersWindow::AddOffer);
  connect(copy, &QPushButton::clicked, this, &OffersWindow::CopyComparison);
  copy_ = copy;
  AddOffer();
  if (start) {
    columns_.front()->Fill(*start);
  }
  const QSize room = screen()->availableGeometry().size() * 9 / 10;
  resize(QSize(1100, 760).boundedTo(room));
}

OffersWindow::~OffersWindow() = default;

QWidget* OffersWindow::BuildFlowsBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  flowsOffer_ = new QComboBox(bar);
  flowsOffer_->setObjectName(QStringLiteral("FlowsOffer"));
  flowsOffer_->setAccessibleName(QStringLiteral("جریان پول کدام پیشنهاد"));
  auto* caption =
      new PlainTextLabel(QStringLiteral("جریان پول ماه به ماه:"), false, bar);
  caption->setBuddy(flowsOffer_);
  row->addWidget(caption);
  row->addWidget(flowsOffer_);
  row->addStretch(1);
  auto* copy = new QPushButton(QStringLiteral("کپی جدول"), bar);
  copy->setObjectName(QStringLiteral("CopyFlows"));
  copy->setToolTip(QStringLiteral(
      "جدول را جدا شده با Tab کپی می‌کند، برای چسباندن در صفحه‌گسترده"));
  auto* csv = new QPushButton(QStringLiteral("ذخیرهٔ CSV…"), bar);
  csv->setObjectName(QStringLiteral("SaveCsv"));
  csv->setToolTip(
      QStringLiteral("جدول را با ارقام ساده و تاریخ خورشیدی ذخیره می‌کند"));
  auto* pdf = new QPushButton(QStringLiteral("ذخیرهٔ PDF…"), bar);
  pdf->setObjectName(QStringLiteral("SavePdf"));
  pdf->setToolTip(QStringLiteral(
      "جدول و ارقام پیشنهاد را در قطع A4 ذخیره می‌کند"));
  row->addWidget(copy);
  row->addWidget(csv);
  row->addWidget(pdf);
  connect(flowsOffer_, &QComboBox::currentIndexChanged, this,
          &OffersWindow::ShowFlows);
  connect(copy, &QPushButton::clicked, this, &OffersWindow::CopyFlows);
  connect(csv, &QPushButton::clicked, this, &OffersWindow::AskAndSaveCsv);
  connect(pdf, &QPushButton::clicked, this, &OffersWindow::AskAndSavePdf);
  return bar;
}

void OffersWindow::AddOffer() {
  if (columns_.size() >= kMaxOffers) {
    return;
  }
  auto* column = new OfferColumn(columns_.size(), reports_, this);
  column->setObjectName(QStringLiteral("Offer"));
  // Before the stretch, so that the offers keep to the right.
  columnsRow_->insertWidget(static_cast<int>(columns_.size()), column);
  columns_.push_back(column);
  connect(column, &OfferColumn::Changed, this, &OffersWindow::Compare);
  connect(column, &OfferColumn::RemoveClicked, this,
          [this, column] { RemoveOffer(column); });
  OrderTabs();
  Compare();
}

void OffersWindow::OrderTabs() {
  // Offers come and go after the controls below them were made, and Tab
  // would follow the order of making: it should go through the offers,
  // right to left, before the month table.
  std::vector<QWidget*> order{add_, copy_};
  for (OfferColumn* column : columns_) {
    for (QWidget* child : column->findChildren<QWidget*>()) {
      if ((child->focusPolicy() & Qt::TabFocus) != 0) {
        order.push_back(child);
      }
    }
  }
  for (QWidget* below : flowsBar_->findChildren<QWidget*>()) {
    if ((below->focusPolicy() & Qt::TabFocus) != 0) {
      order.push_back(below);
    }
  }
  order.push_back(table_);
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

void OffersWindow::RemoveOffer(OfferColumn* column) {
  const auto at = std::find(columns_.begin(), columns_.end(), column);
  if (at == columns_.end()) {
    return;
  }
  columns_.erase(at);
  // Deleted later: the click that asks for it is still being handled.
  column->hide();
  column->deleteLater();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetIndex(i);
  }
  Compare();
}

std::vector<const OfferResult*> OffersWindow::Results() const {
  std::vector<const OfferResult*> results;
  for (const OfferColumn* column : columns_) {
    results.push_back(column->Result());
  }
  return results;
}

void OffersWindow::Compare() {
  add_->setEnabled(columns_.size() < kMaxOffers);
  const std::vector<const OfferResult*> results = Results();
  const OfferVerdict verdict = JudgeOffers(results, Figures::Persian);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetCheapest(std::find(verdict.cheapest.begin(),
                                       verdict.cheapest.end(),
                                       i) != verdict.cheapest.end());
  }
  verdict_->setText(FromU16(verdict.text));

  // The picker keeps the offer picked while its number stands.
  const int picked = std::max(0, flowsOffer_->currentIndex());
  const QSignalBlocker quiet(flowsOffer_);
  flowsOffer_->clear();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    flowsOffer_->addItem(FromU16(OfferName(i, Figures::Persian)));
  }
  flowsOffer_->setCurrentIndex(std::min(picked, flowsOffer_->count() - 1));
  ShowFlows();
}

void OffersWindow::ShowFlows() {
  const int picked = flowsOffer_->currentIndex();
  const OfferResult* result =
      picked < 0 ? nullptr
                 : columns_.at(static_cast<std::size_t>(picked))->Result();
  if (result == nullptr) {
    flows_->SetTable(std::nullopt);
    return;
  }
  flows_->SetTable(OfferFlowsTable(result->flows, loanDate_));
}

void OffersWindow::CopyComparison() {
  QGuiApplication::clipboard()->setText(
      FromU16(ComparisonTabText(Results())));
  status_->setText(kRightToLeftMessage + QStringLiteral("مقایسه کپی شد."));
}

void OffersWindow::CopyFlows() {
  if (flows_->Table() == nullptr) {
    return;
  }
  QGuiApplication::clipboard()->setText(FromU16(flows_->Table()->TabText()));
  status_->setText(kRightToLeftMessage + QStringLiteral("جدول کپی شد."));
}

QString OffersWindow::AskPath(const QString& suffix, const QString& filter) {
  const QString name =
      QStringLiteral("جریان-پول-%1.%2")
          .arg(FromU16(OfferName(static_cast<std::size_t>(
                                     flowsOffer_->currentIndex()),
                                 Figures::Plain))
                   .replace(u' ', u'-'),
               suffix);
  return AskSavePath(this, Title(), name, filter);
}

void OffersWindow::AskAndSaveCsv() {
  if (flows_->Table() == nullptr) {
    return;
  }
  const QString path =
      AskPath(QStringLiteral("csv"), QStringLiteral("CSV (*.csv)"));
  if (!path.isEmpty()) {
    SaveCsv(path);
  }
}

void OffersWindow::AskAndSavePdf() {
  if (flows_->Table() == nullptr) {
    return;
  }
  const QString path =
      AskPath(QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
  if (!path.isEmpty()) {
    SavePdf(path);
  }
}

bool OffersWindow::SaveCsv(const QString& path) {
  if (flows_->Table() == nullptr) {
    return false;
  }
  const std::string csv = flows_->Table()->Csv();
  return SaveAndTell(path, QStringLiteral("CSV"),
                     QByteArray(csv.data(), static_cast<qsizetype>(csv.size())),
                     *status_, reports_);
}

bool OffersWindow::SavePdf(const QString& path) {
  const OfferFlowsTable* flows = flows_->Table();
  if (flows == nullptr) {
    return false;
  }
  const auto picked = static_cast<std::size_t>(flowsOffer_->currentIndex());
  const OfferResult& result = *columns_.at(picked)->Result();
  PrintedTable table;
  table.title = QStringLiteral("جریان پول پیشنهاد وام");
  QStringList figures;
  const auto texts = OfferFigureTexts(result, Figures::Persian);
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    if (!texts[i].empty()) {
      figures << FromU16(OfferFigureCaptions()[i]) + QStringLiteral(": ") +
                     FromU16(texts[i]);
    }
  }
  table.paragraphs = {
      QStringLiteral("جریان پول ماه به ماه — %1")
          .arg(FromU16(OfferName(picked, Figures::Persian))),
      KeptInPairs(figures.join(QStringLiteral("    ")))};
  QStringList headings;
  for (const std::u16string_view heading : OfferFlowsTable::Headings()) {
    headings << FromU16(heading);
  }
  table.lines.push_back(headings);
  table.bold.push_back(true);
  for (int line = 0; line < flows->LineCount(); ++line) {
    QStringList cells;
    for (int column = 0; column < OfferFlowsTable::kColumns; ++column) {
      cells << FromU16(flows->Cell(line, column, Figures::Persian));
    }
    table.lines.push_back(cells);
    table.bold.push_back(flows->IsTotals(line));
  }
  return SaveAndTell(path, QStringLiteral("PDF"), TablePdf(table), *status_,
                     reports_);
}


}  // namespace vamcalc
