// An offer as typed into the offers window: each box's text read into the
// numbers of OfferTerms, in any of the digits a Persian keyboard gives.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "loan/methods.h"
#include "loan/offers.h"

namespace vamcalc {

// The boxes of one offer as the user left them.
struct OfferTexts {
  std::u16string name;  // as typed; blank, the offer goes by its number
  std::array<std::u16string, kOfferFieldCount> boxes;  // by OfferField
  LoanMethod method = LoanMethod::Annuity;
  bool quoted = false;  // the instalment is quoted rather than the rate
  GraceInterest graceInterest = GraceInterest::Monthly;

  std::u16string& operator[](OfferField field) {
    return boxes[static_cast<std::size_t>(field)];
  }
  const std::u16string& operator[](OfferField field) const {
    return boxes[static_cast<std::size_t>(field)];
  }

  friend bool operator==(const OfferTexts&, const OfferTexts&) = default;
};

// A box of kOfferFields that must be filled is still empty: nothing to work
// out and nothing wrong yet.
struct OfferIncomplete {
  OfferField field;  // the first such box, in the order of OfferField
};

using OfferReading = std::variant<OfferIncomplete, OfferRejection, OfferTerms>;

// Reads `texts`, each box by ReadBox; the price box not picked is not read,
// and any other box left blank is 0. The first box, in the order of
// OfferField, that holds no such number is rejected as OutOfRule; ranges
// are left to WorkOutOffer. Never throws but for memory.
OfferReading ReadOffer(const OfferTexts& texts);

}  // namespace vamcalc
