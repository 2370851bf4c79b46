#include "app/offers/offer_column.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <string_view>
#include <variant>

#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "present/figures.h"
#include "present/method_table.h"
#include "present/offer_input.h"

namespace vamcalc {

namespace {

constexpr Figures kFigures = Figures::Persian;

// The caption of each box, by OfferField.
constexpr std::array<std::u16string_view, 9> kBoxCaptions = {
    u"مبلغ وام",      u"تعداد اقساط",     u"درصد سود",
    u"قسط اعلام‌شده", u"کارمزد (درصد)",   u"کارمزد (مبلغ)",
    u"دورهٔ تنفس (ماه)", u"سپرده",         u"سود سپرده (درصد)"};
constexpr std::u16string_view kMethodCaption = u"روش";
constexpr std::u16string_view kPriceCaption = u"درصد سود یا قسط اعلام‌شده";
constexpr std::u16string_view kGraceInterestCaption = u"سود تنفس";

std::size_t At(OfferField field) { return static_cast<std::size_t>(field); }

QString PartName(std::u16string_view caption, std::size_t index) {
  return FromU16(OfferPartName(caption, index, kFigures));
}

}  // namespace

OfferColumn::OfferColumn(std::size_t index, Reports& reports, QWidget* parent)
    : QGroupBox(parent), reports_(reports), index_(index) {
  setLayoutDirection(Qt::RightToLeft);
  auto* form = new QFormLayout(this);
  // Every box as wide as the column, so that four columns line up.
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  auto* top = new QHBoxLayout;
  cheapestMark_ = new PlainTextLabel(QStringLiteral("✔ ارزان‌ترین"), false, this);
  cheapestMark_->setObjectName(QStringLiteral("CheapestMark"));
  cheapestMark_->hide();
  top->addWidget(cheapestMark_);
  top->addStretch(1);
  remove_ = new QPushButton(QStringLiteral("حذف"), this);
  remove_->setObjectName(QStringLiteral("RemoveOffer"));
  top->addWidget(remove_);
  form->addRow(top);

  AddBox(OfferField::Amount, FromU16(kBoxCaptions[At(OfferField::Amount)]));
  AddBox(OfferField::Count, FromU16(kBoxCaptions[At(OfferField::Count)]));

  method_ = AddChoice(FromU16(kMethodCaption));
  for (const MethodRow& row : kMethods) {
    method_->addItem(FromU16(row.name));
    if (row.method == LoanMethod::Annuity) {
      method_->setCurrentIndex(method_->count() - 1);
    }
  }

  // The bank gives either the rate or the instalment; one box shows at a
  // time, and the one hidden keeps its text for a change of mind.
  priceKind_ = new QComboBox(this);
  priceKind_->setObjectName(QStringLiteral("PriceKind"));
  priceKind_->addItem(FromU16(kBoxCaptions[At(OfferField::Rate)]));
  priceKind_->addItem(FromU16(kBoxCaptions[At(OfferField::QuotedInstalment)]));
  price_ = new QStackedWidget(this);
  auto* priceMistake = new PlainTextLabel(QString(), true, this);
  for (const OfferField field : {OfferField::Rate, OfferField::QuotedInstalment}) {
    auto* edit = new QLineEdit(price_);
    edit->setObjectName(QStringLiteral("Box%1").arg(At(field)));
    price_->addWidget(edit);
    boxes_[At(field)] = Box{edit, priceMistake};
    connect(edit, &QLineEdit::textChanged, this, &OfferColumn::WorkOut);
  }
  form->addRow(priceKind_, price_);
  priceMistake->setObjectName(QStringLiteral("Mistake"));
  priceMistake->hide();
  form->addRow(priceMistake);
  connect(priceKind_, &QComboBox::currentIndexChanged, price_,
          &QStackedWidget::setCurrentIndex);

  AddBox(OfferField::FeePercent, FromU16(kBoxCaptions[At(OfferField::FeePercent)]));
  AddBox(OfferField::FeeAmount, FromU16(kBoxCaptions[At(OfferField::FeeAmount)]));
  AddBox(OfferField::Grace, FromU16(kBoxCaptions[At(OfferField::Grace)]));
  graceInterest_ = AddChoice(FromU16(kGraceInterestCaption));
  graceInterest_->addItem(QStringLiteral("هر ماه"));
  graceInterest_->addItem(QStringLiteral("پخش در اقساط"));
  AddBox(OfferField::Deposit, FromU16(kBoxCaptions[At(OfferField::Deposit)]));
  AddBox(OfferField::DepositRate,
         FromU16(kBoxCaptions[At(OfferField::DepositRate)]));

  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    captions_[i] = new PlainTextLabel(
        FromU16(OfferFigureCaptions()[i]) + QStringLiteral(":"), false, this);
    figures_[i] = new PlainTextLabel(QString(), true, this);
    figures_[i]->setObjectName(QStringLiteral("Figure%1").arg(i));
    figures_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(captions_[i], figures_[i]);
  }

  for (QComboBox* choice : {method_, priceKind_, graceInterest_}) {
    connect(choice, &QComboBox::currentIndexChanged, this,
            &OfferColumn::WorkOut);
  }
  connect(remove_, &QPushButton::clicked, this, &OfferColumn::RemoveClicked);
  Rename();
  ShowFigures();
}

QLineEdit* OfferColumn::AddBox(OfferField field, const QString& caption) {
  auto* form = static_cast<QFormLayout*>(layout());
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("Box%1").arg(At(field)));
  auto* label = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  label->setBuddy(edit);
  form->addRow(label, edit);
  auto* mistake = new PlainTextLabel(QString(), true, this);
  mistake->setObjectName(QStringLiteral("Mistake"));
  mistake->hide();
  form->addRow(mistake);
  boxes_[At(field)] = Box{edit, mistake};
  connect(edit, &QLineEdit::textChanged, this, &OfferColumn::WorkOut);
  return edit;
}

QComboBox* OfferColumn::AddChoice(const QString& caption) {
  auto* form = static_cast<QFormLayout*>(layout());
  auto* choice = new QComboBox(this);
  auto* label = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  label->setBuddy(choice);
  form->addRow(label, choice);
  return choice;
}

OfferColumn::Box& OfferColumn::BoxOf(OfferField field) {
  return boxes_[At(field)];
}

void OfferColumn::Fill(const LoanTerms& terms) {
  // As the user would type them: "4.5", not "4.5000".
  BoxOf(OfferField::Amount).edit->setText(
      FromU16(FigureText(terms.amount, Figures::Plain)));
  BoxOf(OfferField::Count).edit->setText(
      FromU16(FigureText(terms.count, Figures::Plain)));
  BoxOf(OfferField::Rate).edit->setText(
      FromU16(PercentText(terms.rateE4, Figures::Plain)));
}

void OfferColumn::SetIndex(std::size_t index) {
  index_ = index;
  Rename();
  ShowFigures();
}

void OfferColumn::SetCheapest(bool cheapest) {
  cheapest_ = cheapest;
  cheapestMark_->setVisible(cheapest);
  Rename();
}

const OfferResult* OfferColumn::Result() const {
  return result_ ? &*result_ : nullptr;
}

void OfferColumn::Rename() {
  QString title = FromU16(OfferName(index_, kFigures));
  if (cheapest_) {
    title += QStringLiteral(" (ارزان‌ترین)");
  }
  setTitle(title);
  setAccessibleName(title);
  for (std::size_t field = 0; field < boxes_.size(); ++field) {
    boxes_[field].edit->setAccessibleName(PartName(kBoxCaptions[field], index_));
  }
  method_->setAccessibleName(PartName(kMethodCaption, index_));
  priceKind_->setAccessibleName(PartName(kPriceCaption, index_));
  graceInterest_->setAccessibleName(PartName(kGraceInterestCaption, index_));
  remove_->setAccessibleName(PartName(u"حذف", index_));
}

void OfferColumn::WorkOut() {
  RunReported(reports_, [this] {
    OfferTexts texts;
    const auto text = [this](OfferField field) {
      return ToU16(BoxOf(field).edit->text());
    };
    texts.amount = text(OfferField::Amount);
    texts.count = text(OfferField::Count);
    texts.method = kMethods.at(static_cast<std::size_t>(
                                   std::max(0, method_->currentIndex())))
                       .method;
    texts.quoted = priceKind_->currentIndex() == 1;
    texts.rate = text(OfferField::Rate);
    texts.quotedInstalment = text(OfferField::QuotedInstalment);
    texts.feePercent = text(OfferField::FeePercent);
    texts.feeAmount = text(OfferField::FeeAmount);
    texts.grace = text(OfferField::Grace);
    texts.graceInterest = graceInterest_->currentIndex() == 1
                              ? GraceInterest::Spread
                              : GraceInterest::Monthly;
    texts.deposit = text(OfferField::Deposit);
    texts.depositRate = text(OfferField::DepositRate);

    result_.reset();
    for (Box& box : boxes_) {
      box.mistake->hide();
      box.edit->setAccessibleDescription(QString());
    }
    const OfferReading reading = ReadOffer(texts);
    std::optional<OfferRejection> rejection;
    if (const auto* read = std::get_if<OfferRejection>(&reading)) {
      rejection = *read;
    } else if (const auto* terms = std::get_if<OfferTerms>(&reading)) {
      OfferOutcome outcome = WorkOutOffer(*terms);
      if (auto* result = std::get_if<OfferResult>(&outcome)) {
        result_ = std::move(*result);
      } else {
        rejection = std::get<OfferRejection>(std::move(outcome));
      }
    }
    if (rejection) {
      Box& box = BoxOf(rejection->field);
      box.mistake->setText(FromU16(rejection->message));
      box.mistake->show();
      // Read out with the box, where the eye sees it under the box.
      box.edit->setAccessibleDescription(FromU16(rejection->message));
    }
  });
  ShowFigures();
  emit Changed();
}

void OfferColumn::ShowFigures() {
  std::array<std::u16string, kOfferFigures> texts;
  if (result_) {
    texts = OfferFigureTexts(*result_, kFigures);
  }
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    const QString text = FromU16(texts[i]);
    // Without figures every line stays, empty, so that the column keeps
    // its shape while a box is being corrected.
    const bool shown = !result_ || !text.isEmpty();
    captions_[i]->setVisible(shown);
    figures_[i]->setVisible(shown);
    figures_[i]->setText(text);
    figures_[i]->setAccessibleName(PartName(OfferFigureCaptions()[i], index_) +
                                   QStringLiteral(": ") + text);
  }
}

}  // namespace vamcalc
