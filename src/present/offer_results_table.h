// The offers' answer at a glance, as a figure table: a line per offer with
// its name, its effective yearly rate, its cost, its first instalment and
// what is received at its start, the cheapest marked in words.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loan/offers.h"
#include "present/figure_table.h"
#include "present/offer_sheet.h"

namespace vamcalc {

class OfferResultsTable : public FigureTable {
 public:
  // A table of no lines.
  OfferResultsTable() = default;

  // A line for each of `offers` in order, named by OfferName; those at the
  // indices `cheapest` marked by OfferTitle. An offer held back shows the
  // box holding it back in place of its rate. Never throws but for memory.
  OfferResultsTable(std::span<const SheetOffer> offers,
                    std::span<const std::size_t> cheapest);

  std::span<const std::u16string_view> Headings() const override;

 private:
  struct Line {
    std::u16string typedName;
    bool cheapest;
    std::optional<OfferResult> result;  // none while held back
    OfferField heldBackBy;
  };

  std::size_t RowCount() const override { return lines_.size(); }
  std::u16string RowCell(std::size_t row, int column,
                         Figures figures) const override;
  // Offers do not add up.
  bool HasTotals() const override { return false; }

  std::vector<Line> lines_;
};

}  // namespace vamcalc
