/*
 * Checks how loan terms are read strictly from text, and the figures and schedules of three
 * repayment methods worked out from them. The path is ReadLoanTerms, then SummarizeLoan, then
 * LoanSchedule, which needs both the summary and the same terms it was made from. Fixed tables
 * give expected figures at the limits and at rounding edges, while the sums test checks rules that
 * hold between rows and summary without stating figures. Two tests tie the program's own method to
 * CalculateLoan, so that both give the same result for one loan.
 */
#include "loan/methods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "arith/floating_point.h"
#include "text/errors.h"
#include "text/number_text.h"
#include "text/percent_text.h"

// The expected figures were worked out apart from the program, in exact
// rational arithmetic from the methods' formulas; the program's own method in
// the 80-bit and double steps of CalculateLoan.

namespace vamcalc {
namespace {

// The terms of texts that must be accepted; a rejection ends the test.
LoanTerms ReadOrFail(const LoanInputs& inputs, char16_t separator = u'.') {
  const TermsOutcome outcome = ReadLoanTerms(inputs, separator);
  if (const auto* rejection = std::get_if<TermsRejection>(&outcome)) {
    // An exception rather than an ASSERT, since GoogleTest's fatal assertions can be used only in
    // functions that return void. The field number in the text shows which input of the case was
    // turned down.
    throw std::runtime_error(
        "terms rejected at field " +
        std::to_string(static_cast<int>(rejection->field)));
  }
  return std::get<LoanTerms>(outcome);
}

// Reading the terms.

struct TermsCase {
  const char* name;
  LoanInputs inputs;
  char16_t separator;
  std::int64_t amount;
  int count;
  // The yearly rate in ten-thousandths of a percent, so four decimals are held exactly in an
  // integer: 18.5 % is 185000 and 100 % is 1000000.
  std::int64_t rateE4;
};

void PrintTo(const TermsCase& c, std::ostream* os) { *os << c.name; }

class ReadLoanTermsTest : public testing::TestWithParam<TermsCase> {};

TEST_P(ReadLoanTermsTest, Reads) {
  const TermsCase& c = GetParam();
  const TermsOutcome outcome = ReadLoanTerms(c.inputs, c.separator);
  const auto* terms = std::get_if<LoanTerms>(&outcome);
  // Has to be fatal, because the lines below read through the pointer, which is null when the
  // texts were rejected.
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->amount, c.amount);
  EXPECT_EQ(terms->count, c.count);
  EXPECT_EQ(terms->rateE4, c.rateE4);
}

// The accepted ranges at both ends: an amount from 1 to 10^15, a count from 1 to 1200, a rate from
// 0 to 100 %. Leading zeros are allowed, and the rate may lack digits on one side of its
// separator: ".5" is 5000 and "5." is 50000.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ReadLoanTermsTest,
    testing::Values(
        TermsCase{"Smallest", {u"1", u"1", u"0"}, u'.', 1, 1, 0},
        TermsCase{"Largest", {u"1000000000000000", u"1200", u"100"}, u'.',
                  1'000'000'000'000'000, 1200, 1'000'000},
        TermsCase{"FourDecimals", {u"5000", u"12", u"99.9999"}, u'.', 5000,
                  12, 999'999},
        TermsCase{"HundredWithZeroDecimals", {u"5000", u"12", u"100.0000"},
                  u'.', 5000, 12, 1'000'000},
        TermsCase{"OneDecimal", {u"5000", u"12", u"18.5"}, u'.', 5000, 12,
                  185'000},
        TermsCase{"SmallestRate", {u"5000", u"12", u"0.0001"}, u'.', 5000, 12,
                  1},
        TermsCase{"CommaSeparator", {u"5000", u"12", u"18,25"}, u',', 5000,
                  12, 182'500},
        TermsCase{"LeadingZeros", {u"0001000", u"012", u"007.50"}, u'.', 1000,
                  12, 75'000},
        TermsCase{"NothingBeforeSeparator", {u"1000", u"12", u".5"}, u'.',
                  1000, 12, 5'000},
        TermsCase{"NothingAfterSeparator", {u"1000", u"12", u"5."}, u'.', 1000,
                  12, 50'000}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedTermsCase {
  const char* name;
  LoanInputs inputs;
  char16_t separator;
  // The first input at fault in the order amount, count, rate, even when later ones are bad as
  // well.
  LoanField field;
};

void PrintTo(const RejectedTermsCase& c, std::ostream* os) { *os << c.name; }

class RejectLoanTermsTest : public testing::TestWithParam<RejectedTermsCase> {
};

TEST_P(RejectLoanTermsTest, NamesTheFirstInputOutside) {
  const RejectedTermsCase& c = GetParam();
  const TermsOutcome outcome = ReadLoanTerms(c.inputs, c.separator);
  const auto* rejection = std::get_if<TermsRejection>(&outcome);
  ASSERT_NE(rejection, nullptr);
  EXPECT_EQ(rejection->field, c.field);
}

// The reading is stricter than that of CalculateLoan, which takes spaces, a plus sign and an
// exponent; here amounts such as " 1000", "+1000" and "1e3" are refused, and so are digits other
// than ASCII ones. The limit cases lie one step outside the range: 10^15 + 1, 1201 and 100.0001. A
// fifth decimal is refused rather than rounded, so 18.00001 does not become 18.
INSTANTIATE_TEST_SUITE_P(
    Outside, RejectLoanTermsTest,
    testing::Values(
        RejectedTermsCase{"AmountEmpty", {u"", u"", u""}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountZero", {u"0", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountJustAbove",
                          {u"1000000000000001", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountBeyondSixtyFourBits",
                          {u"100000000000000000000000000", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountWithFraction", {u"1000.5", u"12", u"18"},
                          u'.', LoanField::Amount},
        RejectedTermsCase{"AmountWithSpace", {u" 1000", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountWithPlus", {u"+1000", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountWithExponent", {u"1e3", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"AmountInPersianDigits", {u"۱۰۰۰", u"12", u"18"},
                          u'.', LoanField::Amount},
        RejectedTermsCase{"AmountNegative", {u"-1000", u"12", u"18"}, u'.',
                          LoanField::Amount},
        RejectedTermsCase{"CountEmptyBeforeRate", {u"1000", u"", u""}, u'.',
                          LoanField::Count},
        RejectedTermsCase{"CountZero", {u"1000", u"0", u"18"}, u'.',
                          LoanField::Count},
        RejectedTermsCase{"CountJustAbove", {u"1000", u"1201", u"18"}, u'.',
                          LoanField::Count},
        RejectedTermsCase{"CountWithFraction", {u"1000", u"12.0", u"18"}, u'.',
                          LoanField::Count},
        RejectedTermsCase{"RateEmpty", {u"1000", u"12", u""}, u'.',
                          LoanField::Rate},
        RejectedTermsCase{"RateJustAbove", {u"1000", u"12", u"100.0001"}, u'.',
                          LoanField::Rate},
        RejectedTermsCase{"RateHundredAndOne", {u"1000", u"12", u"101"}, u'.',
                          LoanField::Rate},
        RejectedTermsCase{"RateFiveDecimals", {u"1000", u"12", u"18.00001"},
                          u'.', LoanField::Rate},
        RejectedTermsCase{"RateOtherSeparator", {u"1000", u"12", u"18.5"},
                          u',', LoanField::Rate},
        RejectedTermsCase{"RateLoneSeparator", {u"1000", u"12", u"."}, u'.',
                          LoanField::Rate},
        RejectedTermsCase{"RateTwoSeparators", {u"1000", u"12", u"1.2.3"},
                          u'.', LoanField::Rate},
        RejectedTermsCase{"RateNegative", {u"1000", u"12", u"-1"}, u'.',
                          LoanField::Rate}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's own method worked out from the terms holds every rate the
// terms admit as CalculateLoan holds any text of it: spelled with a comma
// and all four decimals, or with "." and only the decimals needed.
TEST(RateAsCalculatedTest, IsTheRateAsReadFromItsText) {
  // Runs through all 1000001 admitted rates, not a sample, because whether a decimal fraction
  // rounds to the same double by two routes can differ from one value to the next.
  for (std::int64_t rateE4 = 0; rateE4 <= 1'000'000; ++rateE4) {
    std::string decimals = std::to_string(rateE4 % 10'000);
    // Pads the fraction to four digits; without the zeros 5.0005 %, held as 50005, would leave the
    // remainder 5 and be typed as "5,5" instead of "5,0005".
    decimals.insert(0, 4 - decimals.size(), '0');
    const std::string typed = std::to_string(rateE4 / 10'000) + "," + decimals;
    const double rate = RateAsCalculated(rateE4);
    // Compared for exact equality, as the rate must be the very same double and not just a close
    // one. The assertion is fatal so that a general mismatch stops at the first rate instead of
    // reporting up to a million. Copying char by char into UTF-16 works because the text holds
    // only ASCII.
    ASSERT_EQ(rate, StoreDouble(ParseNumberDef(
                        std::u16string(typed.begin(), typed.end()), u',')))
        << typed;
    // The second spelling leaves out zeros that carry nothing, so this shows that the number of
    // decimals typed has no effect on the double.
    ASSERT_EQ(rate, StoreDouble(ParseNumberDef(
                        AsciiPercent(rateE4, kPercentDecimals, Places::Needed))))
        << typed;
  }
}

// The methods' figures.

struct SummaryCase {
  const char* name;
  LoanInputs inputs;
  LoanMethod method;
  // What is paid in the months before the last one, except where the loan is repaid early.
  std::int64_t instalment;
  // Takes up what rounding the others left over. For the own method over a year, 1105000 - 11 ×
  // 92083 = 92087.
  std::int64_t lastInstalment;
  std::int64_t totalInterest;
  std::int64_t totalRepayment;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class SummarizeLoanTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(SummarizeLoanTest, Computes) {
  const SummaryCase& c = GetParam();
  // The default separator "." is used, so a case with a comma in its rate would be thrown out by
  // ReadOrFail.
  const MethodSummary summary =
      SummarizeLoan(c.method, ReadOrFail(c.inputs));
  EXPECT_EQ(summary.method, c.method);
  EXPECT_EQ(summary.instalment, c.instalment);
  EXPECT_EQ(summary.lastInstalment, c.lastInstalment);
  EXPECT_EQ(summary.totalInterest, c.totalInterest);
  EXPECT_EQ(summary.totalRepayment, c.totalRepayment);
}

constexpr LoanMethod kOwn = LoanMethod::Own;
constexpr LoanMethod kQuick = LoanMethod::QuickRule;
constexpr LoanMethod kAnnuity = LoanMethod::Annuity;
const LoanInputs kYear{u"1000000", u"12", u"18"};
const LoanInputs kFiveYears{u"1000000000", u"60", u"23"};
const LoanInputs kLargest{u"1000000000000000", u"1200", u"99.9999"};

// At 18 % a year 1000000 costs 15000 a month: the own method charges 7 months, 105000, and the
// quick rule (12 + 1) / 2 = 6.5 months, 97500. Both round the instalment down, while the annuity
// rounds to the nearest unit with halves up. At zero rate 1000 over 3 gives 333, 333 and 334. In
// the largest case the own method charges 83333250000000 × 601 = 50083283250000000, far beyond
// 2^53, so the figures must be kept in 64-bit integers to be exact to the unit.
INSTANTIATE_TEST_SUITE_P(
    Methods, SummarizeLoanTest,
    testing::Values(
        SummaryCase{"OwnYear", kYear, kOwn, 92083, 92087, 105000, 1105000},
        SummaryCase{"QuickYear", kYear, kQuick, 91458, 91462, 97500, 1097500},
        SummaryCase{"AnnuityYear", kYear, kAnnuity, 91680, 91681, 100161,
                    1100161},
        SummaryCase{"OwnFiveYears", kFiveYears, kOwn, 26569444, 26569470,
                    594166666, 1594166666},
        SummaryCase{"QuickFiveYears", kFiveYears, kQuick, 26409722, 26409735,
                    584583333, 1584583333},
        SummaryCase{"AnnuityFiveYears", kFiveYears, kAnnuity, 28190471,
                    28190472, 691428261, 1691428261},
        SummaryCase{"OwnLargest", kLargest, kOwn, 42569402708333,
                    42569402708733, 50083283250000000, 51083283250000000},
        SummaryCase{"QuickLargest", kLargest, kQuick, 42534680520833,
                    42534680521233, 50041616625000000, 51041616625000000},
        // Over 100 years the instalment is the first month's interest to
        // the unit, so the principal is all repaid with the last.
        SummaryCase{"AnnuityLargest", kLargest, kAnnuity, 83333250000000,
                    1083333250000000, 99999900000000000,
                    100999900000000000},
        SummaryCase{"AnnuityHundredPercent",
                    {u"1000000000000000", u"1200", u"100"}, kAnnuity,
                    83333333333333, 1083333333333333, 99999999999999600,
                    100999999999999600},
        SummaryCase{"QuickZeroRate", {u"1000", u"3", u"0"}, kQuick, 333, 334,
                    0, 1000},
        SummaryCase{"AnnuityZeroRate", {u"1000", u"3", u"0"}, kAnnuity, 333,
                    334, 0, 1000},
        SummaryCase{"AnnuityZeroRateRoundsUp", {u"7", u"3", u"0"}, kAnnuity, 2,
                    3, 0, 7},
        SummaryCase{"QuickOneInstalment", {u"1000000", u"1", u"18"}, kQuick,
                    1015000, 1015000, 15000, 1015000},
        SummaryCase{"AnnuityOneInstalment", {u"1000000", u"1", u"18"},
                    kAnnuity, 1015000, 1015000, 15000, 1015000},
        // 50 at 1% a month: the instalment 50.5 and the interest 0.5 both
        // round up; the quick rule's 0.5 of interest rounds down.
        SummaryCase{"AnnuityHalfRoundsUp", {u"50", u"1", u"12"}, kAnnuity, 51,
                    51, 1, 51},
        SummaryCase{"QuickHalfRoundsDown", {u"50", u"1", u"12"}, kQuick, 50,
                    50, 0, 50},
        // Half a unit a month rounds up to 1, so the loan is repaid after
        // two instalments and the last two are empty.
        SummaryCase{"AnnuityRepaidEarly", {u"2", u"4", u"0"}, kAnnuity, 1, 0,
                    0, 2},
        SummaryCase{"AnnuityInstalmentBelowOneUnit", {u"1", u"1200", u"100"},
                    kAnnuity, 0, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SummarizeLoanTest, OwnMethodIsTheMainWindowsCalculation) {
  // A rate with four decimals, whose double is not exact.
  const LoanInputs inputs{u"123456789", u"37", u"17,3456"};
  // The same texts and separator go down both routes: read as strict terms here, and parsed by
  // CalculateLoan itself on the next line.
  const LoanTerms terms = ReadOrFail(inputs, u',');
  const auto results = std::get<LoanResults>(CalculateLoan(inputs, u','));
  const MethodSummary summary = SummarizeLoan(LoanMethod::Own, terms);
  EXPECT_EQ(summary.instalment, results.instalment);
  EXPECT_EQ(summary.totalInterest, results.totalInterest);
  EXPECT_EQ(summary.totalRepayment, 123456789 + results.totalInterest);
  // With 37 instalments, 36 are the regular one and the last pays the rest. CalculateLoan returns
  // no last instalment, so it is derived here from its other results.
  EXPECT_EQ(summary.lastInstalment,
            summary.totalRepayment - 36 * results.instalment);
}

// The months of interest of the two methods that charge a fixed number.

struct MonthsCase {
  const char* name;
  LoanMethod method;
  int count;
  // Twice the number, because the quick rule charges half months: (12 + 1) / 2 = 6.5 months is
  // kept as the whole number 13.
  std::int64_t twiceMonths;
};

void PrintTo(const MonthsCase& c, std::ostream* os) { *os << c.name; }

class TwiceInterestMonthsTest : public testing::TestWithParam<MonthsCase> {};

TEST_P(TwiceInterestMonthsTest, Counts) {
  const MonthsCase& c = GetParam();
  EXPECT_EQ(TwiceInterestMonths(c.method, c.count), c.twiceMonths);
}

// The own method gives 2 × (count / 2 + 1) with the half rounded down, so 12 and 13 instalments
// both give 14. The quick rule gives count + 1, so the two methods agree for odd counts and the
// own one is higher by 1, half a month of interest, for even counts.
INSTANTIATE_TEST_SUITE_P(
    Counts, TwiceInterestMonthsTest,
    testing::Values(MonthsCase{"OwnYear", kOwn, 12, 14},
                    MonthsCase{"OwnOddCount", kOwn, 13, 14},
                    MonthsCase{"OwnOne", kOwn, 1, 2},
                    MonthsCase{"QuickYear", kQuick, 12, 13},
                    MonthsCase{"QuickOddCount", kQuick, 13, 14},
                    MonthsCase{"QuickLargest", kQuick, 1200, 1201}),
    [](const auto& info) { return std::string(info.param.name); });

// The interest of equal instalments falls with what is owed; a caller that
// took it for a fixed one would get a wrong figure.
TEST(TwiceInterestMonthsTest, EqualInstalmentsHaveNone) {
  EXPECT_THROW(TwiceInterestMonths(kAnnuity, 12), std::invalid_argument);
}

// The schedules.

struct Row {
  std::int64_t instalment;
  std::int64_t interest;
  std::int64_t principal;
  // What is still owed after this row's principal has been taken off, so the last row of a
  // schedule ends at 0.
  std::int64_t remaining;
};

struct RowsCase {
  const char* name;
  LoanInputs inputs;
  LoanMethod method;
  // Only the rows worth checking are listed, mostly the first and last; the others are covered by
  // the sums test for similar terms.
  std::vector<std::pair<int, Row>> rows;  // by number, from 1
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class LoanScheduleRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(LoanScheduleRowsTest, Computes) {
  const RowsCase& c = GetParam();
  const LoanTerms terms = ReadOrFail(c.inputs);
  const std::vector<ScheduleRow> rows =
      LoanSchedule(SummarizeLoan(c.method, terms), terms);
  // The schedule keeps one row for each instalment agreed, even when the loan is repaid before the
  // end. The check is fatal because the rows are then picked by number.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(terms.count));
  for (const auto& [number, expected] : c.rows) {
    SCOPED_TRACE(number);
    // Numbers start at 1 and the vector at 0, hence the subtraction.
    const ScheduleRow& row = rows.at(static_cast<std::size_t>(number - 1));
    EXPECT_EQ(row.number, number);
    EXPECT_EQ(row.instalment, expected.instalment);
    EXPECT_EQ(row.interest, expected.interest);
    EXPECT_EQ(row.principal, expected.principal);
    EXPECT_EQ(row.remaining, expected.remaining);
  }
}

// In an annuity the interest is worked out on what is still owed and rounded: in the first month
// of the five-year loan 1000000000 × 23 % / 12 = 19166666.67 becomes 19166667, and 28190471 less
// that repays 9023804. The next month charges interest on the remaining 990976196, which gives
// 18993710. The other two methods spread a fixed total instead: 97500 / 12 = 8125 in each row of
// the quick rule, whatever is owed.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoanScheduleRowsTest,
    testing::Values(
        RowsCase{"AnnuityFiveYears",
                 kFiveYears,
                 kAnnuity,
                 {{1, {28190471, 19166667, 9023804, 990976196}},
                  {2, {28190471, 18993710, 9196761, 981779435}},
                  {60, {28190472, 530156, 27660316, 0}}}},
        RowsCase{"AnnuityYear",
                 kYear,
                 kAnnuity,
                 {{1, {91680, 15000, 76680, 923320}},
                  {2, {91680, 13850, 77830, 845490}},
                  {12, {91681, 1355, 90326, 0}}}},
        RowsCase{"QuickYearSpreadsInterestEvenly",
                 kYear,
                 kQuick,
                 {{1, {91458, 8125, 83333, 916667}},
                  {11, {91458, 8125, 83333, 83337}},
                  {12, {91462, 8125, 83337, 0}}}},
        // 105000 / 12 = 8750 exactly; the instalments' remainder goes last.
        RowsCase{"OwnYearSpreadsInterestEvenly",
                 kYear,
                 kOwn,
                 {{1, {92083, 8750, 83333, 916667}},
                  {12, {92087, 8750, 83337, 0}}}},
        // The interest 594166666 over 60 rows: 9902777 each, and the
        // remainder of 46 on the last.
        RowsCase{"OwnFiveYearsInterestRemainderLast",
                 kFiveYears,
                 kOwn,
                 {{1, {26569444, 9902777, 16666667, 983333333}},
                  {60, {26569470, 9902823, 16666647, 0}}}},
        RowsCase{"AnnuityRepaidEarly",
                 {u"2", u"4", u"0"},
                 kAnnuity,
                 {{1, {1, 0, 1, 1}},
                  {2, {1, 0, 1, 0}},
                  {3, {0, 0, 0, 0}},
                  {4, {0, 0, 0, 0}}}},
        // Interest 252 over 100 rows: 2 a row, and the instalment 3 would
        // repay 99 of an amount of 60. Once it is repaid the rows are all
        // interest, and the last takes the rest of it.
        RowsCase{"QuickTinyAmountNeverOverpaid",
                 {u"60", u"100", u"100"},
                 kQuick,
                 {{1, {3, 2, 1, 59}},
                  {60, {3, 2, 1, 0}},
                  {61, {3, 3, 0, 0}},
                  {99, {3, 3, 0, 0}},
                  {100, {15, 15, 0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TermsAndMethod {
  const char* name;
  LoanInputs inputs;
  LoanMethod method;
};

void PrintTo(const TermsAndMethod& c, std::ostream* os) { *os << c.name; }

class LoanScheduleSumsTest : public testing::TestWithParam<TermsAndMethod> {};

// Whatever the terms, the rows follow one another and add up to the summary.
TEST_P(LoanScheduleSumsTest, AddUpToTheSummary) {
  const TermsAndMethod& c = GetParam();
  const LoanTerms terms = ReadOrFail(c.inputs);
  const MethodSummary summary = SummarizeLoan(c.method, terms);
  const std::vector<ScheduleRow> rows = LoanSchedule(summary, terms);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(terms.count));
  std::int64_t instalments = 0, interest = 0, principal = 0;
  // Kept apart from the rows' own remaining figure, so that an error in one row is not carried
  // into what is expected of the next.
  std::int64_t owed = terms.amount;
  for (const ScheduleRow& row : rows) {
    SCOPED_TRACE(row.number);
    // The row's position comes from its address in the vector, which works only while the loop
    // variable is a reference; a copy would have an address outside the array.
    EXPECT_EQ(row.number, &row - rows.data() + 1);
    EXPECT_EQ(row.instalment, row.interest + row.principal);
    // A negative share would still let the sums agree, as too much principal in one row could be
    // made good by a later one, so both shares are checked by themselves.
    EXPECT_GE(row.interest, 0);
    EXPECT_GE(row.principal, 0);
    // Has to come before the comparison, since a row states what is owed after its own payment.
    owed -= row.principal;
    EXPECT_EQ(row.remaining, owed);
    instalments += row.instalment;
    interest += row.interest;
    principal += row.principal;
  }
  // The rows can't be empty here: accepted terms have a count of at least 1, and the size was
  // checked against it above.
  EXPECT_EQ(rows.back().remaining, 0);
  EXPECT_EQ(rows.back().instalment, summary.lastInstalment);
  // The sums stay well inside 64 bits: the largest repayment in the cases is about 1.01 × 10^17,
  // against a limit near 9.2 × 10^18.
  EXPECT_EQ(instalments, summary.totalRepayment);
  EXPECT_EQ(interest, summary.totalInterest);
  EXPECT_EQ(principal, terms.amount);
  EXPECT_EQ(summary.totalRepayment, terms.amount + summary.totalInterest);
}

// The terms are picked for awkward rounding: the largest amount and count, an odd count with a
// rate of four decimals, and amounts smaller than the number of instalments. With 7 units over
// 1200 months most rows can repay nothing, and with a rate of 0.0001 % the interest on 1000000 is
// below one unit a month. With a single instalment, the first row is also the last.
INSTANTIATE_TEST_SUITE_P(
    Terms, LoanScheduleSumsTest,
    testing::Values(
        TermsAndMethod{"OwnLargest", kLargest, kOwn},
        TermsAndMethod{"QuickLargest", kLargest, kQuick},
        TermsAndMethod{"AnnuityLargest", kLargest, kAnnuity},
        TermsAndMethod{"OwnOddCount", {u"987654321", u"37", u"17.3456"}, kOwn},
        TermsAndMethod{"QuickOddCount", {u"987654321", u"37", u"17.3456"},
                       kQuick},
        TermsAndMethod{"AnnuityOddCount", {u"987654321", u"37", u"17.3456"},
                       kAnnuity},
        TermsAndMethod{"OwnTinyAmount", {u"7", u"1200", u"100"}, kOwn},
        TermsAndMethod{"QuickTinyAmount", {u"7", u"1200", u"100"}, kQuick},
        TermsAndMethod{"AnnuityTinyAmount", {u"7", u"1200", u"100"}, kAnnuity},
        // Rounding each row's share down would repay 99 of an amount of 60.
        TermsAndMethod{"OwnTinyAmountManyMonths", {u"60", u"100", u"100"},
                       kOwn},
        TermsAndMethod{"AnnuityTinyRate", {u"1000000", u"1200", u"0.0001"},
                       kAnnuity},
        TermsAndMethod{"QuickOneInstalment", {u"1", u"1", u"100"}, kQuick}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
