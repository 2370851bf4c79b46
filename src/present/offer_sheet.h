// What the offers window shows of each offer and of them together: the
// captioned figures, the names a screen reader reads, the verdict and the
// comparison as text, in the digits asked for.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loan/offers.h"
#include "present/figures.h"

namespace vamcalc {

// The figures of an offer, in the order they are shown, top first.
enum class OfferFigure {
  Received,
  FirstInstalment,
  LastInstalment,
  Paid,
  Cost,
  Effective,
  Nominal,
  Solved,
};
inline constexpr std::size_t kOfferFigures = 8;

// The caption of each OfferFigure, in its order.
const std::array<std::u16string_view, kOfferFigures>& OfferFigureCaptions();

// The Persian line shown instead of the rates; empty for Shown.
std::u16string_view RateNote(RateOutcome outcome);

// The Persian line shown instead of the solved rate; empty but for
// NoRateGivesIt.
std::u16string_view SolvedNote(SolvedOutcome outcome);

// The text of each figure of `result`. A rate not shown is its RateNote in
// place of the effective rate, and the nominal is empty; the solved rate is
// empty unless the instalment was quoted, its SolvedNote when none gives it.
// Never throws but for memory.
std::array<std::u16string, kOfferFigures> OfferFigureTexts(
    const OfferResult& result, Figures figures);

// "پیشنهاد ۱" for `index` 0.
std::u16string OfferName(std::size_t index, Figures figures);

// "caption، پیشنهاد ۱": the name of a box or figure of offer `index`.
std::u16string OfferPartName(std::u16string_view caption, std::size_t index,
                             Figures figures);

// The cheapest offers and one Persian line or more saying so.
struct OfferVerdict {
  std::vector<std::size_t> cheapest;  // indices into the offers, in order
  std::u16string text;  // empty unless two offers or more have figures
};

// Judges `offers` by CompareOffers; a null offer has no figures and takes no
// part, but keeps its number. Never throws but for memory.
OfferVerdict JudgeOffers(std::span<const OfferResult* const> offers,
                         Figures figures);

// The figures of every offer with figures, a column each, a line per
// caption, then the verdict: tab text in plain figures for the clipboard.
// Never throws but for memory.
std::u16string ComparisonTabText(std::span<const OfferResult* const> offers);

}  // namespace vamcalc
