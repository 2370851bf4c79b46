#include "present/offer_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "present/offer_sheet.h"

namespace vamcalc {
namespace {

struct RuleCase {
  const char* name;
  OfferField field;
  std::u16string_view line;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class FieldRuleTest : public testing::TestWithParam<RuleCase> {};

// The line is made from the caption and the range; these are the lines the
// window has always shown.
TEST_P(FieldRuleTest, SaysTheRange) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(RejectionText({c.field, OfferFault::OutOfRule}), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRuleTest,
    testing::Values(
        RuleCase{"Amount", OfferField::Amount,
                 u"مبلغ وام باید عددی صحیح از ۱ تا ۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        RuleCase{"Count", OfferField::Count,
                 u"تعداد اقساط باید عددی صحیح از ۱ تا ۱٬۲۰۰ باشد"},
        RuleCase{"Rate", OfferField::Rate,
                 u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار "
                 u"باشد"},
        RuleCase{"QuotedInstalment", OfferField::QuotedInstalment,
                 u"قسط اعلام‌شده باید عددی صحیح از ۱ تا "
                 u"۲٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        RuleCase{"FeePercent", OfferField::FeePercent,
                 u"کارمزد (درصد) باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم "
                 u"اعشار باشد"},
        RuleCase{"FeeAmount", OfferField::FeeAmount,
                 u"کارمزد (مبلغ) باید عددی صحیح از ۰ تا "
                 u"۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد"},
        RuleCase{"Grace", OfferField::Grace,
                 u"دورهٔ تنفس (ماه) باید عددی صحیح از ۰ تا ۶۰ باشد"},
        RuleCase{"Deposit", OfferField::Deposit,
                 u"سپرده باید عددی صحیح از ۰ تا مبلغ وام باشد"},
        RuleCase{"DepositRate", OfferField::DepositRate,
                 u"سود سپرده (درصد) باید عددی از ۰ تا ۱۰۰ با حداکثر چهار "
                 u"رقم اعشار باشد"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RejectionTextTest, NothingReceivedIsOneLineWhateverTheField) {
  const std::u16string_view line =
      u"کارمزد و سپرده همهٔ مبلغ وام را می‌گیرند و چیزی دریافت نمی‌شود";
  for (const OfferField field :
       {OfferField::FeePercent, OfferField::FeeAmount, OfferField::Deposit}) {
    EXPECT_EQ(RejectionText({field, OfferFault::NothingReceived}), line);
  }
}

// The main window's terms are refused with the offer's lines of the same
// inputs.
TEST(RejectionTextTest, MainWindowsTermsShareTheOffersLines) {
  EXPECT_EQ(TermsRejectionText(LoanField::Amount), FieldRule(OfferField::Amount));
  EXPECT_EQ(TermsRejectionText(LoanField::Count), FieldRule(OfferField::Count));
  EXPECT_EQ(TermsRejectionText(LoanField::Rate),
            u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار باشد");
}

// A saved comparison names its inputs by key: each one its own, in ASCII.
TEST(OfferFieldsTest, KeysAreDistinctAscii) {
  std::set<std::string_view> keys;
  for (const OfferFieldRow& row : kOfferFields) {
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    for (const char c : row.key) EXPECT_TRUE(c > ' ' && c < 0x7F) << row.key;
  }
}

TEST(OfferNotesTest, EveryOutcomeWithoutFiguresSaysWhy) {
  EXPECT_TRUE(RateNote(RateOutcome::Shown).empty());
  for (const RateOutcome outcome :
       {RateOutcome::CostsNothing, RateOutcome::NoSingleRate,
        RateOutcome::AboveHundredPercentAMonth}) {
    EXPECT_FALSE(RateNote(outcome).empty());
  }
  EXPECT_EQ(SolvedNote(SolvedOutcome::NoRateGivesIt),
            u"هیچ نرخی از ۰ تا ۱۰۰ درصد این قسط را نمی‌دهد");
  EXPECT_TRUE(SolvedNote(SolvedOutcome::Solved).empty());
  EXPECT_TRUE(SolvedNote(SolvedOutcome::NotQuoted).empty());
}

}  // namespace
}  // namespace vamcalc
