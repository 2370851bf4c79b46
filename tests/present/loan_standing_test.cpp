#include "present/loan_standing.h"

#include <gtest/gtest.h>

#include <QDate>
#include <string>
#include <variant>
#include <vector>

#include "present/due_dates.h"
#include "present/loan_details.h"
#include "present/method_table.h"

// The worked examples' figures were worked out by hand from the rules:
// instalment k due k months after the loan date (the month's last day when
// it is shorter), a penalty of instalment × (rate + extra) × days / 36 500
// and accrued interest of principal × rate × days / 36 500, each a half up.

namespace vamcalc {
namespace {

QDate Jalali(int year, int month, int day) {
  return JalaliCalendar().dateFromParts(year, month, day);
}

LoanStanding StandingOf(const LoanInputs& inputs, LoanMethod method,
                        QDate loanDate) {
  const DetailsOutcome outcome = LoanDetails::Read(inputs, u'.');
  const auto& details = std::get<LoanDetails>(outcome);
  const auto at = static_cast<std::size_t>(&RowOf(method) - kMethods.data());
  return LoanStanding(details.Terms(), details.Summaries().at(at), loanDate);
}

struct Late {
  int number;
  std::int64_t daysLate;
  std::int64_t penalty;
  bool operator==(const Late&) const = default;
};

struct ExampleCase {
  const char* name;
  LoanInputs loan;
  LoanMethod method;
  QDate loanDate;
  std::u16string paid;
  QDate day;
  int due;
  std::vector<Late> late;
  std::int64_t arrears;
  std::int64_t principalOwed;
  std::int64_t accrued;
  std::int64_t settlement;
  std::int64_t forgiven;
};

class WorkedExampleTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExampleTest, EveryFigure) {
  const ExampleCase& c = GetParam();
  const LoanStanding loan = StandingOf(c.loan, c.method, c.loanDate);
  const StandingOutcome outcome = loan.Ask(c.paid, c.day, u"6");
  const auto* sheet = std::get_if<StandingSheet>(&outcome);
  ASSERT_NE(sheet, nullptr);
  const Standing& s = sheet->standing;
  EXPECT_EQ(s.due, c.due);
  std::vector<Late> late;
  for (const LateInstalment& l : s.late) {
    late.push_back({l.number, l.daysLate, l.penalty});
  }
  EXPECT_EQ(late, c.late);
  EXPECT_EQ(s.arrears, c.arrears);
  EXPECT_EQ(s.principalOwed, c.principalOwed);
  EXPECT_EQ(s.accrued, c.accrued);
  EXPECT_EQ(s.settlement, c.settlement);
  EXPECT_EQ(s.forgiven, c.forgiven);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, WorkedExampleTest,
    testing::Values(
        ExampleCase{"EqualInstalmentsTwoLate",
                    {u"1000000000", u"60", u"23"}, LoanMethod::Annuity,
                    Jalali(1403, 11, 30), u"10", Jalali(1404, 12, 15), 12,
                    {{11, 45, 1'007'906}, {12, 15, 335'969}}, 57'724'817,
                    879'537'498, 8'313'437, 945'575'752, 465'291'674},
        // Instalment 6 falls due on 1404/07/30: the seventh month has no
        // 31st.
        ExampleCase{"QuickRuleFromThe31st",
                    {u"1000000000", u"36", u"18"}, LoanMethod::QuickRule,
                    Jalali(1404, 1, 31), u"5", Jalali(1404, 9, 10), 7,
                    {{6, 40, 933'333}, {7, 10, 233'333}}, 72'138'888,
                    805'555'554, 3'972'603, 881'667'045, 219'569'066}),
    [](const auto& info) { return std::string(info.param.name); });

// The calendar's corners: a loan made on the last day of a leap Esfand
// falls due on the last day of each later Esfand, 29 or 30 days long, and
// a day counts as late from the day after.
TEST(LoanStandingTest, EsfandInCommonAndLeapYears) {
  // 1403 is a leap year, 1404 a common one.
  const LoanStanding loan = StandingOf({u"1200000", u"24", u"12"},
                                       LoanMethod::Annuity, Jalali(1403, 12, 30));
  EXPECT_EQ(loan.DueOn(Jalali(1404, 12, 28)), 11);
  EXPECT_EQ(loan.DueOn(Jalali(1404, 12, 29)), 12);
  const auto sheet = std::get<StandingSheet>(loan.Ask(u"11", Jalali(1405, 1, 1), u"0"));
  ASSERT_EQ(sheet.standing.late.size(), 1u);
  EXPECT_EQ(sheet.standing.late[0].number, 12);
  EXPECT_EQ(sheet.standing.late[0].daysLate, 1);
}

struct RefusalCase {
  const char* name;
  std::u16string paid;
  QDate day;
  std::u16string extra;
  StandingBox box;
};

class StandingRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(StandingRefusalTest, NamesTheBox) {
  const RefusalCase& c = GetParam();
  const LoanStanding loan = StandingOf({u"1000000", u"12", u"18"},
                                       LoanMethod::Annuity, Jalali(1403, 1, 15));
  const StandingOutcome outcome = loan.Ask(c.paid, c.day, c.extra);
  const auto* refusal = std::get_if<StandingRefusal>(&outcome);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->box, c.box);
  EXPECT_FALSE(refusal->message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, StandingRefusalTest,
    testing::Values(
        RefusalCase{"PaidPastTheCount", u"13", Jalali(1403, 5, 1), u"6",
                    StandingBox::Paid},
        RefusalCase{"PaidEmpty", u"", Jalali(1403, 5, 1), u"6",
                    StandingBox::Paid},
        RefusalCase{"PaidNegative", u"-1", Jalali(1403, 5, 1), u"6",
                    StandingBox::Paid},
        RefusalCase{"DayBeforeTheLoan", u"0", Jalali(1403, 1, 14), u"6",
                    StandingBox::Day},
        // The last instalment falls due on 1404/01/15.
        RefusalCase{"DayPastTenYearsAfterTheEnd", u"0", Jalali(1414, 1, 16),
                    u"6", StandingBox::Day},
        RefusalCase{"ExtraOverAHundred", u"0", Jalali(1403, 5, 1), u"100.0001",
                    StandingBox::Extra},
        RefusalCase{"ExtraFiveDecimals", u"0", Jalali(1403, 5, 1), u"6.12345",
                    StandingBox::Extra}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes take what a Persian keyboard types: «۶٫۵» and «۱۲».
TEST(LoanStandingTest, PersianDigitsAndPoint) {
  const LoanStanding loan = StandingOf({u"1000000", u"12", u"18"},
                                       LoanMethod::Annuity, Jalali(1403, 1, 15));
  EXPECT_EQ(loan.LastDay(), Jalali(1414, 1, 15));
  const auto sheet =
      std::get<StandingSheet>(loan.Ask(u" ۱۲ ", Jalali(1414, 1, 15), u"۶٫۵"));
  EXPECT_EQ(sheet.standing.paid, 12);
  EXPECT_EQ(sheet.extraE4, 65'000);
  EXPECT_EQ(sheet.standing.settlement, 0);
}

}  // namespace
}  // namespace vamcalc
