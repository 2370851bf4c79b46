/*
 * Holds a snapshot of the offers and turns it into table cells. The constructor copies what each
 * line needs, and RowCell later picks the name, a figure or the reason a figure is absent.
 * Headings and cells both take their order from kShown, so a column and its caption cannot drift
 * apart.
 */
#include "present/offer_results_table.h"

#include <algorithm>

namespace vamcalc {

namespace {

// The figures shown after the name, in their columns' order: the rate to
// compare first.
constexpr std::array<OfferFigure, 4> kShown = {
    OfferFigure::Effective, OfferFigure::Cost, OfferFigure::FirstInstalment,
    OfferFigure::Received};

std::u16string_view CaptionOf(OfferFigure figure) {
  return OfferFigureCaptions()[static_cast<std::size_t>(figure)];
}

}  // namespace

OfferResultsTable::OfferResultsTable(std::span<const SheetOffer> offers,
                                     std::span<const std::size_t> cheapest) {
  lines_.reserve(offers.size());
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const SheetOffer& offer = offers[i];
    // The result is copied, so the table does not depend on what `worked` points to after
    // construction.
    lines_.push_back(Line{
        offer.name,
        std::find(cheapest.begin(), cheapest.end(), i) != cheapest.end(),
        offer.worked == nullptr ? std::nullopt
                                : std::optional(offer.worked->result),
        offer.heldBackBy});
  }
}

std::span<const std::u16string_view> OfferResultsTable::Headings() const {
  // Static, because the span returned refers to this array after the call has ended.
  static const std::array<std::u16string_view, kShown.size() + 1> kHeadings =
      {u"پیشنهاد", CaptionOf(kShown[0]), CaptionOf(kShown[1]),
       CaptionOf(kShown[2]), CaptionOf(kShown[3])};
  return kHeadings;
}

std::u16string OfferResultsTable::RowCell(std::size_t row, int column,
                                          Figures figures) const {
  const Line& line = lines_[row];
  if (column == 0) {
    return OfferTitle(OfferName(line.typedName, row, figures), line.cheapest);
  }
  // Column 0 is the name, so column 1 takes kShown[0] and column 4 takes kShown[3].
  const OfferFigure figure = kShown.at(static_cast<std::size_t>(column - 1));
  if (!line.result) {
    return figure == OfferFigure::Effective ? HeldBackText(line.heldBackBy)
                                            : std::u16string();
  }
  if (figure == OfferFigure::Effective &&
      line.result->rates != RateOutcome::Shown) {
    // The whole reason stands under the offer's boxes.
    return std::u16string(line.result->rates == RateOutcome::CostsNothing
                              ? u"هزینه‌ای ندارد"
                              : kNoEffectiveRate);
  }
  // Indexing the temporary array gives an lvalue, so without the move the string would be copied.
  return std::move(
      OfferFigureTexts(*line.result, figures)[static_cast<std::size_t>(figure)]);
}

}  // namespace vamcalc
