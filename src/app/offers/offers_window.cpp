#include "app/offers/offers_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <variant>

#include "app/offers/offer_column.h"
#include "app/shared/export_bar.h"
#include "app/shared/figure_table_model.h"
#include "app/shared/figure_table_view.h"
#include "app/shared/help_window.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/report_text.h"
#include "app/shared/saved_file.h"
#include "app/shared/table_pdf.h"
#include "app/shared/window_font.h"
#include "present/offer_flows_table.h"
#include "present/offer_results_table.h"
#include "present/offer_sheet.h"
#include "present/offers_file.h"
#include "present/offers_help.h"

namespace vamcalc {

namespace {

QString Title() { return QStringLiteral("مقایسهٔ پیشنهادهای وام"); }

QString FileFilter() {
  return QStringLiteral("مقایسهٔ پیشنهادها (*.%1)")
      .arg(QLatin1StringView(kOffersFileSuffix));
}

// The local file that `mime` carries, when it carries one and only one.
QString DroppedFile(const QMimeData* mime) {
  const QList<QUrl> urls = mime->urls();
  return urls.size() == 1 && urls.front().isLocalFile()
             ? urls.front().toLocalFile()
             : QString();
}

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
  save_ = AddFileButton(bar, QStringLiteral("SaveComparison"),
                        QStringLiteral("ذخیرهٔ مقایسه…"),
                        QStringLiteral("پیشنهادها را همان‌گونه که نوشته شده‌اند "
                                       "در پرونده‌ای نگه می‌دارد"),
                        QKeySequence(Qt::CTRL | Qt::Key_S));
  open_ = AddFileButton(bar, QStringLiteral("OpenComparison"),
                        QStringLiteral("باز کردن مقایسه…"),
                        QStringLiteral("پیشنهادهای پرونده‌ای را به جای "
                                       "پیشنهادهای کنونی نشان می‌دهد"),
                        QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(save_, &QPushButton::clicked, this, &OffersWindow::AskAndSave);
  connect(open_, &QPushButton::clicked, this, &OffersWindow::AskAndOpen);
  bar->addStretch(1);
  help_ = new QPushButton(QStringLiteral("راهنما"), this);
  help_->setObjectName(QStringLiteral("Help"));
  help_->setToolTip(
      QStringLiteral("خانه‌ها و ارقام چه هستند و چگونه حساب می‌شوند (F1)"));
  bar->addWidget(help_);
  layout->addLayout(bar);

  // The answer first, where no scrolling hides it: an offer a line, each
  // with its rate and cost, and the verdict under them.
  results_ =
      new FigureTableModel(std::make_shared<const OfferResultsTable>(), this);
  resultsTable_ =
      NewFigureTable(results_, QStringLiteral("نتیجهٔ پیشنهادها"), this);
  resultsTable_->setObjectName(QStringLiteral("Results"));
  // As high as its lines, which are four at most: it never scrolls.
  resultsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resultsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(resultsTable_);

  verdict_ = new PlainTextLabel(QString(), true, this);
  verdict_->setObjectName(QStringLiteral("Verdict"));
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  layout->addWidget(verdict_);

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

  flows_ = new FigureTableModel(std::make_shared<const OfferFlowsTable>(), this);
  auto* flowsPane = new QWidget(this);
  auto* flowsLayout = new QVBoxLayout(flowsPane);
  flowsLayout->setContentsMargins(0, 0, 0, 0);
  flowsBar_ = BuildFlowsBar();
  flowsLayout->addWidget(flowsBar_);
  table_ = NewFigureTable(flows_, QStringLiteral("جریان پول ماه به ماه"), this);
  table_->setObjectName(QStringLiteral("Flows"));
  // The headings and two months, room enough to show what it is; it gives
  // up the rest of its room first when the window is small.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           table_->verticalHeader()->defaultSectionSize() * 2 +
                           2 * table_->frameWidth());
  flowsLayout->addWidget(table_, 1);

  // The months of one offer start at their smallest and stay so as the
  // window grows, the offers' boxes taking the room; the user may move the
  // line between them.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName(QStringLiteral("OffersAndFlows"));
  split->setChildrenCollapsible(false);
  split->addWidget(area);
  split->addWidget(flowsPane);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 0);
  split->setSizes({QWIDGETSIZE_MAX, 0});
  layout->addWidget(split, 1);
  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(exports_->Status(), 1);
  undo_ = new QPushButton(QStringLiteral("بازگرداندن"), this);
  undo_->setObjectName(QStringLiteral("UndoRemove"));
  undo_->setToolTip(QStringLiteral("پیشنهاد حذف‌شده را برمی‌گرداند (Ctrl+Z)"));
  undo_->hide();
  statusRow->addWidget(undo_);
  layout->addLayout(statusRow);
  connect(undo_, &QPushButton::clicked, this, &OffersWindow::UndoRemove);
  auto* undoKey = new QShortcut(QKeySequence::Undo, this);
  connect(undoKey, &QShortcut::activated, this, &OffersWindow::UndoRemove);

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
  setAcceptDrops(true);
  kept_ = Texts();
}

OffersWindow::~OffersWindow() = default;

QPushButton* OffersWindow::AddFileButton(QHBoxLayout* bar, const QString& name,
                                         const QString& text,
                                         const QString& tip,
                                         const QKeySequence& keys) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(name);
  button->setToolTip(tip + QStringLiteral(" (%1)").arg(keys.toString()));
  auto* shortcut = new QShortcut(keys, this);
  connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  bar->addWidget(button);
  return button;
}

QWidget* OffersWindow::BuildFlowsBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  flowsOffer_ = new QComboBox(bar);
  flowsOffer_->setObjectName(QStringLiteral("FlowsOffer"));
  flowsOffer_->setAccessibleName(QStringLiteral("جریان پول کدام پیشنهاد"));
  // A long name is cut short in the list, not the bar made wider than the
  // window.
  flowsOffer_->setSizeAdjustPolicy(
      QComboBox::AdjustToMinimumContentsLengthWithIcon);
  flowsOffer_->setMinimumContentsLength(16);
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
        return FromU16(FlowsFileName(columns_.at(PickedOffer())->Offer(),
                                     PickedOffer(), ToU16(suffix)));
      },
      [this] { return FlowsPdf(); },
      [this] { return flows_->Table().LineCount() > 0; },
      [this] {
        return FlowsHead(columns_.at(PickedOffer())->Offer(), PickedOffer());
      }};
  exports_ = new ExportBar(*flows_, std::move(source), reports_, bar);
  row->addWidget(exports_);
  connect(flowsOffer_, &QComboBox::currentIndexChanged, this,
          &OffersWindow::ShowFlows);
  return bar;
}

void OffersWindow::Open(const std::optional<LoanTerms>& start,
                        QDate loanDate) {
  loanDate_ = loanDate;
  const bool blank =
      std::all_of(columns_.begin(), columns_.end(),
                  [](const OfferColumn* column) { return column->Blank(); });
  if (start && blank) {
    const bool unsaved = Unsaved();
    if (columns_.empty()) {
      AddOffer();
    }
    columns_.front()->Fill(*start);
    // The loan of the last Calculate is no offer typed here to lose.
    if (!unsaved) {
      kept_ = Texts();
    }
  }
  ShowFlows();
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void OffersWindow::AddOffer() {
  if (columns_.size() >= kMaxOffers) {
    return;
  }
  ForgetRemoved();
  auto* column = new OfferColumn(columns_.size(), reports_, this);
  column->setObjectName(QStringLiteral("Offer"));
  // Its lines are kept level with the others' at every new width.
  column->installEventFilter(this);
  // Before the stretch, so that the offers keep to the right.
  columnsRow_->insertWidget(static_cast<int>(columns_.size()), column);
  columns_.push_back(column);
  connect(column, &OfferColumn::Changed, this, [this] {
    ForgetRemoved();
    Compare();
  });
  // A box would take Ctrl+Z for its own typing, which came before the
  // removal that the key is to undo.
  for (QLineEdit* box : column->findChildren<QLineEdit*>()) {
    box->installEventFilter(this);
  }
  connect(column, &OfferColumn::RemoveClicked, this,
          [this, column] { RemoveOffer(column); });
  OrderTabs();
  Compare();
}

void OffersWindow::OrderTabs() {
  // Offers come and go after the controls below them were made, and Tab
  // would follow the order of making: it should go through the offers,
  // right to left, before the month table. A list's popup, once made, is
  // a window of its own, not in the order.
  const auto tabbed = [this](const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0 &&
           widget->window() == this;
  };
  std::vector<QWidget*> order{add_, copy_};
  for (OfferColumn* column : columns_) {
    for (QWidget* child : column->findChildren<QWidget*>()) {
      if (tabbed(child)) {
        order.push_back(child);
      }
    }
  }
  for (QWidget* below : flowsBar_->findChildren<QWidget*>()) {
    if (tabbed(below)) {
      order.push_back(below);
    }
  }
  order.push_back(table_);
  order.push_back(resultsTable_);
  order.push_back(undo_);
  order.push_back(save_);
  order.push_back(open_);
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
  ForgetRemoved();
  removedAt_ = static_cast<std::size_t>(at - columns_.begin());
  exports_->Status()->setText(
      kRightToLeftMessage +
      QStringLiteral("%1 حذف شد.")
          .arg(FromU16(OfferName(column->Offer().name, removedAt_,
                                 Figures::Persian))));
  columns_.erase(at);
  // Kept out of the window until the next change, for Ctrl+Z or the button
  // to put back as it was.
  column->hide();
  columnsRow_->removeWidget(column);
  column->setParent(nullptr);
  removed_.reset(column);
  undo_->show();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetIndex(i);
  }
  add_->setEnabled(true);
  Compare();
}

void OffersWindow::UndoRemove() {
  if (!removed_) {
    return;
  }
  OfferColumn* column = removed_.release();
  undo_->hide();
  columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(removedAt_),
                  column);
  columnsRow_->insertWidget(static_cast<int>(removedAt_), column);
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetIndex(i);
  }
  column->show();
  exports_->Status()->setText(
      kRightToLeftMessage + QStringLiteral("%1 بازگردانده شد.")
                                .arg(FromU16(OfferName(
                                    column->Offer().name, removedAt_,
                                    Figures::Persian))));
  OrderTabs();
  Compare();
  // Where the hands were: in the offer, whose button has gone.
  column->findChild<QLineEdit*>()->setFocus();
}

void OffersWindow::ForgetRemoved() {
  if (!removed_) {
    return;
  }
  // Never called from the removed offer's own handlers: it is out of the
  // window and can change no more.
  removed_.reset();
  undo_->hide();
}

bool OffersWindow::eventFilter(QObject* watched, QEvent* event) {
  if (removed_ && event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
    return true;  // left unaccepted: the window's Ctrl+Z takes the key
  }
  // A wider or narrower offer wraps its lines anew. Its own layout has
  // taken the new size by now.
  if (event->type() == QEvent::Resize &&
      qobject_cast<OfferColumn*>(watched) != nullptr) {
    LevelOffers();
  }
  return QWidget::eventFilter(watched, event);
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
  const std::vector<SheetOffer> offers = Offers();
  const OfferVerdict verdict = JudgeOffers(offers, Figures::Persian);
  LevelOffers();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    columns_[i]->SetCheapest(std::find(verdict.cheapest.begin(),
                                       verdict.cheapest.end(),
                                       i) != verdict.cheapest.end());
  }
  results_->SetTable(
      std::make_shared<const OfferResultsTable>(offers, verdict.cheapest));
  FitResults();
  verdict_->setText(FromU16(verdict.text));
  // Read out whole: the verdict says every offer by name, and a name of its
  // own would be all a screen reader gave of it.
  verdict_->setAccessibleName(verdict_->text());

  // The picker keeps the offer picked while its number stands.
  const int picked = std::max(0, flowsOffer_->currentIndex());
  const QSignalBlocker quiet(flowsOffer_);
  flowsOffer_->clear();
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    flowsOffer_->addItem(
        FromU16(OfferName(offers[i].name, i, Figures::Persian)));
  }
  flowsOffer_->setCurrentIndex(std::min(picked, flowsOffer_->count() - 1));
  ShowFlows();
}

void OffersWindow::FitResults() {
  // Every line shown, whatever the offers: no scrolling to reach one.
  const int lines = resultsTable_->model()->rowCount();
  resultsTable_->setFixedHeight(
      resultsTable_->horizontalHeader()->sizeHint().height() +
      lines * resultsTable_->verticalHeader()->defaultSectionSize() +
      2 * resultsTable_->frameWidth());
}

void OffersWindow::LevelOffers() {
  std::vector<int> heights;
  for (const OfferColumn* column : columns_) {
    const std::vector<int> own = column->LineHeights();
    heights.resize(own.size(), 0);
    for (std::size_t line = 0; line < own.size(); ++line) {
      heights[line] = std::max(heights[line], own[line]);
    }
  }
  for (OfferColumn* column : columns_) {
    column->KeepLinesLevel(heights);
  }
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
  const SheetOffer offer = columns_.at(picked)->Offer();
  const WorkedOffer& worked = *offer.worked;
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
          .arg(FromU16(OfferName(offer.name, picked, Figures::Persian))),
      KeptInPairs(terms.join(QStringLiteral("    "))),
      KeptInPairs(figures.join(QStringLiteral("    ")))};
  return TablePdf(head, flows_->Table(), Figures::Persian);
}

std::vector<OfferTexts> OffersWindow::Texts() const {
  std::vector<OfferTexts> texts;
  for (const OfferColumn* column : columns_) {
    texts.push_back(column->Texts());
  }
  return texts;
}

bool OffersWindow::Unsaved() const { return Texts() != kept_; }

void OffersWindow::TellFailure(const QString& what, const QString& why) {
  const QString message =
      kRightToLeftMessage + what + QStringLiteral(": ") + why + u'.';
  exports_->Status()->setText(message);
  reports_.ShowError(message);
}

bool OffersWindow::AskAndSave() {
  const QString path = AskSavePath(
      this, QStringLiteral("ذخیرهٔ مقایسهٔ پیشنهادها"),
      path_.isEmpty() ? QStringLiteral("مقایسهٔ-پیشنهادها.%1")
                            .arg(QLatin1StringView(kOffersFileSuffix))
                      : path_,
      FileFilter());
  return !path.isEmpty() && SaveComparison(path);
}

bool OffersWindow::MayClose() {
  if (!Unsaved()) {
    return true;
  }
  show();
  raise();
  activateWindow();
  QMessageBox box(QMessageBox::Warning, Title(),
                  QStringLiteral("پیشنهادها ذخیره نشده‌اند. پیش از بستن "
                                 "برنامه ذخیره شوند؟"),
                  QMessageBox::NoButton, this);
  // A dialog is a window of its own, which takes the application's
  // direction rather than its parent's.
  box.setLayoutDirection(Qt::RightToLeft);
  QPushButton* save =
      box.addButton(QStringLiteral("ذخیره…"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QStringLiteral("ذخیره نشود"), QMessageBox::DestructiveRole);
  QPushButton* stay =
      box.addButton(QStringLiteral("انصراف"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(stay);
  box.exec();
  if (box.clickedButton() == discard) {
    return true;
  }
  return box.clickedButton() == save && AskAndSave();
}

void OffersWindow::AskAndOpen() {
  const QString path = AskOpenPath(
      this, QStringLiteral("باز کردن مقایسهٔ پیشنهادها"),
      path_.isEmpty() ? QDir::homePath() : QFileInfo(path_).path(),
      FileFilter());
  if (!path.isEmpty()) {
    OpenComparison(path);
  }
}

bool OffersWindow::SaveComparison(const QString& path) {
  const std::vector<OfferTexts> texts = Texts();
  const OffersWriting writing = WriteOffersFile(texts);
  if (const auto* refusal = std::get_if<OffersFileRefusal>(&writing)) {
    TellFailure(QStringLiteral("مقایسه ذخیره نشد"),
                FromU16(OffersFileRefusalText(*refusal)));
    return false;
  }
  if (!SaveAndTell(path, QStringLiteral("مقایسه"),
                   std::get<QByteArray>(writing), *exports_->Status(),
                   reports_)) {
    return false;
  }
  kept_ = texts;
  path_ = path;
  return true;
}

bool OffersWindow::OpenComparison(const QString& path) {
  const QString failed =
      QStringLiteral("مقایسه از «%1» باز نشد").arg(IsolatedPath(path));
  const QFileInfo info(path);
  if (!info.exists()) {
    TellFailure(failed, QStringLiteral("چنین پرونده‌ای نیست"));
    return false;
  }
  // A folder, a device or a pipe holds no comparison, and a pipe would
  // keep the window waiting.
  if (!info.isFile()) {
    TellFailure(failed, QStringLiteral("این پرونده‌ای معمولی نیست"));
    return false;
  }
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) {
    // One byte more than a comparison holds tells a larger file.
    bytes = file.read(kMaxOffersFileBytes + 1);
  }
  if (file.error() != QFileDevice::NoError) {
    TellFailure(failed, file.error() == QFileDevice::OpenError
                            ? QStringLiteral("اجازهٔ خواندن آن نیست")
                            : QStringLiteral("خواندن آن ممکن نشد"));
    return false;
  }
  const OffersReading reading = ReadOffersFile(bytes);
  if (const auto* refusal = std::get_if<OffersFileRefusal>(&reading)) {
    TellFailure(failed, FromU16(OffersFileRefusalText(*refusal)));
    return false;
  }
  const auto& offers = std::get<std::vector<OfferTexts>>(reading);
  while (columns_.size() > offers.size()) {
    RemoveOffer(columns_.back());
  }
  while (columns_.size() < offers.size()) {
    AddOffer();
  }
  for (std::size_t i = 0; i < offers.size(); ++i) {
    columns_[i]->SetTexts(offers[i]);
  }
  // The offers the file replaced are not to be put back into it.
  ForgetRemoved();
  kept_ = Texts();
  path_ = path;
  exports_->Status()->setText(
      kRightToLeftMessage +
      QStringLiteral("مقایسه از «%1» باز شد.").arg(IsolatedPath(path)));
  return true;
}

void OffersWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void OffersWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (!path.isEmpty()) {
    event->acceptProposedAction();
    OpenComparison(path);
  }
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
