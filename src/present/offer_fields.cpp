/*
 * Describes each input of an offer and, from its row and its numeric range, derives how its box is
 * read, how the box behaves while typing, and the sentence that refuses a bad value. The tables
 * here and in loan/offers are both indexed by OfferField, which a compile-time check guards for
 * the rows here. Refusals from the offers window and from the main window end in the same
 * FieldRule, so both word a rule alike.
 */
#include "present/offer_fields.h"

#include <stdexcept>

#include "present/figures.h"
#include "spelling/spelling.h"
#include "text/percent_text.h"
#include "text/typed_number.h"

namespace vamcalc {

// The header's earlier extern declaration gives this constexpr array external linkage, so other
// sources can link to it while the check below reads it at compile time. The two flags are
// positional: required first, then sum.
constexpr std::array<OfferFieldRow, kOfferFieldCount> kOfferFields = {{
    {OfferField::Amount, u"مبلغ وام", "amount", true, true,
     u"مبلغی که بانک وام می‌دهد، به ریال. کارمزد و سپرده از آن کم می‌شوند "
     u"و باقی در روز وام دریافت می‌شود."},
    {OfferField::Count, u"تعداد اقساط", "count", true, false,
     u"شمار قسط‌های ماهانه. قسط نخست یک ماه پس از روز وام است، یا اگر دورهٔ "
     u"تنفس باشد یک ماه پس از پایان آن."},
    {OfferField::Rate, u"درصد سود", "rate", true, false,
     u"درصد سود سالانه‌ای که بانک اعلام می‌کند؛ روش انتخاب‌شده قسط‌ها را با "
     u"آن می‌سازد. کارمزد، سپرده و تنفس در آن دیده نمی‌شوند؛ برای مقایسه، "
     u"نرخ مؤثر را ببینید."},
    {OfferField::QuotedInstalment, u"قسط اعلام‌شده", "quoted_instalment",
     true, true,
     u"قسط ماهانه‌ای که بانک یا فروشنده به جای درصد سود اعلام می‌کند، به "
     u"ریال؛ همهٔ قسط‌ها همین مبلغ‌اند و ماه‌های تنفس چیزی نمی‌پردازند."},
    {OfferField::FeePercent, u"کارمزد (درصد)", "fee_percent", false, false,
     u"کارمزدی به درصد از مبلغ وام، گردشده به ریال، که بانک در روز وام از "
     u"وام کم می‌کند؛ با کارمزد (مبلغ) جمع می‌شود."},
    {OfferField::FeeAmount, u"کارمزد (مبلغ)", "fee_amount", false, true,
     u"کارمزدی به ریال که بانک در روز وام از وام کم می‌کند؛ با کارمزد "
     u"(درصد) جمع می‌شود. دریافتی را کم و هزینهٔ وام را بیشتر می‌کند."},
    {OfferField::Grace, u"دورهٔ تنفس (ماه)", "grace_months", false, false,
     u"ماه‌هایی پیش از قسط نخست. سود هر یک از این ماه‌ها، مبلغ وام × درصد "
     u"سود ÷ ۱۲۰۰، به شیوهٔ «سود تنفس» پرداخت می‌شود. با قسط اعلام‌شده این "
     u"ماه‌ها چیزی نمی‌پردازند و تنها قسط نخست را عقب می‌اندازند."},
    {OfferField::Deposit, u"سپرده", "deposit", false, true,
     u"مبلغی از وام که بانک تا قسط آخر مسدود می‌کند: در روز وام از دریافتی "
     u"کم می‌شود و همراه قسط آخر پس داده می‌شود. سودش هر ماه پرداخت "
     u"می‌شود."},
    {OfferField::DepositRate, u"سود سپرده (درصد)", "deposit_rate", false,
     false,
     u"سود سالانهٔ سپرده: هر ماه، از ماه نخست تا ماه قسط آخر، سپرده × این "
     u"درصد ÷ ۱۲۰۰ پرداخت می‌شود و از هزینهٔ وام کم می‌شود."},
}};

namespace {

// FieldRow indexes by the enum's value without comparing fields, so a swapped row would show the
// wrong caption and help. A forgotten last row is caught too: it would be zero-filled, and its
// field would not match its index.
constexpr bool RowsInFieldOrder() {
  for (std::size_t i = 0; i < kOfferFieldCount; ++i) {
    if (kOfferFields[i].field != static_cast<OfferField>(i)) return false;
    // ReadBox has just two readers, one for whole numbers and one for ten-thousandths. A range
    // with 2 decimals would have "18.5" read as 185000 where its own unit calls for 1850.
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
  // Turns a bound from its stored unit into whole units: with 4 decimals the scale is 10000, so
  // 1000000 is written "۱۰۰". The division drops any fraction, so the text is exact for bounds
  // that are whole numbers of percent.
  std::int64_t scale = 1;
  for (int i = 0; i < range.decimals; ++i) scale *= 10;
  return FigureText(value / scale, Figures::Persian);
}

}  // namespace

const OfferFieldRow& FieldRow(OfferField field) {
  // at() gives the out_of_range the header promises; a negative enum value turns into a huge index
  // and is caught as well.
  return kOfferFields.at(At(field));
}

std::optional<std::int64_t> ReadBox(OfferField field, std::u16string_view text) {
  const std::u16string ascii = TypedAscii(text);
  // The range, not the row, picks the reader. Grouping is taken out for whole numbers alone; a
  // percent goes to its reader as typed, so "18.5" gives 185000.
  if (kOfferFieldRanges.at(At(field)).decimals == 0) {
    return ReadWholeNumber(WithoutGrouping(ascii, u'.'), kReadLimit);
  }
  return ReadPercentE4(ascii, u".\u066B");
}

BoxRules OfferBoxRules(OfferField field) {
  BoxRules rules;
  // A pasted «٫» becomes "."; the box writes it back in the digits typed,
  // and ReadBox reads both.
  rules.decimalSeparator = u'.';
  rules.keepsScript = true;
  rules.percentSign = kOfferFieldRanges.at(At(field)).decimals != 0;
  // Grouping follows the row's `sum` flag rather than the decimals, because counts and months are
  // whole numbers too but are not shown in thousands.
  rules.grouped = FieldRow(field).sum;
  return rules;
}

std::u16string_view GraceInterestName(GraceInterest way) {
  switch (way) {
    case GraceInterest::Monthly:
      return u"هر ماه";
    case GraceInterest::Spread:
      return u"پخش در اقساط";
  }
  // The switch has no default, so an enumerator added without a case ends up here at run time.
  throw std::invalid_argument("GraceInterestName: no such way");
}

std::u16string FieldRule(OfferField field) {
  const OfferFieldRange& range = kOfferFieldRanges.at(At(field));
  std::u16string text(FieldRow(field).caption);
  // The wording depends on the decimals: a range without them asks for a whole number, any other
  // just for a number, and the closing words below then state how many decimals are allowed.
  text += range.decimals == 0 ? u" باید عددی صحیح از " : u" باید عددی از ";
  text += Bound(range.low, range);
  text += u" تا ";
  // Where the limit is the loan's amount there is no fixed number to print, so the amount's
  // caption takes its place.
  text += range.upToAmount ? std::u16string(FieldRow(OfferField::Amount).caption)
                           : Bound(range.high, range);
  if (range.decimals != 0) {
    // to_string yields ASCII characters, so widening them one by one gives valid UTF-16 for
    // SpellNumber; 4 comes out as the word «چهار».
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
      // This fault arises from the fee and the deposit together, so the line names both and leaves
      // rejection.field unused.
      return u"کارمزد و سپرده همهٔ مبلغ وام را می‌گیرند و چیزی دریافت نمی‌شود";
  }
  throw std::invalid_argument("RejectionText: no such fault");
}

std::u16string TermsRejectionText(LoanField field) {
  // Mapped case by case rather than by a cast, so the two enums may be ordered or extended
  // independently. LoanDetails::Read returns this text as its refusal.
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
