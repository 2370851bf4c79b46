// An offer as typed into the offers window: each box's text read into the
// numbers of OfferTerms, in any of the digits a Persian keyboard gives.
#pragma once

#include <string>
#include <variant>

#include "loan/methods.h"
#include "loan/offers.h"

namespace vamcalc {

// The boxes of one offer as the user left them.
struct OfferTexts {
  std::u16string amount;
  std::u16string count;
  LoanMethod method = LoanMethod::Annuity;
  bool quoted = false;  // the instalment is quoted rather than the rate
  std::u16string rate;
  std::u16string quotedInstalment;
  std::u16string feePercent;
  std::u16string feeAmount;
  std::u16string grace;
  GraceInterest graceInterest = GraceInterest::Monthly;
  std::u16string deposit;
  std::u16string depositRate;
};

// The amount, the count or the price (rate or quoted instalment) is still
// empty: nothing to work out and nothing wrong yet.
struct OfferIncomplete {};

using OfferReading = std::variant<OfferIncomplete, OfferRejection, OfferTerms>;

// Reads `texts`. Each box takes Persian, Arabic-Indic or ASCII digits with
// spaces around them; the percent boxes also one «.» or «٫» and at most four
// decimals. The optional boxes are 0 when empty. The first box, in the order
// of OfferField, that holds no such number is rejected with
// OfferFieldRule's line; ranges are left to WorkOutOffer.
// Never throws but for memory.
OfferReading ReadOffer(const OfferTexts& texts);

}  // namespace vamcalc
