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
#include <memory>

#include "app/offers/offer_column.h"
#include "app/shared/export_bar.h"
#include "app/shared/figure_table_model.h"
#include "app/shared/figure_table_view.h"
#include "app/shared/help_window.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "app/shared/table_pdf.h"
#include "app/shared/window_font.h"
#include "present/offer_flows_table.h"
#include "present/offer_sheet.h"
#include "present/offers_help.h"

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
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &OffersWindow::ShowHelp);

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
  help_ = new QPushButton(QStringLiteral("راهنما"), this);
  help_->setObjectName(QStringLiteral("Help"));
  help_->setToolTip(
      QStringLiteral("خانه‌ها و ارقام چه هستند و چگونه حساب می‌شوند (F1)"));
  bar->addWidget(help_);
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
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  layout->addWidget(verdict_);

  flows_ = new FigureTableModel(std::make_shared<const OfferFlowsTable>(), this);
  flowsBar_ = BuildFlowsBar();
  layout->addWidget(flowsBar_);
  table_ = NewFigureTable(flows_, QStringLiteral("جریان پول ماه به ماه"), this);
  table_->setObjectName(QStringLiteral("Flows"));
  table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 6);
  layout->addWidget(table_);
  layout->addWidget(exports_->Status());

  connect(add_, &QPushButton::clicked, this, &OffersWindow::AddOffer);
  connect(copy, &QPushButton::clicked, this, &OffersWindow::CopyComparison);
  connect(help_, &QPushButton::clicked, this, &OffersWindow::ShowHelp);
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
  ExportBar::Source source{
      Title(),
      QStringLiteral("جدول و ارقام پیشنهاد را در قطع A4 ذخیره می‌کند"),
      [this](const QString& suffix) {
        return QStringLiteral("جریان-پول-%1.%2")
            .arg(FromU16(OfferName(PickedOffer(), Figures::Plain))
                     .replace(u' ', u'-'),
                 suffix);
      },
      [this] { return FlowsPdf(); },
      [this] { return flows_->Table().LineCount() > 0; },
      [this] {
        return FlowsHead(PickedOffer(),
                         columns_.at(PickedOffer())->Offer().worked->terms);
      }};
  exports_ = new ExportBar(*flows_, std::move(source), reports_, bar);
  row->addWidget(exports_);
  connect(flowsOffer_, &QComboBox::currentIndexChanged, this,
          &OffersWindow::ShowFlows);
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
  order.push_back(help_);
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

std::vector<SheetOffer> OffersWindow::Offers() const {
  std::vector<SheetOffer> offers;
  for (const OfferColumn* column : columns_) {
    offers.push_back(column->Offer());
  }
  return offers;
}

void OffersWindow::Compare() {
  add_->setEnabled(columns_.size() < kMaxOffers);
  const OfferVerdict verdict = JudgeOffers(Offers(), Figures::Persian);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetCheapest(std::find(verdict.cheapest.begin(),
                                       verdict.cheapest.end(),
                                       i) != verdict.cheapest.end());
  }
  verdict_->setText(FromU16(verdict.text));
  // Read out whole: the verdict says every offer by name, and a name of its
  // own would be all a screen reader gave of it.
  verdict_->setAccessibleName(verdict_->text());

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

std::size_t OffersWindow::PickedOffer() const {
  return static_cast<std::size_t>(flowsOffer_->currentIndex());
}

void OffersWindow::ShowFlows() {
  const int picked = flowsOffer_->currentIndex();
  const WorkedOffer* worked =
      picked < 0 ? nullptr : columns_.at(PickedOffer())->Offer().worked;
  flows_->SetTable(worked == nullptr
                       ? std::make_shared<const OfferFlowsTable>()
                       : std::make_shared<const OfferFlowsTable>(
                             worked->result.flows, loanDate_));
}

void OffersWindow::CopyComparison() {
  QGuiApplication::clipboard()->setText(
      FromU16(ComparisonTabText(Offers())));
  exports_->Status()->setText(kRightToLeftMessage +
                              QStringLiteral("مقایسه کپی شد."));
}

QByteArray OffersWindow::FlowsPdf() const {
  const std::size_t picked = PickedOffer();
  const WorkedOffer& worked = *columns_.at(picked)->Offer().worked;
  PrintedHead head;
  head.title = QStringLiteral("جریان پول پیشنهاد وام");
  QStringList terms;
  for (const TermText& term : OfferTermTexts(worked.terms, Figures::Persian)) {
    if (!term.text.empty()) {
      terms << FromU16(term.caption) + QStringLiteral(": ") +
                   FromU16(term.text);
    }
  }
  QStringList figures;
  const auto texts = OfferFigureTexts(worked.result, Figures::Persian);
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    if (!texts[i].empty()) {
      figures << FromU16(OfferFigureCaptions()[i]) + QStringLiteral(": ") +
                     FromU16(texts[i]);
    }
  }
  head.paragraphs = {
      QStringLiteral("جریان پول ماه به ماه — %1")
          .arg(FromU16(OfferName(picked, Figures::Persian))),
      KeptInPairs(terms.join(QStringLiteral("    "))),
      KeptInPairs(figures.join(QStringLiteral("    ")))};
  return TablePdf(head, flows_->Table(), Figures::Persian);
}

void OffersWindow::ShowHelp() {
  if (helpWindow_ == nullptr) {
    helpWindow_ = new HelpWindow(QStringLiteral("راهنمای مقایسهٔ پیشنهادها"),
                                 FromU16(OffersHelp()), this);
  }
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

}  // namespace vamcalc
