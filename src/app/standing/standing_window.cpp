/*
 * Turns the question's four boxes into figures, a table of late instalments, a settlement in words
 * and a PDF. A change in the paid, day or extra box runs WorkOut, which keeps the answer in sheet_
 * or leaves it empty on a refusal; ShowSheet then fills the display from sheet_. Picking a method
 * runs UseMethod first, which rebuilds loan_ and limits the day box. WorkOut reads loan_
 * unchecked, so the constructor builds the widgets, calls UseMethod, and only then works out the
 * first answer.
 */
#include "app/standing/standing_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "app/shared/export_bar.h"
#include "app/shared/figure_table_model.h"
#include "app/shared/figure_table_view.h"
#include "app/shared/loan_date_edit.h"
#include "app/shared/look.h"
#include "app/shared/panels_area.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "app/shared/table_pdf.h"
#include "app/shared/window_font.h"
#include "present/cheque_words.h"
#include "present/due_dates.h"
#include "present/method_table.h"

namespace vamcalc {

namespace {

QString Title() { return QStringLiteral("وضعیت وام در یک تاریخ"); }

// Used for everything shown or printed through it; the texts put into the edit boxes use
// Figures::Plain instead.
constexpr Figures kFigures = Figures::Persian;

// Wider than any figure of a standing: the largest sums pass 10^19.
constexpr WideMoney kWidestFigure =
    WideMoney(10'000'000'000) * 10'000'000'000 - 1;

// The index into boxes_, which has three slots, so a StandingBox value has to stay below 3.
std::size_t At(StandingBox box) { return static_cast<std::size_t>(box); }

}  // namespace

// `details` is copied into the window, but `reports` is kept by reference and must outlive it.
StandingWindow::StandingWindow(const LoanDetails& details, std::size_t method,
                               QDate loanDate, const QString& chequeUnit,
                               Reports& reports, QWidget* parent)
    : QWidget(parent, Qt::Window),
      details_(details),
      loanDate_(loanDate),
      chequeUnit_(chequeUnit),
      reports_(reports) {
  setObjectName(QStringLiteral("StandingWindow"));
  setWindowTitle(Title());
  setLayoutDirection(Qt::RightToLeft);
  setFont(WindowFont());
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &StandingWindow::ShowHelp);

  // Starts with an empty table, because the export bar and the table view below need a model
  // before there is any sheet.
  model_ = new FigureTableModel(std::make_shared<const LateTable>(), this);
  auto* layout = new QVBoxLayout(this);
  // The question and the figures scroll when the window is too low for the
  // settlement's words, rather than cut them short.
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(BuildQuestion(top));
  row->addWidget(BuildFigures(top), 1);
  auto* area = new PanelsArea(top, this);
  area->setObjectName(QStringLiteral("Standing"));
  // Up and down only: never narrower than the boxes and figures side by
  // side, with room for the scroll bar.
  area->setMinimumWidth(top->minimumSizeHint().width() +
                        area->verticalScrollBar()->sizeHint().width());
  layout->addWidget(area);
  {
    // UseMethod is already connected, so a change of index would run it here and again below.
    // Setting index 0 changes nothing and would emit nothing, which is why the explicit call is
    // needed.
    const QSignalBlocker quiet(method_);
    method_->setCurrentIndex(static_cast<int>(method));
  }

  auto* bar = new QHBoxLayout;
  bar->addWidget(new PlainTextLabel(QStringLiteral("اقساط معوق:"), false, this));
  bar->addStretch(1);
  // These functions read sheet_ when they are called, so the file name and the PDF follow the
  // latest answer. The last one tells whether there is an answer at all, which Pdf takes for
  // granted.
  ExportBar::Source source{
      Title(),
      QStringLiteral("اقساط معوق و وضعیت وام را در قطع A4 ذخیره می‌کند"),
      [this](const QString& suffix) {
        // A slash would split the file name into folders: 1403/05/01 becomes 1403-05-01.
        const QString day =
            sheet_ ? JalaliText(sheet_->day).replace(u'/', u'-') : QString();
        return QStringLiteral("وضعیت-وام-%1.%2").arg(day, suffix);
      },
      [this] { return Pdf(); },
      [this] { return sheet_.has_value(); }};
  exports_ = new ExportBar(*model_, std::move(source), reports_, this);
  bar->addWidget(exports_);
  layout->addLayout(bar);
  QTableView* table =
      NewFigureTable(model_, QStringLiteral("اقساط معوق"), this);
  table->setObjectName(QStringLiteral("Late"));
  layout->addWidget(table, 1);
  layout->addWidget(exports_->Status());

  // Fills loan_ and brings the day within the loan's days; DueOn below needs both.
  UseMethod();
  // The loan starts up to date: the instalments due by the day paid.
  {
    // Kept quiet so that the sheet is worked out once, by the call below, and not also by
    // textChanged.
    const QSignalBlocker quiet(paid_);
    paid_->setText(FromU16(
        FigureText(loan_->DueOn(day_->date()), Figures::Plain)));
  }
  WorkOut();
  // At most nine tenths of the screen's free area: 1024 by 600 gives 922 by 540, so the window
  // opens at 900 by 540.
  const QSize room = screen()->availableGeometry().size() * 9 / 10;
  resize(QSize(900, 640).boundedTo(room));
}

StandingWindow::~StandingWindow() = default;

// Adds two rows to the form: the captioned box, and under it a hidden line for its mistake, which
// WorkOut fills and shows. The visible caption gets a colon; the accessible name does without it.
StandingWindow::Box StandingWindow::AddBox(QFormLayout* form, QWidget* edit,
                                           const QString& caption,
                                           const QString& tip) {
  auto* label = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  label->setBuddy(edit);
  edit->setAccessibleName(caption);
  edit->setToolTip(tip);
  form->addRow(label, edit);
  auto* mistake = new PlainTextLabel(QString(), true, this);
  mistake->setObjectName(QStringLiteral("Mistake"));
  mistake->hide();
  form->addRow(mistake);
  return Box{edit, mistake};
}

QWidget* StandingWindow::BuildQuestion(QWidget* parent) {
  auto* question = new QWidget(parent);
  auto* form = new QFormLayout(question);
  form->setContentsMargins(0, 0, 0, 0);

  method_ = new QComboBox(question);
  method_->setObjectName(QStringLiteral("Method"));
  // Added in the order of kMethods, so that the box's index is the method's index; UseMethod
  // relies on this when it picks a summary.
  for (const MethodRow& row : kMethods) {
    method_->addItem(FromU16(row.name));
  }
  auto* methodCaption =
      new PlainTextLabel(QStringLiteral("روش:"), false, question);
  methodCaption->setBuddy(method_);
  method_->setAccessibleName(QStringLiteral("روش"));
  form->addRow(methodCaption, method_);

  paid_ = new QLineEdit(question);
  paid_->setObjectName(QStringLiteral("Paid"));
  boxes_[At(StandingBox::Paid)] = AddBox(
      form, paid_, QStringLiteral("اقساط پرداخت‌شده"),
      QStringLiteral("چند قسط، از قسط نخست، پرداخت شده است: از ۰ تا تعداد "
                     "اقساط"));

  day_ = new LoanDateEdit(QDate::currentDate(), question);
  day_->setObjectName(QStringLiteral("Day"));
  boxes_[At(StandingBox::Day)] =
      AddBox(form, day_, QStringLiteral("تاریخ"),
             QStringLiteral("روزی که وضعیت وام در آن خواسته می‌شود: از تاریخ "
                            "وام تا ده سال پس از آخرین سررسید"));

  extra_ = new QLineEdit(FromU16(PercentText(LoanStanding::kUsualExtraE4,
                                             Figures::Plain)),
                         question);
  extra_->setObjectName(QStringLiteral("Extra"));
  boxes_[At(StandingBox::Extra)] = AddBox(
      form, extra_, QStringLiteral("جریمهٔ دیرکرد (درصد اضافه بر نرخ سود)"),
      QStringLiteral("درصدی که بر نرخ سود سالانه افزوده می‌شود تا نرخ جریمهٔ "
                     "قسط معوق شود: از ۰ تا ۱۰۰، تا چهار رقم اعشار؛ معمولاً ۶"));

  auto* help = new QPushButton(QStringLiteral("راهنما"), question);
  help->setObjectName(QStringLiteral("Help"));
  help->setToolTip(QStringLiteral("قاعده‌های محاسبه (F1)"));
  form->addRow(QString(), help);

  // Connected last: adding the first method already changes the current index, and UseMethod would
  // then run before the day box exists.
  connect(method_, &QComboBox::currentIndexChanged, this,
          &StandingWindow::UseMethod);
  connect(paid_, &QLineEdit::textChanged, this, &StandingWindow::WorkOut);
  connect(day_, &QDateEdit::dateChanged, this, &StandingWindow::WorkOut);
  connect(extra_, &QLineEdit::textChanged, this, &StandingWindow::WorkOut);
  connect(help, &QPushButton::clicked, this, &StandingWindow::ShowHelp);
  return question;
}

// Makes a caption and a value label for each line of a sheet. captions_ and figures_ grow
// together, and ShowSheet fills them by index, so Lines must give the same lines in the same order
// for any sheet.
QWidget* StandingWindow::BuildFigures(QWidget* parent) {
  auto* figures = new QWidget(parent);
  // Each value beside its caption, the room left over after them.
  auto* grid = new QGridLayout(figures);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(2, 1);
  // The captions of an empty sheet: the lines of any sheet have them.
  const StandingSheet empty{};
  const std::vector<StandingLine> lines = LoanStanding::Lines(empty, kFigures);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* caption = new PlainTextLabel(
        FromU16(lines[i].caption) + QStringLiteral(":"), false, figures);
    auto* figure = new PlainTextLabel(QString(), false, figures);
    figure->setObjectName(QStringLiteral("Figure%1").arg(i));
    figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figure->setToolTip(FromU16(lines[i].how));
    caption->setToolTip(FromU16(lines[i].how));
    caption->setBuddy(figure);
    // Enlarged before the minimum width is measured below, so that the room fits the larger
    // digits: 8 points become 11.2.
    if (lines[i].inWords) {
      QFont large = figure->font();
      large.setBold(true);
      large.setPointSizeF(large.pointSizeF() * 1.4);
      figure->setFont(large);
      caption->setFont(large);
    }
    // Room for the widest figure there can be, twenty digits grouped, so
    // that no value is ever cut however narrow the window.
    figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance(
        FromU16(WideFigureText(kWidestFigure, kFigures))));
    // Asked afresh for each line, since the settlement takes two further rows for its words and
    // its button.
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(figure, row, 1);
    captions_.push_back(FromU16(lines[i].caption));
    figures_.push_back(figure);
    // words_ is made only here, and ShowSheet uses it unchecked, so one line has to be marked
    // inWords.
    if (lines[i].inWords) {
      words_ = new PlainTextLabel(QString(), true, figures);
      words_->setObjectName(QStringLiteral("SettlementWords"));
      QPalette palette = words_->palette();
      palette.setColor(QPalette::WindowText, kWordsGreen);
      words_->setPalette(palette);
      auto* copy = new QPushButton(QStringLiteral("کپی برای چک"), figures);
      copy->setObjectName(QStringLiteral("CopyWords"));
      copy->setAccessibleName(QStringLiteral("کپی مبلغ تسویه به حروف"));
      copy->setToolTip(QStringLiteral(
          "مبلغ تسویه را به حروف، با واحد برگزیده، کپی می‌کند"));
      const int row = grid->rowCount();
      grid->addWidget(words_, row, 0, 1, 3);
      grid->addWidget(copy, row + 1, 0, 1, 3, Qt::AlignLeading);
      connect(copy, &QPushButton::clicked, this, &StandingWindow::CopyWords);
    }
  }
  return figures;
}

// The unit changes the wording and not the sums, so the sheet in hand is shown again without
// asking the loan.
void StandingWindow::SetChequeUnit(const QString& unit) {
  chequeUnit_ = unit;
  ShowSheet();
}

void StandingWindow::UseMethod() {
  RunReported(reports_, [this] {
    // The index is -1 when nothing is picked; the first method is taken then.
    const auto picked =
        static_cast<std::size_t>(std::max(0, method_->currentIndex()));
    loan_.emplace(details_.Terms(), details_.Summaries().at(picked), loanDate_);
    // The day box offers only the days a standing is worked out for.
    const QDate day = std::clamp(day_->date(), loan_->LoanDate(),
                                 loan_->LastDay());
    // Changing the range or the date would each run WorkOut; it runs once, after the new loan and
    // day are both in place.
    const QSignalBlocker quiet(day_);
    day_->setDateRange(loan_->LoanDate(), loan_->LastDay());
    day_->setDate(day);
  });
  WorkOut();
}

void StandingWindow::WorkOut() {
  RunReported(reports_, [this] {
    // Dropped before asking, so that a refusal leaves no earlier answer to be shown or exported.
    sheet_.reset();
    // All the boxes are cleared, as a refusal names just one and the mistake may have moved from
    // another.
    for (Box& box : boxes_) {
      box.mistake->hide();
      box.edit->setAccessibleDescription(QString());
    }
    StandingOutcome outcome = loan_->Ask(ToU16(paid_->text()), day_->date(),
                                         ToU16(extra_->text()));
    if (auto* refusal = std::get_if<StandingRefusal>(&outcome)) {
      Box& box = boxes_[At(refusal->box)];
      box.mistake->setText(FromU16(refusal->message));
      box.mistake->show();
      // Repeated on the box itself, so that a screen reader gives the reason along with the box.
      box.edit->setAccessibleDescription(FromU16(refusal->message));
    } else {
      sheet_ = std::get<StandingSheet>(std::move(outcome));
    }
  });
  // Needed after a refusal too: with no sheet it blanks the figures, the words and the table.
  ShowSheet();
}

void StandingWindow::ShowSheet() {
  model_->SetTable(sheet_ ? sheet_->late
                          : std::make_shared<const LateTable>());
  std::vector<StandingLine> lines;
  if (sheet_) {
    lines = LoanStanding::Lines(*sheet_, kFigures);
  }
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    // `lines` is empty without a sheet, so it is indexed only when there is one.
    const QString text = sheet_ ? FromU16(lines[i].text) : QString();
    figures_[i]->setText(text);
    figures_[i]->setAccessibleName(captions_[i] + QStringLiteral(": ") + text);
  }
  QString words;
  RunReported(reports_, [this, &words] {
    if (sheet_) {
      words = FromU16(
          ChequeWords(sheet_->standing.settlement, ToU16(chequeUnit_)));
    }
  });
  words_->setText(words);
  words_->setAccessibleName(QStringLiteral("مبلغ تسویه به حروف: ") + words);
}

// Without a sheet the words are empty, and copying them would wipe what the clipboard holds.
void StandingWindow::CopyWords() {
  if (!words_->text().isEmpty()) {
    QGuiApplication::clipboard()->setText(words_->text());
  }
}

void StandingWindow::ShowHelp() {
  QMessageBox box(QMessageBox::Information, Title(),
                  FromU16(StandingRules()), QMessageBox::Ok, this);
  // A dialog is a window of its own and does not inherit this window's direction, so it is set
  // again.
  box.setLayoutDirection(Qt::RightToLeft);
  box.exec();
}

// Needs a sheet: sheet_ is read without a check, so call it only while sheet_ holds a value.
QByteArray StandingWindow::Pdf() const {
  PrintedHead head;
  head.title = Title();
  QStringList figures;
  // Built from the same lines as the window's figures. The four spaces that join them below mark
  // the ends of pairs for KeptInPairs, while the single space after a colon stays inside its pair.
  for (const StandingLine& line : LoanStanding::Lines(*sheet_, kFigures)) {
    figures << FromU16(line.caption) + QStringLiteral(": ") +
                   FromU16(line.text);
  }
  // Both values go into one arg call, which fills the places in a single pass; chained calls would
  // also replace a percent sign and digit found inside the first value.
  head.paragraphs = {
      QStringLiteral("وضعیت وام در یک تاریخ — %1")
          .arg(FromU16(RowOf(loan_->Method()).name)),
      KeptInPairs(QStringLiteral("%1    تاریخ وام: %2")
                      .arg(FromU16(details_.InputsLine(kFigures)),
                           FromU16(DigitsIn(JalaliText(loanDate_).toStdU16String(),
                                            kFigures)))),
      KeptInPairs(FromU16(loan_->QuestionLine(*sheet_, kFigures))),
      KeptInPairs(figures.join(QStringLiteral("    ")))};
  return TablePdf(head, *sheet_->late, kFigures);
}

}  // namespace vamcalc
