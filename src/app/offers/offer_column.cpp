#include "app/offers/offer_column.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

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
  // A line for each box or figure, its caption at the right; every box as
  // wide as the column, so that four columns line up.
  grid_ = new QGridLayout(this);
  grid_->setColumnStretch(1, 1);
  // The grid leaves out the space between lines where a line is empty in
  // this offer but not in another, so each line holds its own instead.
  lineGap_ = grid_->verticalSpacing();
  grid_->setVerticalSpacing(0);

  auto* top = new QHBoxLayout;
  cheapestMark_ = new PlainTextLabel(QStringLiteral("✔ ارزان‌ترین"), false, this);
  cheapestMark_->setObjectName(QStringLiteral("CheapestMark"));
  cheapestMark_->hide();
  top->addWidget(cheapestMark_);
  top->addStretch(1);
  remove_ = new QPushButton(QStringLiteral("حذف"), this);
  remove_->setObjectName(QStringLiteral("RemoveOffer"));
  top->addWidget(remove_);
  grid_->addLayout(top, AddLine(), 0, 1, 2);

  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("Name"));
  auto* nameCaption =
      new PlainTextLabel(FromU16(kNameCaption) + QStringLiteral(":"), false, this);
  nameCaption->setBuddy(name_);
  name_->setToolTip(FromU16(kNameHelp));
  name_->setAccessibleDescription(FromU16(kNameHelp));
  AddLine(nameCaption, name_);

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
    AddLine(captions_[i], figures_[i]);
  }
  // What the area gives beyond the lines stays below them: no box grows.
  grid_->setRowStretch(AddLine(), 1);

  for (QComboBox* choice : {method_, priceKind_, graceInterest_}) {
    connect(choice, &QComboBox::currentIndexChanged, this,
            &OfferColumn::WorkOut);
  }
  connect(remove_, &QPushButton::clicked, this, &OfferColumn::RemoveClicked);
  connect(name_, &QLineEdit::textChanged, this, [this] {
    Rename();
    ShowFigures();
    emit Changed();
  });
  Rename();
  ShowFigures();
}

void OfferColumn::AddBox(OfferField field) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("Box%1").arg(At(field)));
  TakeField(edit, field);
  auto* label = new PlainTextLabel(
      FromU16(FieldRow(field).caption) + QStringLiteral(":"), false, this);
  label->setBuddy(edit);
  AddLine(label, edit);
  auto* mistake = new PlainTextLabel(QString(), true, this);
  mistake->setObjectName(QStringLiteral("Mistake"));
  mistake->hide();
  grid_->addWidget(mistake, AddLine(), 0, 1, 2);
  boxes_[At(field)] = Box{edit, mistake};
  connect(edit, &QLineEdit::textChanged, this, &OfferColumn::WorkOut);
}

void OfferColumn::AddPrice() {
  // The bank gives either the rate or the instalment; one box shows at a
  // time, and the one hidden keeps its text for a change of mind.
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
  AddLine(priceKind_, price_);
  priceMistake->setObjectName(QStringLiteral("Mistake"));
  priceMistake->hide();
  grid_->addWidget(priceMistake, AddLine(), 0, 1, 2);
  connect(priceKind_, &QComboBox::currentIndexChanged, price_,
          &QStackedWidget::setCurrentIndex);
  connect(priceKind_, &QComboBox::currentIndexChanged, this,
          &OfferColumn::ShowGraceChoice);
}

QComboBox* OfferColumn::AddChoice(const QString& caption,
                                  std::u16string_view help) {
  auto* choice = new QComboBox(this);
  choice->setToolTip(FromU16(help));
  auto* label = new PlainTextLabel(caption + QStringLiteral(":"), false, this);
  label->setBuddy(choice);
  AddLine(label, choice);
  return choice;
}

int OfferColumn::AddLine() { return lines_++; }

void OfferColumn::AddLine(QWidget* caption, QWidget* field) {
  const int line = AddLine();
  grid_->addWidget(caption, line, 0);
  grid_->addWidget(field, line, 1);
}

std::vector<int> OfferColumn::LineHeights() const {
  const QMargins margins = grid_->contentsMargins();
  const int wide = contentsRect().width() - margins.left() - margins.right();
  std::vector<int> heights(static_cast<std::size_t>(lines_), 0);
  for (int i = 0; i < grid_->count(); ++i) {
    QLayoutItem* item = grid_->itemAt(i);
    if (item->isEmpty()) continue;  // hidden
    int line = 0;
    int column = 0;
    int lines = 0;
    int columns = 0;
    grid_->getItemPosition(i, &line, &column, &lines, &columns);
    // A line under a box spans the column; it may not be laid out yet.
    const int width = columns > 1 ? wide : item->geometry().width();
    const int height = item->hasHeightForWidth() && width > 0
                           ? item->heightForWidth(width)
                           : item->sizeHint().height();
    int& most = heights[static_cast<std::size_t>(line)];
    most = std::max(most, height);
  }
  return heights;
}

void OfferColumn::KeepLinesLevel(std::span<const int> heights) {
  for (int line = 0; line < lines_; ++line) {
    const int shown = heights[static_cast<std::size_t>(line)];
    const int height = shown > 0 ? shown + lineGap_ : 0;
    // Set again, the grid would be laid out again for nothing.
    if (grid_->rowMinimumHeight(line) != height) {
      grid_->setRowMinimumHeight(line, height);
    }
  }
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
  return SheetOffer{worked_ ? &*worked_ : nullptr, heldBackBy_,
                    ToU16(name_->text())};
}

QString OfferColumn::PartName(std::u16string_view caption) const {
  return FromU16(OfferPartName(caption, shownName_));
}

bool OfferColumn::Blank() const {
  return name_->text().isEmpty() &&
         std::all_of(boxes_.begin(), boxes_.end(), [](const Box& box) {
           return box.edit->text().isEmpty();
         });
}

void OfferColumn::Rename() {
  // Blank, the offer goes by its number, which the box shows greyed: not
  // filled in, so that the number follows the offer when one before it goes.
  name_->setPlaceholderText(FromU16(OfferName(u"", index_, kFigures)));
  shownName_ = OfferName(ToU16(name_->text()), index_, kFigures);
  // Whole to a screen reader, and cut to the room there is on the screen.
  setAccessibleName(FromU16(OfferTitle(shownName_, cheapest_)));
  ShowTitle();
  name_->setAccessibleName(PartName(kNameCaption));
  for (std::size_t field = 0; field < boxes_.size(); ++field) {
    boxes_[field].edit->setAccessibleName(
        PartName(kOfferFields[field].caption));
  }
  // Qt on Linux names a list by its value, so the caption and the offer
  // are said in its description too; the label tied to it names it again.
  for (const auto& [choice, caption, help] :
       {std::tuple{method_, kMethodCaption, kMethodHelp},
        std::tuple{priceKind_, kPriceCaption, kPriceKindHelp},
        std::tuple{graceInterest_, kGraceInterestCaption,
                   kGraceInterestHelp}}) {
    choice->setAccessibleName(PartName(caption));
    choice->setAccessibleDescription(
        Described(PartName(caption), help));
  }
  remove_->setAccessibleName(PartName(u"حذف"));
  ShowGraceChoice();
}

void OfferColumn::ShowTitle() {
  // Cut to the room of the frame: a long name must not widen the offer.
  const int room = contentsRect().width() - 2 * fontMetrics().averageCharWidth();
  const QString title = accessibleName();
  const QString shown =
      fontMetrics().elidedText(title, Qt::ElideRight, std::max(0, room));
  setTitle(shown);
  setToolTip(shown == title ? QString() : title);
}

QSize OfferColumn::minimumSizeHint() const {
  // The title is cut to the room there is, so that it never asks for more.
  return QWidget::minimumSizeHint();
}

void OfferColumn::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ShowTitle();
}

void OfferColumn::ShowGraceChoice() {
  const bool quoted = priceKind_->currentIndex() == 1;
  graceInterest_->setEnabled(!quoted);
  // Why it is off comes first, before what it would do.
  const QString why = quoted ? FromU16(kQuotedGraceNote) : QString();
  graceInterest_->setToolTip(quoted ? Described(why, kGraceInterestHelp)
                                    : FromU16(kGraceInterestHelp));
  // Read out with the list, which a screen reader may not give a tooltip.
  QString description = PartName(kGraceInterestCaption);
  if (quoted) {
    description += QStringLiteral("؛ ") + why;
  }
  graceInterest_->setAccessibleDescription(
      Described(description, kGraceInterestHelp));
}

OfferTexts OfferColumn::Texts() const {
  OfferTexts texts;
  texts.name = ToU16(name_->text());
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
  return texts;
}

void OfferColumn::SetTexts(const OfferTexts& texts) {
  {
    // Worked out once, when all is in place.
    std::vector<QSignalBlocker> quiet;
    for (QObject* control : findChildren<QLineEdit*>()) quiet.emplace_back(control);
    for (QObject* control : findChildren<QComboBox*>()) quiet.emplace_back(control);
    name_->setText(FromU16(texts.name));
    for (std::size_t field = 0; field < boxes_.size(); ++field) {
      boxes_[field].edit->setText(FromU16(texts.boxes[field]));
    }
    method_->setCurrentIndex(
        static_cast<int>(&RowOf(texts.method) - kMethods.data()));
    priceKind_->setCurrentIndex(texts.quoted ? 1 : 0);
    graceInterest_->setCurrentIndex(
        texts.graceInterest == GraceInterest::Spread ? 1 : 0);
  }
  price_->setCurrentIndex(priceKind_->currentIndex());
  Rename();
  WorkOut();
}

void OfferColumn::WorkOut() {
  RunReported(reports_, [this] {
    const OfferTexts texts = Texts();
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
    figures_[i]->setAccessibleName(PartName(OfferFigureCaptions()[i]) +
                                   QStringLiteral(": ") + text);
  }
}

}  // namespace vamcalc
