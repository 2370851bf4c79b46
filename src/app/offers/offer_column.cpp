#include "app/offers/offer_column.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include "app/shared/paste_cleaner.h"
#include "app/shared/plain_text_label.h"
#include "app/shared/qt_text.h"
#include "present/figures.h"
#include "present/method_table.h"
#include "present/offer_fields.h"
#include "present/offer_input.h"

namespace vamcalc {

namespace {

constexpr Figures kFigures = Figures::Persian;

std::size_t At(OfferField field) { return static_cast<std::size_t>(field); }

QString PartName(std::u16string_view caption, std::size_t index) {
  return FromU16(OfferPartName(caption, index, kFigures));
}

// `first`, then what the part is and how it counts, as a screen reader
// reads a part's description.
QString Described(const QString& first, std::u16string_view help) {
  return first + QStringLiteral("؛ ") + FromU16(help);
}

// Sets up `edit` for `field`: what it takes, and its help.
void TakeField(QLineEdit* edit, OfferField field) {
  PasteCleaner::Install(edit, OfferBoxRules(field));
  edit->setToolTip(FromU16(FieldRow(field).help));
  edit->setAccessibleDescription(FromU16(FieldRow(field).help));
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

  // The boxes in the order of kOfferFields, the choices that belong with
  // them after them.
  for (const OfferFieldRow& row : kOfferFields) {
    switch (row.field) {
      case OfferField::Rate:
        AddPrice();
        break;
      case OfferField::QuotedInstalment:
        break;  // beside the rate
      default:
        AddBox(row.field);
    }
    if (row.field == OfferField::Count) {
      method_ = AddChoice(FromU16(kMethodCaption), kMethodHelp);
      for (const MethodRow& method : kMethods) {
        method_->addItem(FromU16(method.name));
        if (method.method == LoanMethod::Annuity) {
          method_->setCurrentIndex(method_->count() - 1);
        }
      }
    } else if (row.field == OfferField::Grace) {
      graceInterest_ =
          AddChoice(FromU16(kGraceInterestCaption), kGraceInterestHelp);
      // In the order of GraceInterest, which the index is read back as.
      for (const GraceInterest way :
           {GraceInterest::Monthly, GraceInterest::Spread}) {
        graceInterest_->addItem(FromU16(GraceInterestName(way)));
      }
    }
  }

  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    captions_[i] = new PlainTextLabel(
        FromU16(OfferFigureCaptions()[i]) + QStringLiteral(":"), false, this);
    figures_[i] = new PlainTextLabel(QString(), true, this);
    figures_[i]->setObjectName(QStringLiteral("Figure%1").arg(i));
    const QString help = FromU16(OfferFigureHelp()[i]);
    captions_[i]->setToolTip(help);
    figures_[i]->setToolTip(help);
    figures_[i]->setAccessibleDescription(help);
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

void OfferColumn::AddBox(OfferField field) {
  auto* form = static_cast<QFormLayout*>(layout());
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("Box%1").arg(At(field)));
  TakeField(edit, field);
  auto* label = new PlainTextLabel(
      FromU16(FieldRow(field).caption) + QStringLiteral(":"), false, this);
  label->setBuddy(edit);
  form->addRow(label, edit);
  auto* mistake = new PlainTextLabel(QString(), true, this);
  mistake->setObjectName(QStringLiteral("Mistake"));
  mistake->hide();
  form->addRow(mistake);
  boxes_[At(field)] = Box{edit, mistake};
  connect(edit, &QLineEdit::textChanged, this, &OfferColumn::WorkOut);
}

void OfferColumn::AddPrice() {
  // The bank gives either the rate or the instalment; one box shows at a
  // time, and the one hidden keeps its text for a change of mind.
  auto* form = static_cast<QFormLayout*>(layout());
  priceKind_ = new QComboBox(this);
  priceKind_->setObjectName(QStringLiteral("PriceKind"));
  priceKind_->setToolTip(FromU16(kPriceKindHelp));
  price_ = new QStackedWidget(this);
  auto* priceMistake = new PlainTextLabel(QString(), true, this);
  for (const OfferField field : {OfferField::Rate, OfferField::QuotedInstalment}) {
    priceKind_->addItem(FromU16(FieldRow(field).caption));
    auto* edit = new QLineEdit(price_);
    edit->setObjectName(QStringLiteral("Box%1").arg(At(field)));
    TakeField(edit, field);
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
  connect(priceKind_, &QComboBox::currentIndexChanged, this,
          &OfferColumn::ShowGraceChoice);
}

QComboBox* OfferColumn::AddChoice(const QString& caption,
                                  std::u16string_view help) {
  auto* form = static_cast<QFormLayout*>(layout());
  auto* choice = new QComboBox(this);
  choice->setToolTip(FromU16(help));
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

SheetOffer OfferColumn::Offer() const {
  return SheetOffer{worked_ ? &*worked_ : nullptr, heldBackBy_};
}

void OfferColumn::Rename() {
  QString title = FromU16(OfferName(index_, kFigures));
  if (cheapest_) {
    title += QStringLiteral(" (ارزان‌ترین)");
  }
  setTitle(title);
  setAccessibleName(title);
  for (std::size_t field = 0; field < boxes_.size(); ++field) {
    boxes_[field].edit->setAccessibleName(
        PartName(kOfferFields[field].caption, index_));
  }
  // Qt on Linux names a list by its value, so the caption and the offer
  // are said in its description too; the label tied to it names it again.
  for (const auto& [choice, caption, help] :
       {std::tuple{method_, kMethodCaption, kMethodHelp},
        std::tuple{priceKind_, kPriceCaption, kPriceKindHelp},
        std::tuple{graceInterest_, kGraceInterestCaption,
                   kGraceInterestHelp}}) {
    choice->setAccessibleName(PartName(caption, index_));
    choice->setAccessibleDescription(
        Described(PartName(caption, index_), help));
  }
  remove_->setAccessibleName(PartName(u"حذف", index_));
  ShowGraceChoice();
}

void OfferColumn::ShowGraceChoice() {
  const bool quoted = priceKind_->currentIndex() == 1;
  graceInterest_->setEnabled(!quoted);
  // Why it is off comes first, before what it would do.
  const QString why = quoted ? FromU16(kQuotedGraceNote) : QString();
  graceInterest_->setToolTip(quoted ? Described(why, kGraceInterestHelp)
                                    : FromU16(kGraceInterestHelp));
  // Read out with the list, which a screen reader may not give a tooltip.
  QString description = PartName(kGraceInterestCaption, index_);
  if (quoted) {
    description += QStringLiteral("؛ ") + why;
  }
  graceInterest_->setAccessibleDescription(
      Described(description, kGraceInterestHelp));
}

void OfferColumn::WorkOut() {
  RunReported(reports_, [this] {
    OfferTexts texts;
    for (std::size_t field = 0; field < boxes_.size(); ++field) {
      texts.boxes[field] = ToU16(boxes_[field].edit->text());
    }
    texts.method = kMethods.at(static_cast<std::size_t>(
                                   std::max(0, method_->currentIndex())))
                       .method;
    texts.quoted = priceKind_->currentIndex() == 1;
    texts.graceInterest = graceInterest_->currentIndex() == 1
                              ? GraceInterest::Spread
                              : GraceInterest::Monthly;

    worked_.reset();
    for (std::size_t field = 0; field < boxes_.size(); ++field) {
      boxes_[field].mistake->hide();
      boxes_[field].edit->setAccessibleDescription(
          FromU16(kOfferFields[field].help));
    }
    const OfferReading reading = ReadOffer(texts);
    std::optional<OfferRejection> rejection;
    if (const auto* incomplete = std::get_if<OfferIncomplete>(&reading)) {
      heldBackBy_ = incomplete->field;
    } else if (const auto* read = std::get_if<OfferRejection>(&reading)) {
      rejection = *read;
    } else if (const auto* terms = std::get_if<OfferTerms>(&reading)) {
      OfferOutcome outcome = WorkOutOffer(*terms);
      if (auto* result = std::get_if<OfferResult>(&outcome)) {
        worked_ = WorkedOffer{*terms, std::move(*result)};
      } else {
        rejection = std::get<OfferRejection>(std::move(outcome));
      }
    }
    if (rejection) {
      heldBackBy_ = rejection->field;
      Box& box = BoxOf(rejection->field);
      const QString message = FromU16(RejectionText(*rejection));
      box.mistake->setText(message);
      box.mistake->show();
      // Read out with the box, where the eye sees it under the box, before
      // what the box is.
      box.edit->setAccessibleDescription(
          Described(message, FieldRow(rejection->field).help));
    }
  });
  ShowFigures();
  emit Changed();
}

void OfferColumn::ShowFigures() {
  std::array<std::u16string, kOfferFigures> texts;
  if (worked_) {
    texts = OfferFigureTexts(worked_->result, kFigures);
  }
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    const QString text = FromU16(texts[i]);
    // Without figures every line stays, empty, so that the column keeps
    // its shape while a box is being corrected.
    const bool shown = !worked_ || !text.isEmpty();
    captions_[i]->setVisible(shown);
    figures_[i]->setVisible(shown);
    figures_[i]->setText(text);
    figures_[i]->setAccessibleName(PartName(OfferFigureCaptions()[i], index_) +
                                   QStringLiteral(": ") + text);
  }
}

}  // namespace vamcalc
