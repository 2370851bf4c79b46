/*
 * Checks how the texts typed into an offer's boxes turn into numbers, or into a verdict on why
 * they do not. ReadOffer answers with a variant holding OfferTerms, OfferIncomplete or
 * OfferRejection, and each of the three parameterized suites covers one of these outcomes. Nearly
 * all cases start from the same filled texts and change a box or two, so a failure points at what
 * was changed. The last test hands the terms on to WorkOutOffer, because a number can be read well
 * and still be out of range there.
 */
#include "present/offer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "present/offer_fields.h"

namespace vamcalc {
namespace {

// Fills only three boxes. The fees and the deposit stay blank, and the Latin case expects them to
// read as 0, so a blank there does not make an offer incomplete.
OfferTexts Filled() {
  OfferTexts texts;
  texts[OfferField::Amount] = u"1000000000";
  texts[OfferField::Count] = u"60";
  texts[OfferField::Rate] = u"23";
  return texts;
}

// Each call changes a fresh copy from Filled(), so no case sees another's edits. It is a template
// so that a lambda can be passed directly.
template <class Change>
OfferTexts With(Change change) {
  OfferTexts texts = Filled();
  change(texts);
  return texts;
}

struct ReadCase {
  const char* name;
  OfferTexts texts;
  std::int64_t amount;
  int count;
  // Percent times 10,000, so that four decimals fit a whole number: 23 becomes 230'000 and 18.0525
  // becomes 180'525.
  std::int64_t rateE4;
  std::int64_t feePercentE4;
  std::int64_t deposit;
};

class ReadOfferTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadOfferTest, ReadsTheNumbers) {
  const ReadCase& c = GetParam();
  const OfferReading reading = ReadOffer(c.texts);
  const auto* terms = std::get_if<OfferTerms>(&reading);
  // Stops the test here, as the lines below go through the pointer.
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->amount, c.amount);
  EXPECT_EQ(terms->count, c.count);
  // std::get throws if the price holds a quoted instalment, so this line checks the kind of price
  // as well as its value.
  EXPECT_EQ(std::get<YearlyRate>(terms->price).e4, c.rateE4);
  EXPECT_EQ(terms->feePercentE4, c.feePercentE4);
  EXPECT_EQ(terms->deposit, c.deposit);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadOfferTest,
    testing::Values(
        ReadCase{"Latin", Filled(), 1'000'000'000, 60, 230'000, 0, 0},
        ReadCase{"PersianDigits", With([](OfferTexts& t) {
                   t[OfferField::Amount] = u"۱۰۰۰۰۰۰۰۰۰";
                   t[OfferField::Count] = u"۶۰";
                   // The mark is U+066B, the Arabic decimal separator: 18.5 percent reads as
                   // 185'000.
                   t[OfferField::Rate] = u"۱۸٫۵";
                 }),
                 1'000'000'000, 60, 185'000, 0, 0},
        ReadCase{"ArabicIndicDigits", With([](OfferTexts& t) {
                   // These digits look much like the Persian ones but are other characters, U+0660
                   // on instead of U+06F0 on, so each range needs its own case.
                   t[OfferField::Count] = u"٤٨";
                   t[OfferField::Deposit] = u"٢٠٠";
                 }),
                 1'000'000'000, 48, 230'000, 0, 200},
        ReadCase{"SpacesAround", With([](OfferTexts& t) {
                   t[OfferField::Count] = u" 60 ";
                   t[OfferField::FeePercent] = u" 2 ";
                 }),
                 1'000'000'000, 60, 230'000, 20'000, 0},
        ReadCase{"FourDecimals", With([](OfferTexts& t) {
                   t[OfferField::Rate] = u"18.0525";
                   // Decimals left out count as zeros: 0.5 is 0.5000 and so 5'000.
                   t[OfferField::FeePercent] = u"0.5";
                 }),
                 1'000'000'000, 60, 180'525, 5'000, 0},
        ReadCase{"PointAlone", With([](OfferTexts& t) { t[OfferField::Rate] = u".5"; }),
                 1'000'000'000, 60, 5'000, 0, 0},
        // As the boxes of sums show them while they are typed.
        ReadCase{"PersianGroups", With([](OfferTexts& t) {
                   // Grouped with U+066C, the Arabic thousands separator, which differs from the
                   // decimal mark U+066B by one code point only.
                   t[OfferField::Amount] = u"۱٬۰۰۰٬۰۰۰٬۰۰۰";
                   t[OfferField::Deposit] = u"۲۰۰٬۰۰۰٬۰۰۰";
                 }),
                 1'000'000'000, 60, 230'000, 0, 200'000'000},
        ReadCase{"LatinGroups", With([](OfferTexts& t) {
                   t[OfferField::Amount] = u"1,000,000,000";
                   t[OfferField::Deposit] = u" 200,000 ";
                 }),
                 1'000'000'000, 60, 230'000, 0, 200'000}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterized tests register as Texts/ReadOfferTest, so this plain test can use the same
// suite name without mixing two fixtures in one suite.
TEST(ReadOfferTest, QuotedInstalmentReplacesTheRate) {
  const OfferReading reading = ReadOffer(With([](OfferTexts& t) {
    t.quoted = true;
    // A text that could not pass as a rate: the offer is read only if this box is left alone once
    // quoted is set.
    t[OfferField::Rate] = u"not read";
    t[OfferField::QuotedInstalment] = u"۴۰۰۰۰۰۰۰";
  }));
  ASSERT_TRUE(std::holds_alternative<OfferTerms>(reading));
  EXPECT_EQ(std::get<QuotedInstalment>(std::get<OfferTerms>(reading).price)
                .amount,
            40'000'000);
}

struct IncompleteCase {
  const char* name;
  OfferTexts texts;
  OfferField empty;  // the first box to fill, which the verdict names
};

class IncompleteOfferTest : public testing::TestWithParam<IncompleteCase> {};

// A box the user has not reached yet is no mistake to point at.
TEST_P(IncompleteOfferTest, IsNeitherReadNorRejected) {
  const OfferReading reading = ReadOffer(GetParam().texts);
  ASSERT_TRUE(std::holds_alternative<OfferIncomplete>(reading));
  EXPECT_EQ(std::get<OfferIncomplete>(reading).field, GetParam().empty);
}

// With every box blank the amount is named first. Spaces alone count as blank, and once quoted is
// set the filled rate no longer helps: the blank instalment is named.
INSTANTIATE_TEST_SUITE_P(
    Texts, IncompleteOfferTest,
    testing::Values(
        IncompleteCase{"NewOffer", OfferTexts{}, OfferField::Amount},
        IncompleteCase{"NoAmount", With([](OfferTexts& t) { t[OfferField::Amount] = u"  "; }),
                       OfferField::Amount},
        IncompleteCase{"NoRate", With([](OfferTexts& t) { t[OfferField::Rate].clear(); }),
                       OfferField::Rate},
        IncompleteCase{"QuotedButEmpty",
                       With([](OfferTexts& t) { t.quoted = true; }),
                       OfferField::QuotedInstalment}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  OfferTexts texts;
  OfferField field;
  // A view is enough, since the messages are string literals and outlive the cases.
  std::u16string_view message;
};

class BadOfferTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadOfferTest, NamesTheFieldAndItsRange) {
  const BadCase& c = GetParam();
  const OfferReading reading = ReadOffer(c.texts);
  const auto* rejection = std::get_if<OfferRejection>(&reading);
  ASSERT_NE(rejection, nullptr);
  EXPECT_EQ(rejection->field, c.field);
  EXPECT_EQ(rejection->fault, OfferFault::OutOfRule);
  EXPECT_EQ(RejectionText(*rejection), c.message);
}

// One message per field states the whole rule, so a letter, a fraction or a sign gives the same
// text. 18.00001 lies within 0 to 100 and is refused for its fifth decimal instead of being
// rounded.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadOfferTest,
    testing::Values(
        BadCase{"LetterInAmount", With([](OfferTexts& t) { t[OfferField::Amount] = u"10a"; }),
                OfferField::Amount,
                u"مبلغ وام باید عددی صحیح از ۱ تا ۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        BadCase{"FractionInCount", With([](OfferTexts& t) { t[OfferField::Count] = u"6.5"; }),
                OfferField::Count,
                u"تعداد اقساط باید عددی صحیح از ۱ تا ۱٬۲۰۰ باشد"},
        BadCase{"FiveDecimals",
                With([](OfferTexts& t) { t[OfferField::Rate] = u"18.00001"; }),
                OfferField::Rate,
                u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار "
                u"باشد"},
        BadCase{"TwoPoints", With([](OfferTexts& t) { t[OfferField::FeePercent] = u"1.2.3"; }),
                OfferField::FeePercent,
                u"کارمزد (درصد) باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم "
                u"اعشار باشد"},
        BadCase{"SignedFee", With([](OfferTexts& t) { t[OfferField::FeeAmount] = u"-5"; }),
                OfferField::FeeAmount,
                u"کارمزد (مبلغ) باید عددی صحیح از ۰ تا "
                u"۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        // A comma before two digits is a decimal comma, not a grouping.
        BadCase{"DecimalCommaAmount",
                With([](OfferTexts& t) { t[OfferField::Amount] = u"1000,50"; }),
                OfferField::Amount,
                u"مبلغ وام باید عددی صحیح از ۱ تا ۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        BadCase{"ImproperlyGroupedDeposit",
                With([](OfferTexts& t) { t[OfferField::Deposit] = u"2,00,000"; }),
                OfferField::Deposit,
                u"سپرده باید عددی صحیح از ۰ تا مبلغ وام باشد"},
        BadCase{"PointInGrace", With([](OfferTexts& t) { t[OfferField::Grace] = u"3٫5"; }),
                OfferField::Grace,
                u"دورهٔ تنفس (ماه) باید عددی صحیح از ۰ تا ۶۰ باشد"},
        BadCase{"QuotedWithPoint", With([](OfferTexts& t) {
                  t.quoted = true;
                  t[OfferField::QuotedInstalment] = u"400.5";
                }),
                OfferField::QuotedInstalment,
                u"قسط اعلام‌شده باید عددی صحیح از ۱ تا "
                u"۲٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values too long for 64 bits are read as out of range, not wrapped round
// into range.
TEST(ReadOfferTest, HugeTextsStayOutOfRange) {
  const OfferReading reading = ReadOffer(With([](OfferTexts& t) {
    // This is 2^64 + 61. Wrapped round it would become 61, a valid count, and the mistake would go
    // unseen.
    t[OfferField::Count] = u"18446744073709551677";
    t[OfferField::Rate] = u"99999999999999999999";
  }));
  // Reading succeeds even so: the range of the count is judged by WorkOutOffer below.
  ASSERT_TRUE(std::holds_alternative<OfferTerms>(reading));
  const OfferOutcome outcome = WorkOutOffer(std::get<OfferTerms>(reading));
  ASSERT_TRUE(std::holds_alternative<OfferRejection>(outcome));
  // The rate is far above 100 too, but the count is the one reported.
  EXPECT_EQ(std::get<OfferRejection>(outcome).field, OfferField::Count);
}

}  // namespace
}  // namespace vamcalc
