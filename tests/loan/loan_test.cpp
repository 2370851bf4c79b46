/*
 * Checks the main loan calculation from typed texts to whole figures, through the three ways a
 * call can end: results, a rejection naming one input, or a thrown FloatingPointError. The first
 * two are alternatives of one variant, so a test asks for the one it expects and stops if the
 * other is there. Cases sit in tables of structs, and one short test body runs over each table.
 */
#include "loan/loan.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/floating_point.h"

namespace vamcalc {
namespace {

struct ResultCase {
  // Becomes the last part of the test's name, so it must be unique in its table and made of
  // letters and digits only, or GoogleTest refuses the case.
  const char* name;
  LoanInputs inputs;
  std::int64_t totalInterest;
  std::int64_t instalment;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class CalculateLoanResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(CalculateLoanResultTest, Computes) {
  const ResultCase& c = GetParam();
  const LoanOutcome outcome = CalculateLoan(c.inputs);
  const auto* results = std::get_if<LoanResults>(&outcome);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->totalInterest, c.totalInterest);
  EXPECT_EQ(results->instalment, c.instalment);
}

// Interest runs for floor(count / 2) + 1 months: 1000000 at 18 % costs 15000 a month, and 12 or 13
// instalments carry 7 months, 105000. The instalment is amount plus interest over the count,
// rounded down: 1105000 / 12 = 92083.33 gives 92083. A count of -3 gives floor(-1.5) + 1 = -1
// month, hence an interest of -10 and 1190 / -3 = -396.67, down to -397.
INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateLoanResultTest,
    testing::Values(
        ResultCase{"TwelveInstalments", {u"1000000", u"12", u"18"}, 105000, 92083},
        ResultCase{"ThirteenInstalments", {u"1000000", u"13", u"18"}, 105000, 85000},
        ResultCase{"OneInstalment", {u"1000000", u"1", u"18"}, 15000, 1015000},
        // Two and three instalments both carry two months of interest.
        ResultCase{"TwoInstalments", {u"1200", u"2", u"10"}, 20, 610},
        ResultCase{"ThreeInstalments", {u"1200", u"3", u"10"}, 20, 406},
        ResultCase{"FractionalInterest", {u"100", u"3", u"10"}, 1, 33},
        ResultCase{"ZeroRate", {u"1000", u"3", u"0"}, 0, 333},
        ResultCase{"SpacesAndSigns", {u" +1000000 ", u"12", u"1.8e1"}, 105000, 92083},
        // Negative inputs are computed; results round toward -infinity.
        ResultCase{"NegativeAmount", {u"-100", u"3", u"10"}, -2, -34},
        ResultCase{"NegativeCount", {u"1200", u"-3", u"10"}, -10, -397},
        // Results pass 2^31 every day in rials.
        ResultCase{"BeyondThirtyTwoBits", {u"30000000000", u"12", u"18"},
                   3150000000, 2762500000},
        // The largest double below 2^63.
        ResultCase{"LargestSixtyFourBit", {u"9223372036854774784", u"1", u"0"},
                   0, 9223372036854774784LL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateLoanTest, AcceptsTheGivenSeparatorOnly) {
  const LoanOutcome comma = CalculateLoan({u"1000", u"2", u"1,5"}, u',');
  ASSERT_TRUE(std::holds_alternative<LoanResults>(comma));
  EXPECT_EQ(std::get<LoanResults>(comma).totalInterest, 2);  // 15 * 2 / 12
  // With a comma as separator the dot is no part of a number, so the rate is turned down rather
  // than read as 15 or cut to 1.
  const LoanOutcome dot = CalculateLoan({u"1000", u"2", u"1.5"}, u',');
  ASSERT_TRUE(std::holds_alternative<LoanRejection>(dot));
  EXPECT_EQ(std::get<LoanRejection>(dot).field, LoanField::Rate);
}

struct RejectionCase {
  const char* name;
  LoanInputs inputs;
  LoanField field;
  std::u16string message;
};

void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.name; }

class CalculateLoanRejectionTest
    : public testing::TestWithParam<RejectionCase> {};

// The value -1 is refused as amount and as count, however it is spelled, while -100 and -3 are
// computed. A rate of 1e5000 is beyond even the 80-bit range and is rejected as no number; 1e400
// fits there and overflows only when stored as a double.
TEST_P(CalculateLoanRejectionTest, RejectsTheFirstBadInput) {
  const RejectionCase& c = GetParam();
  const LoanOutcome outcome = CalculateLoan(c.inputs);
  const auto* rejection = std::get_if<LoanRejection>(&outcome);
  ASSERT_NE(rejection, nullptr);
  EXPECT_EQ(rejection->field, c.field);
  // The message is looked up from the field alone, so an empty text and a -1 in the same field
  // share one message.
  EXPECT_EQ(RejectionMessage(rejection->field), c.message);
}

const std::u16string kAmountMessage = u"خطا : مبلغ وام وارد شده صحیح نیست";
const std::u16string kCountMessage = u"خطا : مبلغ قسط وارد شده صحیح نیست";
const std::u16string kRateMessage = u"خطا : درصد سود وارد شده صحیح نیست";

// A later text that would overflow proves it was never read.
INSTANTIATE_TEST_SUITE_P(
    Order, CalculateLoanRejectionTest,
    testing::Values(
        RejectionCase{"AllEmpty", {u"", u"", u""}, LoanField::Amount, kAmountMessage},
        RejectionCase{"AmountEmptyLaterOverflow", {u"", u"1e400", u"1e400"},
                      LoanField::Amount, kAmountMessage},
        RejectionCase{"AmountMinusOne", {u"-1", u"12", u"18"}, LoanField::Amount,
                      kAmountMessage},
        RejectionCase{"AmountMinusOneAsFraction", {u"-1.0", u"12", u"18"},
                      LoanField::Amount, kAmountMessage},
        RejectionCase{"CountPasted", {u"1000", u"abc", u"1e400"}, LoanField::Count,
                      kCountMessage},
        RejectionCase{"CountMinusOne", {u"1000", u"-1", u"18"}, LoanField::Count,
                      kCountMessage},
        RejectionCase{"RateBlank", {u"1000", u"12", u"  "}, LoanField::Rate,
                      kRateMessage},
        RejectionCase{"RateBeyondExtended", {u"1000", u"12", u"1e5000"},
                      LoanField::Rate, kRateMessage}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  LoanInputs inputs;
  FloatingPointError::Kind kind;
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CalculateLoanErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(CalculateLoanErrorTest, Throws) {
  const ErrorCase& c = GetParam();
  try {
    CalculateLoan(c.inputs);
    // Reached only if the call returns normally. An exception of another type is not caught here
    // and fails the test through GoogleTest.
    FAIL() << "no error";
  } catch (const FloatingPointError& e) {
    EXPECT_EQ(e.kind(), c.kind);
    EXPECT_STREQ(e.what(), c.message);
  }
}

using Kind = FloatingPointError::Kind;
constexpr const char* kDivision = "Floating point division by zero";
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

// The kind depends on the numerator when the count is 0: 1015 / 0 is a division by zero, 0 / 0 an
// invalid operation. An amount of -1000 at -1200 % earns 1000 in its one month, so the sum is 0
// and the second kind applies. A count of 2e19 halves to 1e19, past 2^63, so the month factor
// already fails before any result is rounded.
INSTANTIATE_TEST_SUITE_P(
    FloatingPoint, CalculateLoanErrorTest,
    testing::Values(
        ErrorCase{"ZeroCount", {u"1000", u"0", u"18"}, Kind::DivisionByZero, kDivision},
        ErrorCase{"ZeroOverZero", {u"0", u"0", u"18"}, Kind::InvalidOperation, kInvalid},
        ErrorCase{"InterestCancelsAmount", {u"-1000", u"0", u"-1200"},
                  Kind::InvalidOperation, kInvalid},
        // An input overflows when stored, before its own test for a number
        // and before any later input is read.
        ErrorCase{"AmountOverflow", {u"1e309", u"", u""}, Kind::Overflow, kOverflow},
        ErrorCase{"CountOverflow", {u"1", u"1e500", u""}, Kind::Overflow, kOverflow},
        ErrorCase{"RateOverflow", {u"1", u"1", u"-1e400"}, Kind::Overflow, kOverflow},
        ErrorCase{"YearlyInterestOverflow", {u"1e200", u"12", u"1e200"},
                  Kind::Overflow, kOverflow},
        ErrorCase{"TotalInterestOverflow", {u"1e300", u"1e10", u"1e10"},
                  Kind::Overflow, kOverflow},
        ErrorCase{"InstalmentOverflow", {u"1e300", u"1e-300", u"0"},
                  Kind::Overflow, kOverflow},
        ErrorCase{"MonthFactorBeyond64Bits", {u"1", u"2e19", u"0"},
                  Kind::InvalidOperation, kInvalid},
        ErrorCase{"ResultBeyond64Bits", {u"1e19", u"1", u"0"},
                  Kind::InvalidOperation, kInvalid},
        ErrorCase{"NegativeResultBeyond64Bits", {u"-1e19", u"1", u"0"},
                  Kind::InvalidOperation, kInvalid}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
