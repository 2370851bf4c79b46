// The inputs of an offer as the offers window shows them, one row per
// OfferField, like kMethods for the methods: the caption of its box and the
// key it is saved under; and every Persian line that refuses an input. An
// input's range and what it does are in loan/offers; how its box is read
// follows from the range (decimals read as a percent, else whole).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loan/loan.h"
#include "loan/offers.h"

namespace vamcalc {

struct OfferFieldRow {
  OfferField field;
  // Beside the box; with the offer's name (OfferPartName), the box's
  // accessible name; first words of the line of its rule.
  std::u16string_view caption;
  std::string_view key;  // ASCII, for a saved comparison; never changes
  // Blank, the offer is not worked out yet; otherwise a blank box is 0.
  bool required;
};

// The inputs in the order of OfferField, which is the window's order.
extern const std::array<OfferFieldRow, kOfferFieldCount> kOfferFields;

// The captions of an offer's lists: its method, after the count, and how
// its grace interest is paid, after the grace.
inline constexpr std::u16string_view kMethodCaption = u"روش";
// The caption of the list that picks the rate's box or the quoted
// instalment's.
inline constexpr std::u16string_view kPriceCaption = u"درصد سود یا قسط اعلام‌شده";
inline constexpr std::u16string_view kGraceInterestCaption = u"سود تنفس";

// Why the grace interest's list is off for a quoted instalment.
inline constexpr std::u16string_view kQuotedGraceNote =
    u"با قسط اعلام‌شده در ماه‌های تنفس چیزی پرداخت نمی‌شود و آن ماه‌ها تنها "
    u"قسط نخست را عقب می‌اندازند؛ پس شیوهٔ پرداخت سود تنفس اثری ندارد";

// How the list names `way`. Throws std::invalid_argument for a value
// outside GraceInterest.
std::u16string_view GraceInterestName(GraceInterest way);

// The row of `field`. Throws std::out_of_range for a value outside
// OfferField.
const OfferFieldRow& FieldRow(OfferField field);

// Reads the text of `field`'s box as its range holds it: digits of any
// script with spaces around them, and for a range with decimals «.» or «٫»
// and up to four of them. Nothing for any other text; a value far out of
// range stays out of it. Never throws but for memory.
std::optional<std::int64_t> ReadBox(OfferField field, std::u16string_view text);

// The line naming `field` and the values it takes: "caption باید عددی صحیح
// از ۱ تا ۱٬۲۰۰ باشد". Never throws but for memory.
std::u16string FieldRule(OfferField field);

// The line under the box `rejection` names. Throws std::invalid_argument
// for a fault outside OfferFault.
std::u16string RejectionText(const OfferRejection& rejection);

// The line for the main window's `field` that the methods cannot serve:
// the rule of the offer's input of the same name. Never throws but for
// memory.
std::u16string TermsRejectionText(LoanField field);

}  // namespace vamcalc
