// One offer of the offers window: its boxes, each with a line under it for
// a mistake, and its figures, worked out again at every change.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared/reports.h"
#include "loan/methods.h"
#include "loan/offers.h"
#include "present/offer_input.h"
#include "present/offer_sheet.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vamcalc {

class OfferColumn : public QGroupBox {
  Q_OBJECT

 public:
  // An empty offer of equal instalments, shown as offer `index` + 1. An
  // error working it out goes to `reports`.
  OfferColumn(std::size_t index, Reports& reports, QWidget* parent = nullptr);

  // Puts `terms` in the amount, count and rate boxes.
  void Fill(const LoanTerms& terms);

  // Shows the offer as offer `index` + 1, in its title and every name.
  void SetIndex(std::size_t index);

  // Marks the offer as the cheapest, in words, or takes the mark away.
  void SetCheapest(bool cheapest);

  // The offer in the boxes: worked out, or the box that holds it back;
  // and its name as typed.
  SheetOffer Offer() const;

  // The offer as typed: its name, every box's text and the choices.
  OfferTexts Texts() const;

  // Shows `texts` in the boxes and choices, as typed, and works them out.
  void SetTexts(const OfferTexts& texts);

  // Whether every box is empty.
  bool Blank() const;

  // The height each line of the offer needs now, top first: a box and
  // its caption, the line under a box that says what is wrong with it, a
  // figure. Every offer has the same lines.
  std::vector<int> LineHeights() const;

  // Keeps each line at least as high as `heights` (as LineHeights gives
  // them), so that the lines of all offers stand level whatever is shown
  // under a box of one of them.
  void KeepLinesLevel(std::span<const int> heights);

  QSize minimumSizeHint() const override;

 signals:
  // The figures changed (or went).
  void Changed();
  void RemoveClicked();

 private:
  // A box and the line under it that says what is wrong with it.
  struct Box {
    QLineEdit* edit;
    QLabel* mistake;
  };

  void resizeEvent(QResizeEvent* event) override;

  // A new line of the grid: its number; or filled with a caption at the
  // right and a field.
  int AddLine();
  void AddLine(QWidget* caption, QWidget* field);
  void AddBox(OfferField field);
  void AddPrice();
  QComboBox* AddChoice(const QString& caption, std::u16string_view help);
  Box& BoxOf(OfferField field);
  void WorkOut();
  void ShowFigures();
  void Rename();
  // The title in the room of the frame, cut short when it is longer; whole
  // in the tooltip then.
  void ShowTitle();
  // "caption، name": a part of the offer as a screen reader names it.
  QString PartName(std::u16string_view caption) const;
  // The grace interest's list, off with the reason for a quoted instalment,
  // which has no grace interest to pay.
  void ShowGraceChoice();

  Reports& reports_;
  std::size_t index_;
  bool cheapest_ = false;
  std::u16string shownName_;  // as OfferName gives it
  std::optional<WorkedOffer> worked_;
  OfferField heldBackBy_ = OfferField::Amount;  // while `worked_` is empty
  QGridLayout* grid_ = nullptr;
  int lines_ = 0;  // of the grid
  int lineGap_ = 0;  // the style's space between lines, in each line
  QLineEdit* name_ = nullptr;
  std::array<Box, kOfferFieldCount> boxes_{};  // by OfferField
  QComboBox* method_ = nullptr;
  QComboBox* priceKind_ = nullptr;
  QStackedWidget* price_ = nullptr;
  QComboBox* graceInterest_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* cheapestMark_ = nullptr;
  std::array<QLabel*, kOfferFigures> captions_{};
  std::array<QLabel*, kOfferFigures> figures_{};
};

}  // namespace vamcalc
