// Hammers the reader of comparison files with any bytes: a file is read or
// refused with a reason, never half read; what it reads, written again,
// reads back the same and writes the same bytes.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_input.h"
#include "present/offers_file.h"

namespace vamcalc::fuzz {
namespace {

void CheckFile(const QByteArray& bytes) {
  const auto fail = [&bytes](std::string_view what) {
    Fail(what, QString::fromUtf8(bytes).toStdU16String());
  };
  const OffersReading reading = ReadOffersFile(bytes);
  if (const auto* refusal = std::get_if<OffersFileRefusal>(&reading)) {
    if (refusal->offer > kMaxOffers) fail("a refusal names no offer of a file");
    if (OffersFileRefusalText(*refusal).empty()) fail("a refusal says nothing");
    return;
  }
  const auto& offers = std::get<std::vector<OfferTexts>>(reading);
  if (offers.empty() || offers.size() > kMaxOffers) {
    fail("a file was read with a count of offers it may not hold");
  }
  const OffersWriting writing = WriteOffersFile(offers);
  const auto* written = std::get_if<QByteArray>(&writing);
  if (written == nullptr) fail("offers read could not be written");
  const OffersReading again = ReadOffersFile(*written);
  const auto* back = std::get_if<std::vector<OfferTexts>>(&again);
  if (back == nullptr) fail("offers written were refused");
  if (*back != offers) fail("offers written came back changed");
  if (std::get<QByteArray>(WriteOffersFile(*back)) != *written) {
    fail("offers read back were written otherwise");
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::CheckFile(QByteArray(reinterpret_cast<const char*>(data),
                                      static_cast<qsizetype>(size)));
  return 0;
}
