#include "present/offer_fields.h"

#include <stdexcept>

#include "present/figures.h"
#include "spelling/spelling.h"
#include "text/percent_text.h"
#include "text/typed_number.h"

namespace vamcalc {

constexpr std::array<OfferFieldRow, kOfferFieldCount> kOfferFields = {{
    {OfferField::Amount, u"مبلغ وام", "amount", true},
    {OfferField::Count, u"تعداد اقساط", "count", true},
    {OfferField::Rate, u"درصد سود", "rate", true},
    {OfferField::QuotedInstalment, u"قسط اعلام‌شده", "quoted_instalment",
     true},
    {OfferField::FeePercent, u"کارمزد (درصد)", "fee_percent", false},
    {OfferField::FeeAmount, u"کارمزد (مبلغ)", "fee_amount", false},
    {OfferField::Grace, u"دورهٔ تنفس (ماه)", "grace_months", false},
    {OfferField::Deposit, u"سپرده", "deposit", false},
    {OfferField::DepositRate, u"سود سپرده (درصد)", "deposit_rate", false},
}};

namespace {

constexpr bool RowsInFieldOrder() {
  for (std::size_t i = 0; i < kOfferFieldCount; ++i) {
    if (kOfferFields[i].field != static_cast<OfferField>(i)) return false;
    const int decimals = kOfferFieldRanges[i].decimals;
    // A box is read whole or as a percent.
    if (decimals != 0 && decimals != kPercentDecimals) return false;
  }
  return true;
}
static_assert(RowsInFieldOrder(), "one row per OfferField, in its order");

// Far above every range, so that a value read is never near overflowing
// and an out-of-range one stays out of range (WorkOutOffer says so).
constexpr std::int64_t kReadLimit = 10'000'000'000'000'000;

std::size_t At(OfferField field) { return static_cast<std::size_t>(field); }


std::u16string Bound(std::int64_t value, const OfferFieldRange& range) {
  std::int64_t scale = 1;
  for (int i = 0; i < range.decimals; ++i) scale *= 10;
  return FigureText(value / scale, Figures::Persian);
}

}  // namespace

const OfferFieldRow& FieldRow(OfferField field) {
  return kOfferFields.at(At(field));
}

std::optional<std::int64_t> ReadBox(OfferField field, std::u16string_view text) {
  const std::u16string ascii = TypedAscii(text);
  if (kOfferFieldRanges.at(At(field)).decimals == 0) {
    return ReadWholeNumber(ascii, kReadLimit);
  }
  return ReadPercentE4(ascii, u".\u066B");
}

std::u16string_view GraceInterestName(GraceInterest way) {
  switch (way) {
    case GraceInterest::Monthly:
      return u"هر ماه";
    case GraceInterest::Spread:
      return u"پخش در اقساط";
  }
  throw std::invalid_argument("GraceInterestName: no such way");
}

std::u16string FieldRule(OfferField field) {
  const OfferFieldRange& range = kOfferFieldRanges.at(At(field));
  std::u16string text(FieldRow(field).caption);
  text += range.decimals == 0 ? u" باید عددی صحیح از " : u" باید عددی از ";
  text += Bound(range.low, range);
  text += u" تا ";
  text += range.upToAmount ? std::u16string(FieldRow(OfferField::Amount).caption)
                           : Bound(range.high, range);
  if (range.decimals != 0) {
    const std::string digits = std::to_string(range.decimals);
    text += u" با حداکثر " +
            SpellNumber(std::u16string(digits.begin(), digits.end())) +
            u" رقم اعشار";
  }
  return text + u" باشد";
}

std::u16string RejectionText(const OfferRejection& rejection) {
  switch (rejection.fault) {
    case OfferFault::OutOfRule:
      return FieldRule(rejection.field);
    case OfferFault::NothingReceived:
      return u"کارمزد و سپرده همهٔ مبلغ وام را می‌گیرند و چیزی دریافت نمی‌شود";
  }
  throw std::invalid_argument("RejectionText: no such fault");
}

std::u16string TermsRejectionText(LoanField field) {
  switch (field) {
    case LoanField::Amount:
      return FieldRule(OfferField::Amount);
    case LoanField::Count:
      return FieldRule(OfferField::Count);
    case LoanField::Rate:
      return FieldRule(OfferField::Rate);
  }
  throw std::invalid_argument("TermsRejectionText: no such field");
}

}  // namespace vamcalc
