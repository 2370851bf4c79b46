#include "present/offer_input.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/pasted_text.h"
#include "text/percent_text.h"

namespace vamcalc {

namespace {

// Far above every range, so that a value read is never near overflowing
// and an out-of-range one stays out of range (WorkOutOffer says so).
constexpr std::int64_t kReadLimit = 10'000'000'000'000'000;
// Counts of months are int; a larger one stays as far out of range.
constexpr std::int64_t kCountLimit = 1'000'000;

bool IsSpace(char16_t c) { return c == u' '; }

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Digits of any script and nothing else, at least one; the value capped
// at `limit` + 1 so that no text overflows.
std::optional<std::int64_t> ReadDigits(std::u16string_view digits,
                                       std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    const char16_t ascii = AsciiDigit(c);
    if (ascii < u'0' || ascii > u'9') return std::nullopt;
    value = value * 10 + (ascii - u'0');
    if (value > limit) value = limit + 1;
  }
  return value;
}

std::optional<std::int64_t> ReadWhole(std::u16string_view text,
                                      std::int64_t limit = kReadLimit) {
  return ReadDigits(Trimmed(text), limit);
}

// A percent times 10^4 in any digits, «.» or «٫» before its decimals.
std::optional<std::int64_t> ReadPercent(std::u16string_view text) {
  std::u16string ascii(Trimmed(text));
  for (char16_t& c : ascii) c = AsciiDigit(c);
  return ReadPercentE4(ascii, u".\u066B");
}

bool Blank(std::u16string_view text) { return Trimmed(text).empty(); }

}  // namespace

OfferReading ReadOffer(const OfferTexts& texts) {
  if (Blank(texts.amount) || Blank(texts.count) ||
      Blank(texts.quoted ? texts.quotedInstalment : texts.rate)) {
    return OfferIncomplete{};
  }
  const auto reject = [](OfferField field) {
    return OfferRejection{field, std::u16string(OfferFieldRule(field))};
  };
  // An empty optional box is 0.
  const auto optional = [](std::u16string_view text, auto read) {
    return Blank(text) ? std::optional<std::int64_t>(0) : read(text);
  };
  const auto whole = [](std::u16string_view text) { return ReadWhole(text); };
  const auto months = [](std::u16string_view text) {
    return ReadWhole(text, kCountLimit);
  };

  OfferTerms terms{};
  const std::optional<std::int64_t> amount = ReadWhole(texts.amount);
  if (!amount) return reject(OfferField::Amount);
  terms.amount = *amount;
  const std::optional<std::int64_t> count = months(texts.count);
  if (!count) return reject(OfferField::Count);
  terms.count = static_cast<int>(*count);
  terms.method = texts.method;
  if (texts.quoted) {
    const std::optional<std::int64_t> quoted = ReadWhole(texts.quotedInstalment);
    if (!quoted) return reject(OfferField::QuotedInstalment);
    terms.price = QuotedInstalment{*quoted};
  } else {
    const std::optional<std::int64_t> rate = ReadPercent(texts.rate);
    if (!rate) return reject(OfferField::Rate);
    terms.price = YearlyRate{*rate};
  }
  const std::optional<std::int64_t> feePercent =
      optional(texts.feePercent, ReadPercent);
  if (!feePercent) return reject(OfferField::FeePercent);
  terms.feePercentE4 = *feePercent;
  const std::optional<std::int64_t> feeAmount = optional(texts.feeAmount, whole);
  if (!feeAmount) return reject(OfferField::FeeAmount);
  terms.feeAmount = *feeAmount;
  const std::optional<std::int64_t> grace = optional(texts.grace, months);
  if (!grace) return reject(OfferField::Grace);
  terms.graceMonths = static_cast<int>(*grace);
  terms.graceInterest = texts.graceInterest;
  const std::optional<std::int64_t> deposit = optional(texts.deposit, whole);
  if (!deposit) return reject(OfferField::Deposit);
  terms.deposit = *deposit;
  const std::optional<std::int64_t> depositRate =
      optional(texts.depositRate, ReadPercent);
  if (!depositRate) return reject(OfferField::DepositRate);
  terms.depositRateE4 = *depositRate;
  return terms;
}

}  // namespace vamcalc
