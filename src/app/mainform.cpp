#include "app/mainform.h"

#include <QLocale>
#include <QShortcut>
#include <QShowEvent>
#include <variant>

#include "app/box_keys.h"
#include "app/check_glyph.h"
#include "app/details_window.h"
#include "app/focus_frame.h"
#include "app/program_icon.h"
#include "app/qt_text.h"
#include "app/window_font.h"
#include "app/window_place.h"
#include "app/words_label.h"
#include "loan/loan.h"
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

}  // namespace

TForm1::TForm1(Reports& reports, QWidget* parent)
    : QWidget(parent, kWindowFlags),
      ui_(std::make_unique<Ui::TForm1>()),
      reports_(reports),
      decimalSeparator_(DecimalSeparator(QLocale::system())) {
  ui_->setupUi(this);
  setFixedSize(size());
  setFont(WindowFont());
  FitLabelsToFont();
  setWindowIcon(ProgramIcon());
  ui_->BitBtn1->setIcon(CheckMarkIcon());
  ShowFocusFrame(ui_->BitBtn1);
  ShowFocusFrame(ui_->Edit4);
  ShowFocusFrame(ui_->Edit5);
  WatchKeys();
  // Connected only now, so that building the form raised no change event.
  ConnectEvents();
}

TForm1::~TForm1() = default;

void TForm1::FitLabelsToFont() {
  // The form's sizes are Tahoma's; a fallback font may need more room, and
  // clipping would cut off the dots that tell Persian letters apart.
  for (QLabel* caption :
       {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5}) {
    caption->adjustSize();
  }
  PrepareWordsLabel(ui_->Edit1, ui_->Label6);
  PrepareWordsLabel(ui_->Edit2, ui_->Label7);
  PrepareWordsLabel(ui_->Edit3, ui_->Label8);
  PrepareWordsLabel(ui_->Edit4, ui_->Label9);
  PrepareWordsLabel(ui_->Edit5, ui_->Label10);
}

void TForm1::WatchKeys() {
  auto* keys = new BoxKeyFilter([this] { BitBtn1Click(); }, this);
  for (QLineEdit* box :
       {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5}) {
    keys->Watch(box);
  }
}

void TForm1::ConnectEvents() {
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Ctrl+J means nothing to a line edit, so it works from inside a box.
  auto* details = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), this);
  connect(details, &QShortcut::activated, this, &TForm1::Button1Click);
  connect(ui_->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  connect(ui_->Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  connect(ui_->Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);
  connect(ui_->Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
  connect(ui_->Edit5, &QLineEdit::textChanged, this, &TForm1::Edit5Change);
}

void TForm1::BitBtn1Click() {
  RunReported(reports_, [this] {
    ui_->Button1->setEnabled(false);
    const LoanInputs inputs{ToU16(ui_->Edit1->text()),
                            ToU16(ui_->Edit2->text()),
                            ToU16(ui_->Edit3->text())};
    const LoanOutcome outcome = CalculateLoan(inputs, decimalSeparator_);
    if (const auto* rejection = std::get_if<LoanRejection>(&outcome)) {
      reports_.ShowValidation(this, FromU16(rejection->message));
      return;
    }
    const auto& results = std::get<LoanResults>(outcome);
    calculated_ = inputs;
    ui_->Button1->setEnabled(true);
    // Each write spells its box at once; an error there is reported by the
    // change handler itself, so Edit5 is written all the same.
    ui_->Edit4->setText(FromU16(WholeNumberText(results.totalInterest)));
    ui_->Edit5->setText(FromU16(WholeNumberText(results.instalment)));
  });
}

void TForm1::Button1Click() {
  if (!ui_->Button1->isEnabled()) {
    return;
  }
  RunReported(reports_, [this] {
    if (details_ != nullptr) {
      details_->close();
    }
    details_ = new DetailsWindow(calculated_, decimalSeparator_, reports_, this);
    details_->setAttribute(Qt::WA_DeleteOnClose);
    details_->show();
  });
}

void TForm1::Edit1Change() { LiveSpell(ui_->Edit1, ui_->Label6); }
void TForm1::Edit2Change() { LiveSpell(ui_->Edit2, ui_->Label7); }
void TForm1::Edit3Change() { LiveSpell(ui_->Edit3, ui_->Label8); }
void TForm1::Edit4Change() { LiveSpell(ui_->Edit4, ui_->Label9); }
void TForm1::Edit5Change() { LiveSpell(ui_->Edit5, ui_->Label10); }

void TForm1::LiveSpell(QLineEdit* box, QLabel* label) {
  RunReported(reports_, [this, box, label] {
    const auto words = BoxWords(ToU16(box->text()), decimalSeparator_);
    ShowWords(box, label, words ? FromU16(*words) : QString());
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

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    decimalSeparator_ = DecimalSeparator(QLocale::system());
  }
  QWidget::changeEvent(event);
}

}  // namespace vamcalc
