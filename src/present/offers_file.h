// A comparison kept in a file: the offers as typed, every box's text as it
// stood, in JSON with a format name and a version. docs/offers-file.md
// describes the file. A file is read whole or refused, with the reason.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "present/offer_input.h"

namespace vamcalc {

// The most offers a comparison holds side by side.
inline constexpr std::size_t kMaxOffers = 4;

// The longest text of a box or name kept, in UTF-16 code units: far more
// than any number, and small enough that four offers stay a small file.
inline constexpr std::size_t kMaxOfferTextLength = 1000;

// The most bytes a comparison file may hold; a caller reads at most one
// more, to tell that a file is larger.
inline constexpr qsizetype kMaxOffersFileBytes = 512 * 1024;

// The suffix of a comparison file, without the dot.
inline constexpr char kOffersFileSuffix[] = "vamcalc";

// Why a comparison was not read or written.
enum class OffersFileFault {
  TooLarge,       // more than kMaxOffersFileBytes
  NotJson,        // damaged or cut short: no JSON document
  NotOffers,      // JSON, but no comparison: its format, version or offers
  NewerVersion,   // written by a newer program, in a version not known
  OfferCount,     // no offers, or more than kMaxOffers
  BadEntry,       // an offer's entry missing, of the wrong type or unknown
  TextTooLong,    // a text over kMaxOfferTextLength
  BadCharacter,   // a text holding a control character or half a pair
};

struct OffersFileRefusal {
  OffersFileFault fault;
  std::size_t offer = 0;  // 1 for the first; 0 when no one offer is at fault
  std::string key;        // the entry of the offer at fault: "amount",
                          // "method"...; empty when none
};

using OffersReading = std::variant<OffersFileRefusal, std::vector<OfferTexts>>;
using OffersWriting = std::variant<OffersFileRefusal, QByteArray>;

// Reads a comparison from `bytes`: every offer, its texts exactly as they
// were written. A file of a later version, or any fault of
// OffersFileFault, is refused. Never throws but for memory.
OffersReading ReadOffersFile(const QByteArray& bytes);

// Writes `offers` as a comparison file, UTF-8 JSON, which ReadOffersFile
// reads back the same. Refused when ReadOffersFile would refuse them (too
// many or none, a text too long or with a control character). Never
// throws but for memory.
OffersWriting WriteOffersFile(const std::vector<OfferTexts>& offers);

// The Persian line saying why, naming the offer and its entry where one is
// at fault: «در پیشنهاد ۲، «سپرده» بیش از ۱٬۰۰۰ نویسه دارد». Throws
// std::invalid_argument for a fault outside OffersFileFault.
std::u16string OffersFileRefusalText(const OffersFileRefusal& refusal);

}  // namespace vamcalc
