// One offer of the offers window: its boxes, each with a line under it for
// a mistake, and its figures, worked out again at every change.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "app/shared/reports.h"
#include "loan/methods.h"
#include "loan/offers.h"
#include "present/offer_sheet.h"

class QComboBox;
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

  // The offer in the boxes: worked out, or the box that holds it back.
  SheetOffer Offer() const;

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

  void AddBox(OfferField field);
  void AddPrice();
  QComboBox* AddChoice(const QString& caption, std::u16string_view help);
  Box& BoxOf(OfferField field);
  void WorkOut();
  void ShowFigures();
  void Rename();
  // The grace interest's list, off with the reason for a quoted instalment,
  // which has no grace interest to pay.
  void ShowGraceChoice();

  Reports& reports_;
  std::size_t index_;
  bool cheapest_ = false;
  std::optional<WorkedOffer> worked_;
  OfferField heldBackBy_ = OfferField::Amount;  // while `worked_` is empty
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
