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
#include "present/figure_table.h"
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

// What each OfferFigure is and how it is counted, in its order, for its
// tooltip and its description to a screen reader.
const std::array<std::u16string_view, kOfferFigures>& OfferFigureHelp();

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

// The name offer `index` (from 0) goes by wherever it is named: `typed`,
// its name as typed, made one line by CleanName; «پیشنهاد ۱» for `index` 0
// in `figures` when that leaves nothing. Never throws but for memory.
std::u16string OfferName(std::u16string_view typed, std::size_t index,
                         Figures figures);

// "caption، name": the name of a box or figure of the offer named `name`.
std::u16string OfferPartName(std::u16string_view caption,
                             std::u16string_view name);

// The offer named `name` as its title says it: marked when it is among the
// cheapest, in words.
std::u16string OfferTitle(std::u16string_view name, bool cheapest);

// An offer worked out, with the terms it was worked out from.
struct WorkedOffer {
  OfferTerms terms;
  OfferResult result;
};

// An offer as the window holds it: worked out, or held back by one box,
// left empty while it must be filled or refused; and its name as typed.
struct SheetOffer {
  const WorkedOffer* worked = nullptr;  // null while it has no figures
  OfferField heldBackBy = OfferField::Amount;  // when `worked` is null
  std::u16string name;  // as typed; OfferName gives the name it goes by
};

// What stands for the rate of an offer held back by a box of `field`:
// «کامل نیست: سپرده». Never throws but for memory.
std::u16string HeldBackText(OfferField field);

// What stands for the effective rate of an offer that has none.
inline constexpr std::u16string_view kNoEffectiveRate = u"بدون نرخ مؤثر";

// The cheapest offers and the Persian lines that say so.
struct OfferVerdict {
  std::vector<std::size_t> cheapest;  // indices into the offers, in order
  // Empty for fewer than two offers. Else every offer with figures by name
  // and effective rate, the cheapest first; each other's cost against the
  // cheapest's, and why where it costs fewer rials at a higher rate; then
  // each offer held back, named with the caption of its box.
  std::u16string text;
};

// Judges `offers` by CompareOffers, each named by OfferName; an offer held
// back takes no part in the comparison but keeps its name and number. Never
// throws but for memory.
OfferVerdict JudgeOffers(std::span<const SheetOffer> offers, Figures figures);

// A term of an offer as its box or list names it, and its value.
struct TermText {
  std::u16string_view caption;
  std::u16string text;  // empty for the price the bank did not give
};

// Every term of `terms` in the window's order, kOfferFields with the method
// after the count and the way of the grace interest after the grace; whole
// numbers in `figures`, percents as typed with their PercentSign. Never
// throws but for memory.
std::vector<TermText> OfferTermTexts(const OfferTerms& terms, Figures figures);

// What stands above the flows of `offer`, offer `index`, which must be
// worked out, in their copy and CSV: its name, a line for each term given
// (caption, then value in plain figures), and an empty line. Never throws
// but for memory.
TableHead FlowsHead(const SheetOffer& offer, std::size_t index);

// The file name offered for the flows of `offer`, offer `index`, with
// `suffix` ("csv"): «جریان-پول-» and its name in plain figures, cut to 40
// UTF-16 units (never inside a letter), a "-" for each space and each
// character a file name cannot hold on Linux or Windows. Never throws but
// for memory.
std::u16string FlowsFileName(const SheetOffer& offer, std::size_t index,
                             std::u16string_view suffix);

// Tab text in plain figures for the clipboard: every offer with figures a
// column under its name, the corner naming the unit; a line per term, then
// per figure, each with its caption, rates with "%"; then the verdict.
// Never throws but for memory.
std::u16string ComparisonTabText(std::span<const SheetOffer> offers);

}  // namespace vamcalc
