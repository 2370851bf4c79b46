/*
 * Holds the texts and typing rules of the offer's inputs to account: the rejection lines, the
 * keys, the help, the grouping of digits and the notes that stand in for missing figures. Many
 * tests walk kOfferFields or the figure lists themselves, so a new field or figure is tested as
 * soon as it is added there. The rejection lines are instead spelled out case by case and need a
 * new row by hand.
 */
#include "present/offer_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "present/offer_sheet.h"
#include "present/offers_help.h"

namespace vamcalc {
namespace {

struct RuleCase {
  const char* name;
  OfferField field;
  std::u16string_view line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class FieldRuleTest : public testing::TestWithParam<RuleCase> {};

// The line is made from the caption and the range; these are the lines the
// window has always shown.
TEST_P(FieldRuleTest, SaysTheRange) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(RejectionText({c.field, OfferFault::OutOfRule}), c.line);
}

// Most limits are numbers, but the deposit's upper limit is the loan amount itself, so its line
// names the amount in words. The fees, the grace period, the deposit and the percentages may be
// zero; the amount, the count and the quoted instalment start at 1.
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

// Costs and deposit can together use up the loan whichever box was filled last, so the line speaks
// of both and must not vary with the field.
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
  // Spelled out in full, and the same text as the Rate case of FieldRuleTest above, so the two
  // windows cannot drift apart on it unnoticed.
  EXPECT_EQ(TermsRejectionText(LoanField::Rate),
            u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار باشد");
}

// A saved comparison names its inputs by key: each one its own, in ASCII.
TEST(OfferFieldsTest, KeysAreDistinctAscii) {
  std::set<std::string_view> keys;
  for (const OfferFieldRow& row : kOfferFields) {
    // insert reports false in its second member when the key is already there, which is how a
    // duplicate shows up.
    EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    // Allows '!' to '~' and so shuts out spaces, control characters and DEL. Bytes of 0x80 and up
    // fail whether char is signed or not: they are either negative or above the limit.
    for (const char c : row.key) EXPECT_TRUE(c > ' ' && c < 0x7F) << row.key;
  }
}

// Every box, and every figure, says what it is and how it counts, in its
// tooltip and in the window's help: one more without a text fails here.
class FieldHelpTest : public testing::TestWithParam<std::size_t> {};

// The caption, a colon, a space and the help must stand together in the window's help, so a
// reworded text or a changed separator on one side alone fails.
TEST_P(FieldHelpTest, IsSaidInTheWindowsHelp) {
  const OfferFieldRow& row = kOfferFields.at(GetParam());
  EXPECT_GT(row.help.size(), 20u) << row.key;
  EXPECT_NE(OffersHelp().find(std::u16string(row.caption) + u": " +
                              std::u16string(row.help)),
            std::u16string::npos)
      << row.key;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldHelpTest, testing::Range<std::size_t>(0, kOfferFieldCount),
    [](const auto& info) {
      // The key doubles as the test's name, so it must also keep to what GoogleTest accepts there:
      // letters, digits and underscores.
      return std::string(kOfferFields.at(info.param).key);
    });

class FigureHelpTest : public testing::TestWithParam<std::size_t> {};

// Figures have no key and are matched by position: the captions and the help texts must be kept in
// the same order, or a caption is looked up with another figure's help.
TEST_P(FigureHelpTest, IsSaidInTheWindowsHelp) {
  const std::u16string_view help = OfferFigureHelp().at(GetParam());
  EXPECT_GT(help.size(), 20u);
  EXPECT_NE(OffersHelp().find(std::u16string(OfferFigureCaptions()[GetParam()]) +
                              u": " + std::u16string(help)),
            std::u16string::npos);
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureHelpTest,
                         testing::Range<std::size_t>(0, kOfferFigures),
                         [](const auto& info) {
                           return "Figure" + std::to_string(info.param);
                         });

// The lists say what they do too, and no two parts share one text.
TEST(OfferHelpTest, ListsHaveTheirOwnHelp) {
  // The three pairs must deduce to one and the same type, or the braced list does not compile.
  for (const auto& [caption, help] :
       {std::pair{kMethodCaption, kMethodHelp},
        std::pair{kPriceCaption, kPriceKindHelp},
        std::pair{kGraceInterestCaption, kGraceInterestHelp}}) {
    EXPECT_NE(OffersHelp().find(std::u16string(caption) + u": " +
                                std::u16string(help)),
              std::u16string::npos);
  }
  std::set<std::u16string_view> texts{kMethodHelp, kPriceKindHelp,
                                      kGraceInterestHelp};
  for (const OfferFieldRow& row : kOfferFields) texts.insert(row.help);
  for (const std::u16string_view help : OfferFigureHelp()) texts.insert(help);
  // A set drops duplicates, so the full count is reached only when no two texts are equal. A
  // single empty text would still count as distinct, hence the separate check below.
  EXPECT_EQ(texts.size(), 3 + kOfferFieldCount + kOfferFigures);
  EXPECT_EQ(texts.count(std::u16string_view()), 0u);
}

// The boxes of sums group their digits, and only they; a percent box drops
// its sign.
TEST(OfferBoxRulesTest, SumsAreGroupedAndPercentsDropTheirSign) {
  // The fields are collected first and compared as whole sets, so a field wrongly given a rule
  // fails just as one that lacks it. The count and the grace period belong in neither set.
  std::set<OfferField> grouped;
  std::set<OfferField> percent;
  for (const OfferFieldRow& row : kOfferFields) {
    const BoxRules rules = OfferBoxRules(row.field);
    EXPECT_TRUE(rules.keepsScript) << row.key;
    if (rules.grouped) grouped.insert(row.field);
    if (rules.percentSign) percent.insert(row.field);
  }
  EXPECT_EQ(grouped, (std::set{OfferField::Amount, OfferField::QuotedInstalment,
                               OfferField::FeeAmount, OfferField::Deposit}));
  EXPECT_EQ(percent, (std::set{OfferField::Rate, OfferField::FeePercent,
                               OfferField::DepositRate}));
}

TEST(OfferNotesTest, EveryOutcomeWithoutFiguresSaysWhy) {
  EXPECT_TRUE(RateNote(RateOutcome::Shown).empty());
  // These outcomes are listed by hand: a new one is not covered until it is added here.
  for (const RateOutcome outcome :
       {RateOutcome::CostsNothing, RateOutcome::NoSingleRate,
        RateOutcome::AboveHundredPercentAMonth}) {
    EXPECT_FALSE(RateNote(outcome).empty());
  }
  EXPECT_EQ(SolvedNote(SolvedOutcome::NoRateGivesIt),
            u"هیچ نرخی از ۰ تا ۱۰۰ درصد این قسط را نمی‌دهد");
  EXPECT_TRUE(SolvedNote(SolvedOutcome::Solved).empty());
  // With no instalment quoted there is nothing to solve, and the note stays empty just as it does
  // for a solved rate.
  EXPECT_TRUE(SolvedNote(SolvedOutcome::NotQuoted).empty());
}

}  // namespace
}  // namespace vamcalc
