#include "app/main_window/mainform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QDate>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <cstddef>
#include <optional>
#include <variant>

#include "app/details/details_window.h"
#include "app/main_window/box_key_filter.h"
#include "app/main_window/check_mark_icon.h"
#include "app/main_window/focus_frame.h"
#include "app/main_window/window_place.h"
#include "app/main_window/words_label.h"
#include "app/offers/offers_window.h"
#include "app/shared/program_icon.h"
#include "app/shared/qt_text.h"
#include "app/shared/window_font.h"
#include "loan/loan.h"
#include "loan/methods.h"
#include "spelling/box_words.h"
#include "text/number_text.h"
#include "ui_mainform.h"

namespace vamcalc {

namespace {

// A close box only, no minimise or maximise box, and a task-bar entry of its
// own (which a tool window would not get).
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint;

// Space kept clear between the words and the control under them.
constexpr int kWordsGap = 1;

// What a box holds at most: far above any text the program can read (the
// largest number of the extended range has 4933 digits, and fits with
// spaces around it), while a megabyte pasted by mistake is cut at once
// instead of being laid out again at every blink of the cursor.
constexpr int kBoxLength = 6000;

}  // namespace

TForm1::TForm1(Reports& reports, QWidget* parent)
    : QWidget(parent, kWindowFlags),
      ui_(std::make_unique<Ui::TForm1>()),
      reports_(reports),
      decimalSeparator_(DecimalSeparator(QLocale::system())) {
  // Before the controls are made, so that they take it as they are made
  // instead of each laying out again, which would lengthen every start.
  setFont(WindowFont());
  ui_->setupUi(this);
  fields_ = {{
      {ui_->Edit1, ui_->Label6, ui_->Label1, &TForm1::Edit1Change},
      {ui_->Edit2, ui_->Label7, ui_->Label2, &TForm1::Edit2Change},
      {ui_->Edit3, ui_->Label8, ui_->Label3, &TForm1::Edit3Change},
      {ui_->Edit4, ui_->Label9, ui_->Label4, &TForm1::Edit4Change},
      {ui_->Edit5, ui_->Label10, ui_->Label5, &TForm1::Edit5Change},
  }};
  setFixedSize(size());
  ui_->BitBtn1->setIcon(CheckMarkIcon());
  ShowFocusFrame(ui_->BitBtn1);
  ShowFocusFrame(ui_->Edit4);
  ShowFocusFrame(ui_->Edit5);
  PrepareFields();
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Ctrl+J means nothing to a line edit, so it works from inside a box.
  auto* details = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
  connect(details, &QShortcut::activated, this, &TForm1::Button1Click);
  auto* offers = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
  connect(offers, &QShortcut::activated, this, &TForm1::OpenOffers);
}

TForm1::~TForm1() = default;

void TForm1::PrepareFields() {
  keys_ = new BoxKeyFilter([this] { BitBtn1Click(); }, this);
  keys_->SetDecimalSeparator(decimalSeparator_);
  for (std::size_t n = 0; n < fields_.size(); ++n) {
    const FieldControls& field = fields_[n];
    // The form's sizes are Tahoma's; a fallback font may need more room, and
    // clipping would cut off the dots that tell Persian letters apart.
    field.caption->adjustSize();
    // The words may take the room down to the next box, the last ones down
    // to the button.
    const QWidget* below = ui_->BitBtn1;
    if (n + 1 < fields_.size()) {
      below = fields_[n + 1].box;
    }
    field.words->SetRoom(below->y() - kWordsGap - field.words->y());
    field.words->ServeBox(field.box);
    field.box->setMaxLength(kBoxLength);
    keys_->Watch(field.box, field.box == Controls(Field::Rate).box);
    // Connected only now, so that building the form raised no change event.
    connect(field.box, &QLineEdit::textChanged, this, field.changed);
  }
}

const TForm1::FieldControls& TForm1::Controls(Field field) const {
  return fields_[static_cast<std::size_t>(field)];
}

void TForm1::BitBtn1Click() {
  RunReported(reports_, [this] {
    ui_->Button1->setEnabled(false);
    const LoanInputs inputs{ToU16(Controls(Field::Amount).box->text()),
                            ToU16(Controls(Field::Count).box->text()),
                            ToU16(Controls(Field::Rate).box->text())};
    const LoanOutcome outcome = CalculateLoan(inputs, decimalSeparator_);
    if (const auto* rejection = std::get_if<LoanRejection>(&outcome)) {
      reports_.ShowValidation(this,
                              FromU16(RejectionMessage(rejection->field)));
      return;
    }
    const auto& results = std::get<LoanResults>(outcome);
    calculated_ = inputs;
    ui_->Button1->setEnabled(true);
    // Each write spells its box at once; an error there is reported by the
    // change handler itself, so the instalment is written all the same.
    Controls(Field::Interest)
        .box->setText(FromU16(WholeNumberText(results.totalInterest)));
    Controls(Field::Instalment)
        .box->setText(FromU16(WholeNumberText(results.instalment)));
  });
}

void TForm1::Button1Click() {
  if (!ui_->Button1->isEnabled()) {
    return;
  }
  RunReported(reports_, [this] {
    // The window shown before goes at once, not when the event loop comes
    // round: a burst of openings would keep every one of them till then.
    delete details_.data();
    details_ = new DetailsWindow(calculated_, decimalSeparator_, reports_, this);
    details_->setAttribute(Qt::WA_DeleteOnClose);
    connect(details_, &DetailsWindow::OffersAsked, this, &TForm1::ShowOffers);
    details_->show();
  });
}

void TForm1::OpenArguments(const QStringList& arguments) {
  if (arguments.size() > 1) {
    ShowOffers(std::nullopt, QDate::currentDate());
    if (offers_) {
      offers_->OpenComparison(arguments.at(1));
    }
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (offers_ && !offers_->MayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm1::OpenOffers() {
  std::optional<LoanTerms> start;
  if (ui_->Button1->isEnabled()) {
    const TermsOutcome read = ReadLoanTerms(calculated_, decimalSeparator_);
    if (const auto* terms = std::get_if<LoanTerms>(&read)) {
      start = *terms;
    }
  }
  ShowOffers(start, QDate::currentDate());
}

void TForm1::ShowOffers(const std::optional<LoanTerms>& start,
                        QDate loanDate) {
  RunReported(reports_, [&] {
    // One window for the whole run, hidden when closed, so that offers
    // typed over days of collecting them are there when it opens again,
    // from whichever window asks.
    if (!offers_) {
      offers_ = new OffersWindow(std::nullopt, loanDate, reports_, this);
    }
    offers_->Open(start, loanDate);
  });
}

void TForm1::Edit1Change() { LiveSpell(Field::Amount); }
void TForm1::Edit2Change() { LiveSpell(Field::Count); }
void TForm1::Edit3Change() { LiveSpell(Field::Rate); }
void TForm1::Edit4Change() { LiveSpell(Field::Interest); }
void TForm1::Edit5Change() { LiveSpell(Field::Instalment); }

void TForm1::LiveSpell(Field field) {
  const FieldControls& controls = Controls(field);
  RunReported(reports_, [this, &controls] {
    try {
      const auto words =
          BoxWords(ToU16(controls.box->text()), decimalSeparator_);
      controls.words->ShowWords(words ? FromU16(*words) : QString());
    } catch (...) {
      // Marked before the report is shown, so the window behind it no
      // longer offers the old words as the new number's.
      controls.words->MarkStale();
      throw;
    }
  });
}

void TForm1::showEvent(QShowEvent* event) {
  // Only the first showing centres it, since the user may move it later;
  // centred here rather than when built, as the frame may be known by now.
  if (!testAttribute(Qt::WA_Moved)) {
    move(FirstPlace(frameGeometry().size()));
  }
  QWidget::showEvent(event);
}

void TForm1::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!iconAsked_) {
    iconAsked_ = true;
    // Queued, so that it comes after this frame has been drawn and sent to
    // the screen: an icon given before the window is made goes to the
    // window system with it, in every size, and keeps the user waiting for
    // the window while it goes.
    QTimer::singleShot(0, this, &TForm1::ShowIcon);
  }
}

void TForm1::ShowIcon() {
  // The application's, not only this window's, so that message boxes and
  // the other windows show it too, and it is made once.
  if (QGuiApplication::windowIcon().isNull()) {
    QGuiApplication::setWindowIcon(ProgramIcon());
  }
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    decimalSeparator_ = DecimalSeparator(QLocale::system());
    if (keys_ != nullptr) {
      keys_->SetDecimalSeparator(decimalSeparator_);
    }
  }
  QWidget::changeEvent(event);
}

}  // namespace vamcalc
