/*
 * Checks, to the letter, the texts made from worked offers: their figures, names, the verdict on
 * which is cheaper, the copy as tab-separated text, the head of the flows and the name of their
 * file. Terms go through WorkOutOffer, the result is paired with its terms in a WorkedOffer, and a
 * SheetOffer points at that pair or, without a result, names the box holding the offer back. The
 * worked offers must therefore stay in place for as long as the sheet is used. Expected amounts
 * are written out in full, so a change in the arithmetic or its rounding fails here as well as a
 * change in wording.
 */
#include "present/offer_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>


namespace vamcalc {
namespace {

// Fees, grace and deposit keep their defaults, which the comparison further down shows as 0 with
// grace interest paid monthly. The rate is percent times 10,000, so 230'000 is 23 percent.
OfferTerms Rated(std::int64_t amount, int count, std::int64_t rateE4,
                 LoanMethod method = LoanMethod::Annuity) {
  return OfferTerms{amount, count, method, YearlyRate{rateE4}};
}

// Takes the terms by value, so the shared constants below can be varied without being changed.
template <class Change>
OfferTerms With(OfferTerms terms, Change change) {
  change(terms);
  return terms;
}

// std::get throws when WorkOutOffer rejects the terms, so a case with terms out of rule fails
// instead of comparing nonsense.
OfferResult Worked(const OfferTerms& terms) {
  return std::get<OfferResult>(WorkOutOffer(terms));
}

const OfferTerms kFiveYears = Rated(1'000'000'000, 60, 230'000);
const OfferTerms kQuickRule = Rated(1'000'000'000, 60, 230'000,
                                    LoanMethod::QuickRule);
// The grace comes on top of the count: 48 instalments after 6 months make the 54 months named in
// the verdicts below.
const OfferTerms kGraceMonthly =
    With(Rated(1'000'000'000, 48, 200'000),
         [](OfferTerms& t) { t.graceMonths = 6; });
// Gives the instalment instead of a rate, so the rate has to be solved from it. 36 times
// 40,000,000 is 1,440,000,000 paid, a cost of 440,000,000.
const OfferTerms kQuoted = OfferTerms{1'000'000'000, 36, LoanMethod::Annuity,
                                      QuotedInstalment{40'000'000}};

// The nominal rate compounds monthly into the effective one: 23.00% gives (1 + 0.23/12)^12 =
// 1.2559, so 25.59%. The solved text is empty when a rate was given, and otherwise holds the rate
// to four decimals or the reason there is none.
struct SheetCase {
  const char* name;
  OfferTerms terms;
  Figures figures;
  // received, first, last, paid, cost, effective, nominal, solved
  std::array<std::u16string_view, kOfferFigures> texts;
};

class OfferFigureTextsTest : public testing::TestWithParam<SheetCase> {};

TEST_P(OfferFigureTextsTest, WritesEachFigure) {
  const SheetCase& c = GetParam();
  const auto texts = OfferFigureTexts(Worked(c.terms), c.figures);
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    // Goes on after a mismatch, so one run shows each wrong figure. The index printed follows the
    // order listed at SheetCase::texts.
    EXPECT_EQ(texts[i], c.texts[i]) << "figure " << i;
  }
}

// The last instalment takes up the rounding: 59 times 28,190,471 plus 28,190,472 is the
// 1,691,428,261 paid. The cost is what is paid less what is received, so a fee of 2 percent,
// 20,000,000, lowers the receipt to 980,000,000 and raises the cost to 711,428,261. Ten
// instalments of 1,000,000 do not return the loan: the cost is negative, and sentences stand in
// place of the rates.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferFigureTextsTest,
    testing::Values(
        SheetCase{"EqualInstalmentsPersian", kFiveYears, Figures::Persian,
                  {u"۱٬۰۰۰٬۰۰۰٬۰۰۰", u"۲۸٬۱۹۰٬۴۷۱", u"۲۸٬۱۹۰٬۴۷۲",
                   u"۱٬۶۹۱٬۴۲۸٬۲۶۱", u"۶۹۱٬۴۲۸٬۲۶۱", u"۲۵٫۵۹٪", u"۲۳٫۰۰٪",
                   u""}},
        SheetCase{"QuickRuleLatin", kQuickRule, Figures::Latin,
                  {u"1,000,000,000", u"26,409,722", u"26,409,735",
                   u"1,584,583,333", u"584,583,333", u"21.76%", u"19.85%",
                   u""}},
        SheetCase{"FeeCutsWhatIsReceived",
                  With(kFiveYears, [](OfferTerms& t) { t.feePercentE4 = 20'000; }),
                  Figures::Latin,
                  {u"980,000,000", u"28,190,471", u"28,190,472",
                   u"1,691,428,261", u"711,428,261", u"26.82%", u"24.00%",
                   u""}},
        SheetCase{"QuotedHasItsRateSolved", kQuoted, Figures::Latin,
                  {u"1,000,000,000", u"40,000,000", u"40,000,000",
                   u"1,440,000,000", u"440,000,000", u"28.64%", u"25.45%",
                   u"25.4534%"}},
        SheetCase{"NoRateGivesTheQuotedInstalment",
                  OfferTerms{1'000'000'000, 10, LoanMethod::Annuity,
                             QuotedInstalment{1'000'000}},
                  Figures::Latin,
                  {u"1,000,000,000", u"1,000,000", u"1,000,000", u"10,000,000",
                   u"-990,000,000",
                   u"این پیشنهاد هزینه‌ای ندارد: آنچه دریافت می‌شود، با سود "
                   u"سپرده، از آنچه پرداخت می‌شود بیشتر است",
                   u"", u"هیچ نرخی از ۰ تا ۱۰۰ درصد این قسط را نمی‌دهد"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  std::u16string typed;
  // Counted from 0, while the name shown counts from 1: index 3 gives offer 4.
  std::size_t index;
  Figures figures;
  std::u16string shown;
};

// GoogleTest finds this by the type of its argument and prints the name of the case. Without it a
// failure would show the bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class OfferNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(OfferNameTest, DecidesTheName) {
  const NameCase& c = GetParam();
  EXPECT_EQ(OfferName(c.typed, c.index, c.figures), c.shown);
}

// The typed name is cleaned before it is tested for being blank, so direction marks alone, like
// spaces alone, fall back to the number. A line break inside a name becomes a space, which keeps
// texts built from it on their lines.
INSTANTIATE_TEST_SUITE_P(
    Names, OfferNameTest,
    testing::Values(
        NameCase{"BlankGoesByItsNumber", u"", 0, Figures::Persian,
                 u"پیشنهاد ۱"},
        NameCase{"NumberInTheDigitsAsked", u"", 3, Figures::Plain,
                 u"پیشنهاد 4"},
        NameCase{"Typed", u"بانک الف", 1, Figures::Persian, u"بانک الف"},
        NameCase{"SpacesTrimmed", u"  فروشگاه ج ", 2, Figures::Persian,
                 u"فروشگاه ج"},
        NameCase{"SpacesAloneAreBlank", u"   ", 2, Figures::Persian,
                 u"پیشنهاد ۳"},
        // Pasted from a Persian page: its marks are not the name.
        NameCase{"MarksOfAPasteCleaned", u"\u200Fبانک د\u200E", 3,
                 Figures::Persian, u"بانک د"},
        NameCase{"MarksAloneAreBlank", u"\u200F\u202B\u202C", 0,
                 Figures::Latin, u"پیشنهاد 1"},
        NameCase{"OnOneLine", u"بانک\nب", 1, Figures::Persian, u"بانک ب"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfferPartNameTest, CaptionThenOffer) {
  // The joint is the Persian comma U+060C and a space. The offer's part comes ready from
  // OfferName, so a blank name gives the number here too.
  EXPECT_EQ(OfferPartName(u"روش", OfferName(u"بانک الف", 0, Figures::Persian)),
            u"روش، بانک الف");
  EXPECT_EQ(OfferPartName(u"مبلغ وام", OfferName(u"", 3, Figures::Latin)),
            u"مبلغ وام، پیشنهاد 4");
}

// Must stay below kGraceMonthly, as constants of one source file are initialised in the order they
// are defined. By the verdicts below both cost 560,657,406, yet spreading the grace interest
// delays its payment, and the effective rate falls from 21.94% to 20.20%.
const OfferTerms kGraceSpread =
    With(kGraceMonthly,
         [](OfferTerms& t) { t.graceInterest = GraceInterest::Spread; });

// The offers of a window: each one's terms, or the box holding it back.
using Entry = std::variant<OfferTerms, OfferField>;

// `entries` worked out into `worked` and laid out as the window holds them.
std::vector<SheetOffer> Sheet(const std::vector<Entry>& entries,
                              std::vector<WorkedOffer>& worked) {
  // Pointers in a sheet laid out earlier from the same vector are invalid from here on.
  worked.clear();
  // Needed for correctness, not speed: the loop stores the address of each element, and growing
  // the vector would move them all. Each entry adds one element at most, so this room is enough.
  worked.reserve(entries.size());
  std::vector<SheetOffer> offers;
  for (const Entry& entry : entries) {
    if (const auto* terms = std::get_if<OfferTerms>(&entry)) {
      worked.push_back(WorkedOffer{*terms, Worked(*terms)});
      // With a result to point at, the verdicts name no box, so Amount only fills the place here.
      offers.push_back(SheetOffer{&worked.back(), OfferField::Amount, u""});
    } else {
      // An offer held back still takes its place, so positions in the sheet match those in
      // `entries`. Positions in `worked` do not, as nothing is added there.
      offers.push_back(SheetOffer{nullptr, std::get<OfferField>(entry), u""});
    }
  }
  return offers;
}

struct VerdictCase {
  const char* name;
  std::vector<Entry> offers;
  Figures figures;
  // Positions in the sheet counted from 0, so {1} is offer 2. Equal rates give several, and fewer
  // than two worked offers give none.
  std::vector<std::size_t> cheapest;
  std::u16string_view text;
};

class JudgeOffersTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeOffersTest, SaysWhichIsCheaper) {
  const VerdictCase& c = GetParam();
  // Declared outside the call because the sheet passed to JudgeOffers points into it.
  std::vector<WorkedOffer> worked;
  const OfferVerdict verdict = JudgeOffers(Sheet(c.offers, worked), c.figures);
  EXPECT_EQ(verdict.cheapest, c.cheapest);
  EXPECT_EQ(verdict.text, c.text);
}

// Offers are ranked by effective rate, then each is set against the cheapest by cost: 691,428,261
// less 584,583,333 is the 106,844,928 of the first case. An offer with a higher rate but a smaller
// cost gets one more line with the reason, which the cases show in three forms: paid back in fewer
// months, less received at the start, or, with both equal, money going back sooner.
INSTANTIATE_TEST_SUITE_P(
    Offers, JudgeOffersTest,
    testing::Values(
        VerdictCase{"SecondCheaper", {kFiveYears, kQuickRule}, Figures::Persian,
                    {1},
                    u"ارزان‌تر: پیشنهاد ۲ با نرخ مؤثر ۲۱٫۷۶٪؛ سپس پیشنهاد ۱ "
                    u"۲۵٫۵۹٪"
                    u"\nهزینهٔ پیشنهاد ۱ از پیشنهاد ۲، ۱۰۶٬۸۴۴٬۹۲۸ ریال بیشتر "
                    u"است"},
        VerdictCase{"EqualRatesSaidEqual", {kFiveYears, kFiveYears},
                    Figures::Latin, {0, 1},
                    u"نرخ مؤثر پیشنهاد 1 و پیشنهاد 2 برابر است: 25.59%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 1 برابر است"},
        // Every offer named with its rate, from the cheapest on, whatever
        // their order; one dearer by its rate but fewer rials says why.
        VerdictCase{"EveryOfferWithItsRate",
                    {kFiveYears,
                     With(kFiveYears, [](OfferTerms& t) { t.feePercentE4 = 20'000; }),
                     With(kQuoted, [](OfferTerms& t) { t.graceMonths = 3; }),
                     kGraceSpread},
                    Figures::Persian, {3},
                    u"ارزان‌ترین: پیشنهاد ۴ با نرخ مؤثر ۲۰٫۲۰٪؛ سپس پیشنهاد ۳ "
                    u"۲۳٫۷۴٪، پیشنهاد ۱ ۲۵٫۵۹٪، پیشنهاد ۲ ۲۶٫۸۲٪"
                    u"\nهزینهٔ پیشنهاد ۱ از پیشنهاد ۴، ۱۳۰٬۷۷۰٬۸۵۵ ریال بیشتر "
                    u"است"
                    u"\nهزینهٔ پیشنهاد ۲ از پیشنهاد ۴، ۱۵۰٬۷۷۰٬۸۵۵ ریال بیشتر "
                    u"است"
                    u"\nهزینهٔ پیشنهاد ۳ از پیشنهاد ۴، ۱۲۰٬۶۵۷٬۴۰۶ ریال کمتر "
                    u"است"
                    u"\nهزینهٔ کمتر پیشنهاد ۳ با نرخ بیشتر از آن است که در ۳۹ "
                    u"ماه پس داده می‌شود و پیشنهاد ۴ در ۵۴ ماه"},
        // The verdict goes by the rate: an offer dearer by it may still
        // cost fewer rials, and the lines say by how many and why.
        VerdictCase{"DearerRateSmallerCost", {kQuickRule, kGraceMonthly},
                    Figures::Latin, {0},
                    u"ارزان‌تر: پیشنهاد 1 با نرخ مؤثر 21.76%؛ سپس پیشنهاد 2 "
                    u"21.94%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 1، 23,925,927 ریال کمتر "
                    u"است"
                    u"\nهزینهٔ کمتر پیشنهاد 2 با نرخ بیشتر از آن است که در 54 "
                    u"ماه پس داده می‌شود و پیشنهاد 1 در 60 ماه"},
        VerdictCase{"LessReceivedSmallerCost",
                    {kFiveYears, Rated(500'000'000, 60, 240'000)},
                    Figures::Latin, {0},
                    u"ارزان‌تر: پیشنهاد 1 با نرخ مؤثر 25.59%؛ سپس پیشنهاد 2 "
                    u"26.82%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 1، 328,389,288 ریال کمتر "
                    u"است"
                    u"\nهزینهٔ کمتر پیشنهاد 2 با نرخ بیشتر از آن است که در "
                    u"آغاز 500,000,000 ریال کمتر دریافت می‌شود"},
        // As long and as much received: its money goes back sooner.
        VerdictCase{"SoonerSmallerCost",
                    {kGraceSpread, Rated(1'000'000'000, 54, 190'000)},
                    Figures::Latin, {0},
                    u"ارزان‌تر: پیشنهاد 1 با نرخ مؤثر 20.20%؛ سپس پیشنهاد 2 "
                    u"20.75%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 1، 65,532,667 ریال کمتر "
                    u"است"
                    u"\nهزینهٔ کمتر پیشنهاد 2 با نرخ بیشتر از آن است که زودتر "
                    u"پس داده می‌شود"},
        VerdictCase{"CheapestOfThree",
                    {Rated(300'000'000, 36, 40'000, LoanMethod::QuickRule),
                     kFiveYears, kGraceMonthly},
                    Figures::Latin, {0},
                    u"ارزان‌ترین: پیشنهاد 1 با نرخ مؤثر 4.00%؛ سپس پیشنهاد 3 "
                    u"21.94%، پیشنهاد 2 25.59%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 1، 672,928,261 ریال بیشتر "
                    u"است"
                    u"\nهزینهٔ پیشنهاد 3 از پیشنهاد 1، 542,157,406 ریال بیشتر "
                    u"است"},
        // Held back, an offer keeps its number and is named with its box.
        VerdictCase{"OfferHeldBackNamedWithItsBox",
                    {OfferField::Deposit, kFiveYears, kQuickRule},
                    Figures::Latin, {2},
                    u"ارزان‌تر: پیشنهاد 3 با نرخ مؤثر 21.76%؛ سپس پیشنهاد 2 "
                    u"25.59%"
                    u"\nهزینهٔ پیشنهاد 2 از پیشنهاد 3، 106,844,928 ریال بیشتر "
                    u"است"
                    u"\nپیشنهاد 1 کامل نیست: سپرده"},
        VerdictCase{"OneWorkedOutOfTwo", {kFiveYears, OfferField::Amount},
                    Figures::Persian, {},
                    u"پیشنهاد ۲ کامل نیست: مبلغ وام"},
        VerdictCase{"OneOfferIsNoComparison", {kFiveYears}, Figures::Latin,
                    {}, u""}),
    [](const auto& info) { return std::string(info.param.name); });

// The four offers of a borrower, named as typed: the verdict says every
// rate by its offer's name, an offer held back by its name too.
TEST(JudgeOffersTest, NamesEachOfferAsTyped) {
  // The deposit of 200,000,000 and the fee of 1 percent, 10,000,000, leave 790,000,000 to receive.
  // That is the 210,000,000 less than the cheapest offer which the verdict gives as the reason for
  // the smaller cost. Its 60 months could not be the reason, as the cheapest takes 54.
  const OfferTerms blocked = With(Rated(1'000'000'000, 60, 180'000),
                                  [](OfferTerms& t) {
                                    t.feePercentE4 = 10'000;
                                    t.deposit = 200'000'000;
                                    t.depositRateE4 = 50'000;
                                  });
  std::vector<WorkedOffer> worked;
  std::vector<SheetOffer> offers = Sheet(
      {kFiveYears, blocked,
       With(kQuoted, [](OfferTerms& t) { t.graceMonths = 3; }), kGraceSpread,
       OfferField::Count},
      worked);
  // Sheet leaves the names blank, so they are set afterwards. The spaces and the direction mark in
  // two of them check that the verdict uses the cleaned name.
  offers[0].name = u"بانک الف";
  offers[1].name = u" بانک ب ";
  offers[2].name = u"\u200Fفروشگاه ج";
  offers[3].name = u"بانک د";
  // The fifth offer has no result, only the box Count. Its name must still reach the last line of
  // the verdict.
  offers[4].name = u"بانک ه";
  const OfferVerdict verdict = JudgeOffers(offers, Figures::Persian);
  EXPECT_EQ(verdict.cheapest, std::vector<std::size_t>{3});
  EXPECT_EQ(verdict.text,
            u"ارزان‌ترین: بانک د با نرخ مؤثر ۲۰٫۲۰٪؛ سپس فروشگاه ج ۲۳٫۷۴٪، "
            u"بانک الف ۲۵٫۵۹٪، بانک ب ۲۷٫۰۷٪"
            u"\nهزینهٔ بانک الف از بانک د، ۱۳۰٬۷۷۰٬۸۵۵ ریال بیشتر است"
            u"\nهزینهٔ بانک ب از بانک د، ۷۷٬۰۵۱٬۷۲۳ ریال کمتر است"
            u"\nهزینهٔ کمتر بانک ب با نرخ بیشتر از آن است که در آغاز "
            u"۲۱۰٬۰۰۰٬۰۰۰ ریال کمتر دریافت می‌شود"
            u"\nهزینهٔ فروشگاه ج از بانک د، ۱۲۰٬۶۵۷٬۴۰۶ ریال کمتر است"
            u"\nهزینهٔ کمتر فروشگاه ج با نرخ بیشتر از آن است که در ۳۹ ماه پس "
            u"داده می‌شود و بانک د در ۵۴ ماه"
            u"\nبانک ه کامل نیست: تعداد اقساط");
}

// The terms above the figures, so that the copy says which offer is
// which; the unit in the corner, rates with their sign.
TEST(ComparisonTabTextTest, TermsThenFiguresInColumnsThenTheVerdict) {
  // Has to live until ComparisonTabText has run, since the offers point into it.
  std::vector<WorkedOffer> worked;
  const std::vector<SheetOffer> offers = Sheet(
      {kFiveYears, OfferField::Count,
       With(kQuickRule,
            [](OfferTerms& t) {
              // The received amount follows from these: 1,000,000,000 less 5,000,000 for 0.5
              // percent, 1,000,000 of fixed fee and 50,000,000 of deposit is 944,000,000. The cost
              // is the 622,916,667 paid above the loan, plus 6,000,000 of fees, less 11,625,000
              // earned by the deposit: 4.5 percent a year over 60 + 2 months.
              t.feePercentE4 = 5'000;
              t.feeAmount = 1'000'000;
              t.graceMonths = 2;
              t.graceInterest = GraceInterest::Spread;
              t.deposit = 50'000'000;
              t.depositRateE4 = 45'000;
            })},
      worked);
  // Offer 2 has no result and so no column, but offer 3 keeps its number and offer 2 is named in
  // the last line. Amounts in the columns are plain digits without grouping, while the verdict
  // groups them. Rates as given drop their trailing zeros, as in 0.5%, and worked-out rates keep
  // two decimals.
  EXPECT_EQ(ComparisonTabText(offers),
            u"مبالغ به ریال\tپیشنهاد 1\tپیشنهاد 3\n"
            u"مبلغ وام\t1000000000\t1000000000\n"
            u"تعداد اقساط\t60\t60\n"
            u"روش\tاقساط مساوی\tقاعدهٔ سرانگشتی بانک‌ها\n"
            u"درصد سود\t23%\t23%\n"
            u"کارمزد (درصد)\t0%\t0.5%\n"
            u"کارمزد (مبلغ)\t0\t1000000\n"
            u"دورهٔ تنفس (ماه)\t0\t2\n"
            u"سود تنفس\tهر ماه\tپخش در اقساط\n"
            u"سپرده\t0\t50000000\n"
            u"سود سپرده (درصد)\t0%\t4.5%\n"
            u"دریافتی در آغاز\t1000000000\t944000000\n"
            u"قسط نخست\t28190471\t27048610\n"
            u"قسط آخر\t28190472\t27048677\n"
            u"جمع پرداختی\t1691428261\t1622916667\n"
            u"هزینهٔ وام\t691428261\t617291667\n"
            u"نرخ مؤثر سالانه\t25.59%\t23.00%\n"
            u"نرخ اسمی سالانه\t23.00%\t20.88%\n"
            u"ارزان‌تر: پیشنهاد 3 با نرخ مؤثر 23.00%؛ سپس پیشنهاد 1 25.59%\n"
            u"هزینهٔ پیشنهاد 1 از پیشنهاد 3، 74,136,594 ریال بیشتر است\n"
            u"پیشنهاد 2 کامل نیست: تعداد اقساط\n");
}

// The flows' copy and CSV begin with the offer and every term it has: a
// quoted instalment, not a rate.
TEST(FlowsHeadTest, NameThenTheTermsGiven) {
  std::vector<WorkedOffer> worked;
  std::vector<SheetOffer> offers = Sheet(
      {kFiveYears, With(kQuoted, [](OfferTerms& t) { t.graceMonths = 3; })},
      worked);
  // The second argument is the position counted from 0; it shows only while the name is blank, as
  // offer 2 here.
  EXPECT_EQ(FlowsHead(offers[1], 1).front(),
            std::vector<std::u16string>{u"پیشنهاد 2"});
  offers[1].name = u" فروشگاه ج ";
  const TableHead head = FlowsHead(offers[1], 1);
  using Line = std::vector<std::u16string>;
  // The quoted instalment takes the line a rate would have, and the solved rate is not listed
  // among the terms. The empty line at the end sets the head apart from the table after it.
  EXPECT_EQ(head, (TableHead{Line{u"فروشگاه ج"},
                             Line{u"مبلغ وام", u"1000000000"},
                             Line{u"تعداد اقساط", u"36"},
                             Line{u"روش", u"اقساط مساوی"},
                             Line{u"قسط اعلام‌شده", u"40000000"},
                             Line{u"کارمزد (درصد)", u"0%"},
                             Line{u"کارمزد (مبلغ)", u"0"},
                             Line{u"دورهٔ تنفس (ماه)", u"3"},
                             Line{u"سود تنفس", u"هر ماه"},
                             Line{u"سپرده", u"0"},
                             Line{u"سود سپرده (درصد)", u"0%"},
                             Line{}}));
}

struct FileNameCase {
  const char* name;
  std::u16string typed;
  std::u16string fileName;
};

void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }

class FlowsFileNameTest : public testing::TestWithParam<FileNameCase> {};

// The name the save dialog offers for offer 2's flows as CSV.
TEST_P(FlowsFileNameTest, NamesTheFile) {
  const FileNameCase& c = GetParam();
  // No result is given: the file name depends on the typed name, the position and the extension
  // alone.
  EXPECT_EQ(FlowsFileName(SheetOffer{nullptr, OfferField::Amount, c.typed}, 1,
                          u"csv"),
            c.fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FlowsFileNameTest,
    testing::Values(
        FileNameCase{"ByNumberInPlainDigits", u"", u"جریان-پول-پیشنهاد-2.csv"},
        FileNameCase{"ByName", u" بانک الف ", u"جریان-پول-بانک-الف.csv"},
        // Neither a folder nor a pattern on any system.
        FileNameCase{"NoFolderOrPattern", u"الف/ب\\ج:د*ه?و\"ز<ح>ط|ی",
                     u"جریان-پول-الف-ب-ج-د-ه-و-ز-ح-ط-ی.csv"},
        FileNameCase{"CutToFortyLetters", std::u16string(50, u'ب'),
                     u"جریان-پول-" + std::u16string(40, u'ب') + u".csv"},
        // A letter beyond 16 bits is kept whole or left out.
        FileNameCase{"NotInTheMiddleOfALetter",
                     std::u16string(39, u'ب') + u"\U0001F3E6",
                     u"جریان-پول-" + std::u16string(39, u'ب') + u".csv"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
