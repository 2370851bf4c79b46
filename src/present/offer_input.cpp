/*
 * Reads the boxes of one offer into OfferTerms in two passes: the first looks for required boxes
 * left blank, the second converts the texts and stops at the first it cannot read.
 */
#include "present/offer_input.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "present/offer_fields.h"

namespace vamcalc {

namespace {

bool Blank(std::u16string_view text) {
  // An empty text counts as blank too, since the search finds nothing in it.
  return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

}  // namespace

OfferReading ReadOffer(const OfferTexts& texts) {
  // The price the bank did not give keeps its box's text for a change of
  // mind, unread.
  const OfferField unpicked =
      texts.quoted ? OfferField::Rate : OfferField::QuotedInstalment;
  // This pass runs first so that a missing box outranks an unreadable one, even one that stands
  // before it.
  for (const OfferFieldRow& row : kOfferFields) {
    if (row.field != unpicked && row.required && Blank(texts[row.field])) {
      return OfferIncomplete{row.field};
    }
  }
  OfferTerms terms{};
  terms.method = texts.method;
  terms.graceInterest = texts.graceInterest;
  for (const OfferFieldRow& row : kOfferFields) {
    if (row.field == unpicked) continue;
    const std::u16string& text = texts[row.field];
    const std::optional<std::int64_t> value =
        Blank(text) ? std::optional<std::int64_t>(0) : ReadBox(row.field, text);
    if (!value) return OfferRejection{row.field, OfferFault::OutOfRule};
    SetOfferField(terms, row.field, *value);
  }
  return terms;
}

}  // namespace vamcalc
