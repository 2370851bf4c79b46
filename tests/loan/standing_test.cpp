#include "loan/standing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// The expected figures are worked out by hand from the rules: a penalty or
// accrued interest is amount × yearly percent × days / 36 500, a half up.

namespace vamcalc {
namespace {

// A loan of 3000 at 12 % in three instalments, made on day 0 and due on
// days 31, 61 and 92; the penalty's extra percent is 6.
const std::vector<ScheduleRow> kRows = {{1, 1030, 30, 1000, 2000},
                                        {2, 1020, 20, 1000, 1000},
                                        {3, 1010, 10, 1000, 0}};
const std::vector<std::int64_t> kDue = {31, 61, 92};

StandingQuery Asked(int paid, std::int64_t day, std::int64_t extraE4 = 60'000) {
  return StandingQuery{3000, 120'000, extraE4, 0, day, paid};
}

struct Late {
  int number;
  std::int64_t daysLate;
  std::int64_t penalty;
  bool operator==(const Late&) const = default;
};

struct StandingCase {
  const char* name;
  StandingQuery query;
  int due;
  std::vector<Late> late;
  std::int64_t arrears;
  int settledAfter;
  std::int64_t principalOwed;
  std::int64_t accrued;
  std::int64_t settlement;
  std::int64_t forgiven;
};

class StandingTest : public testing::TestWithParam<StandingCase> {};

TEST_P(StandingTest, WorksOutEveryFigure) {
  const StandingCase& c = GetParam();
  const Standing s = WorkOutStanding(kRows, kDue, c.query);
  EXPECT_EQ(s.due, c.due);
  EXPECT_EQ(s.paid, c.query.paid);
  std::vector<Late> late;
  std::int64_t penalties = 0;
  for (const LateInstalment& l : s.late) {
    late.push_back({l.number, l.daysLate, l.penalty});
    EXPECT_EQ(l.instalment, kRows[static_cast<std::size_t>(l.number - 1)].instalment);
    penalties += l.penalty;
  }
  EXPECT_EQ(late, c.late);
  EXPECT_EQ(s.penalties, penalties);
  EXPECT_EQ(s.arrears, c.arrears);
  EXPECT_EQ(s.settledAfter, c.settledAfter);
  EXPECT_EQ(s.principalOwed, c.principalOwed);
  EXPECT_EQ(s.accrued, c.accrued);
  EXPECT_EQ(s.settlement, c.settlement);
  EXPECT_EQ(s.forgiven, c.forgiven);
}

INSTANTIATE_TEST_SUITE_P(
    Days, StandingTest,
    testing::Values(
        // The loan's own day: the amount owed, nothing accrued yet; the
        // three instalments' interest is forgiven.
        StandingCase{"LoanDay", Asked(0, 0), 0, {}, 0, 0, 3000, 0, 3000, 60},
        // 3000 × 12 % × 10 / 36 500 = 9.86.
        StandingCase{"NothingDueYet", Asked(0, 10), 0, {}, 0, 0, 3000, 10,
                     3010, 50},
        // Due on the day itself: owed, not late, and nothing accrues on
        // what is left.
        StandingCase{"DayOnADueDate", Asked(0, 31), 1, {}, 1030, 1, 2000, 0,
                     3030, 30},
        // 1030 × 18 % × 10 / 36 500 = 5.08; 2000 × 12 % × 10 / 36 500 = 6.58.
        StandingCase{"OneLate", Asked(0, 41), 1, {{1, 10, 5}}, 1035, 1, 2000,
                     7, 3042, 23},
        // 1030 × 12 % × 10 / 36 500 = 3.39.
        StandingCase{"NoExtraPercent", Asked(0, 41, 0), 1, {{1, 10, 3}}, 1033,
                     1, 2000, 7, 3040, 23},
        StandingCase{"PaidUpToDate", Asked(1, 41), 1, {}, 0, 1, 2000, 7, 2007,
                     23},
        // The second instalment paid before it falls due: nothing accrues
        // on the last thousand.
        StandingCase{"PaidAhead", Asked(2, 41), 1, {}, 0, 2, 1000, 0, 1000,
                     10},
        StandingCase{"AllPaid", Asked(3, 100), 3, {}, 0, 3, 0, 0, 0, 0},
        // Past the end with nothing paid: 161, 131 and 100 days late.
        StandingCase{"NothingPaidPastTheEnd", Asked(0, 192), 3,
                     {{1, 161, 82}, {2, 131, 66}, {3, 100, 50}}, 3258, 3, 0, 0,
                     3258, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every rounding takes a half up: 1825 × 1 % × 10 / 36 500 is 0.5 exactly.
TEST(StandingTest, HalfRoundsUp) {
  const std::vector<ScheduleRow> rows = {{1, 1826, 1, 1825, 0}};
  const std::vector<std::int64_t> due = {30};
  const Standing s = WorkOutStanding(rows, due, {1825, 10'000, 0, 0, 10, 0});
  EXPECT_EQ(s.accrued, 1);
  const Standing late = WorkOutStanding(rows, due, {1825, 0, 10'000, 0, 30 + 1000, 0});
  ASSERT_EQ(late.late.size(), 1u);
  // At a rate of 0 the extra percent alone: 1826 × 1 % × 1000 / 36 500 =
  // 50.03.
  EXPECT_EQ(late.late[0].penalty, 50);
}

// The largest loan, 10^15 over 1200 months at 100 %, nothing paid, asked
// about ten years after its last instalment at 100 % over the rate: the
// penalties pass 64 bits and are still summed exactly.
TEST(StandingTest, LargestLoanDecadesLate) {
  const LoanTerms terms{1'000'000'000'000'000, 1200, 1'000'000};
  const MethodSummary summary = SummarizeLoan(LoanMethod::Annuity, terms);
  const std::vector<ScheduleRow> rows = LoanSchedule(summary, terms);
  std::vector<std::int64_t> due;
  for (int k = 1; k <= 1200; ++k) due.push_back(k * 30);
  const std::int64_t day = 1200 * 30 + 3650;
  const Standing s = WorkOutStanding(
      rows, due, {terms.amount, terms.rateE4, 1'000'000, 0, day, 0});
  ASSERT_EQ(s.late.size(), 1200u);
  WideMoney penalties = 0;
  WideMoney instalments = 0;
  for (const LateInstalment& l : s.late) {
    EXPECT_EQ(l.daysLate, day - l.number * 30);
    penalties += l.penalty;
    instalments += l.instalment;
  }
  EXPECT_EQ(s.penalties, penalties);
  EXPECT_GT(s.penalties, WideMoney(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(s.arrears, instalments + penalties);
  EXPECT_EQ(s.settlement, s.arrears);
  EXPECT_EQ(s.principalOwed, 0);
  EXPECT_EQ(s.forgiven, 0);
}

TEST(StandingTest, RefusesWhatTheScheduleCannotHold) {
  EXPECT_THROW(WorkOutStanding(kRows, kDue, Asked(4, 10)),
               std::invalid_argument);
  EXPECT_THROW(WorkOutStanding(kRows, kDue, Asked(-1, 10)),
               std::invalid_argument);
  EXPECT_THROW(WorkOutStanding(kRows, kDue, Asked(0, -1)),
               std::invalid_argument);
  const std::vector<std::int64_t> twoDays = {31, 61};
  EXPECT_THROW(WorkOutStanding(kRows, twoDays, Asked(0, 10)),
               std::invalid_argument);
}

}  // namespace
}  // namespace vamcalc
