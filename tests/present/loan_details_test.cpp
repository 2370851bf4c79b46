/*
 * Follows a loan from typed text to what is shown of it. Reading the inputs yields either the
 * details or a one-line rejection; from the details come the line of terms, a summary for each
 * method and the schedule of a picked method. Methods are picked by their position in kMethods, so
 * the indexes 0, 1 and 2 used here depend on that table's order.
 */
#include "present/loan_details.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "present/due_dates.h"
#include "present/method_table.h"

namespace vamcalc {
namespace {

// A rejection is first recorded as a failure, which does not stop the test; std::get then throws,
// so no test goes on with details that were never read. The outcome is not const, so that the
// details can be moved out of it.
LoanDetails Read(const LoanInputs& inputs) {
  DetailsOutcome outcome = LoanDetails::Read(inputs, u'.');
  EXPECT_TRUE(std::holds_alternative<LoanDetails>(outcome));
  return std::get<LoanDetails>(std::move(outcome));
}

// 1201 is one past the highest count allowed, while the amount and the rate are in range, so the
// line can only be about the count.
TEST(LoanDetailsTest, RejectionIsOnePersianLine) {
  const DetailsOutcome outcome =
      LoanDetails::Read({u"1000000", u"1201", u"18"}, u'.');
  ASSERT_TRUE(std::holds_alternative<std::u16string>(outcome));
  EXPECT_EQ(std::get<std::u16string>(outcome),
            u"تعداد اقساط باید عددی صحیح از ۱ تا ۱٬۲۰۰ باشد");
}

// One summary a method, in the table's order, each the method's own.
TEST(LoanDetailsTest, SummariesInTheTablesOrder) {
  const LoanDetails details = Read({u"1000000000", u"60", u"23"});
  ASSERT_EQ(details.Summaries().size(), kMethods.size());
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    EXPECT_EQ(details.Summaries()[i].method, kMethods[i].method);
  }
  // Labels in the right order could still sit on the wrong figures; this ties position 2 to the
  // annuity's own instalment.
  EXPECT_EQ(details.Summaries()[2].instalment, 28190471);
}

struct InputsCase {
  const char* name;
  LoanInputs inputs;
  Figures figures;
  std::u16string_view expected;
};

class InputsLineTest : public testing::TestWithParam<InputsCase> {};

// The terms as read, grouped, whatever was typed around them.
TEST_P(InputsLineTest, TermsAsRead) {
  EXPECT_EQ(Read(GetParam().inputs).InputsLine(GetParam().figures),
            GetParam().expected);
}

// Leading zeros carry no meaning: "012" is twelve, not an octal number, and "007.50" comes back as
// 7.5. The count is grouped like the amount, so 1200 shows a separator.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputsLineTest,
    testing::Values(
        InputsCase{"Persian",
                   {u"1000000000", u"60", u"23"},
                   Figures::Persian,
                   u"مبلغ وام: ۱٬۰۰۰٬۰۰۰٬۰۰۰    تعداد اقساط: ۶۰    درصد بهره: ۲۳"},
        InputsCase{"Latin",
                   {u"1000000000", u"1200", u"23"},
                   Figures::Latin,
                   u"مبلغ وام: 1,000,000,000    تعداد اقساط: 1,200    "
                   u"درصد بهره: 23"},
        InputsCase{"LeadingAndTrailingZeros",
                   {u"000000000000001000", u"012", u"007.50"},
                   Figures::Persian,
                   u"مبلغ وام: ۱٬۰۰۰    تعداد اقساط: ۱۲    درصد بهره: ۷٫۵"}),
    [](const auto& info) { return std::string(info.param.name); });

// The method is an index into the summaries, not a LoanMethod value.
struct SummaryCase {
  const char* name;
  std::size_t method;
  Figures figures;
  std::vector<std::u16string> expected;
};

class SummaryLinesTest : public testing::TestWithParam<SummaryCase> {};

// Each figure with its caption, as it is read out and printed; the last
// instalment only where it differs.
TEST_P(SummaryLinesTest, CaptionedFigures) {
  const LoanDetails details = Read({u"1000000000", u"60", u"23"});
  std::vector<std::u16string> lines;
  for (const SummaryLine& line :
       SummaryLines(details.Summaries()[GetParam().method])) {
    lines.push_back(CaptionedFigure(line, GetParam().figures));
  }
  EXPECT_EQ(lines, GetParam().expected);
}

// The last instalment takes up what rounding leaves over. For the annuity, 59 × 28,190,471 +
// 28,190,472 = 1,691,428,261 repaid, and taking off the 1,000,000,000 lent leaves 691,428,261 of
// interest.
INSTANTIATE_TEST_SUITE_P(
    Summaries, SummaryLinesTest,
    testing::Values(
        SummaryCase{"OwnPersian",
                    0,
                    Figures::Persian,
                    {u"مبلغ هر قسط: ۲۶٬۵۶۹٬۴۴۴", u"قسط آخر: ۲۶٬۵۶۹٬۴۷۰",
                     u"جمع سود: ۵۹۴٬۱۶۶٬۶۶۶",
                     u"جمع بازپرداخت: ۱٬۵۹۴٬۱۶۶٬۶۶۶"}},
        SummaryCase{"QuickRuleLatin",
                    1,
                    Figures::Latin,
                    {u"مبلغ هر قسط: 26,409,722", u"قسط آخر: 26,409,735",
                     u"جمع سود: 584,583,333",
                     u"جمع بازپرداخت: 1,584,583,333"}},
        SummaryCase{"AnnuityPersian",
                    2,
                    Figures::Persian,
                    {u"مبلغ هر قسط: ۲۸٬۱۹۰٬۴۷۱", u"قسط آخر: ۲۸٬۱۹۰٬۴۷۲",
                     u"جمع سود: ۶۹۱٬۴۲۸٬۲۶۱",
                     u"جمع بازپرداخت: ۱٬۶۹۱٬۴۲۸٬۲۶۱"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryLinesTest, NoLastInstalmentWhenAllAreEqual) {
  // 1 200 000 over 12 at 0 %: twelve instalments of 100 000.
  const LoanDetails details = Read({u"1200000", u"12", u"0"});
  const std::vector<SummaryLine> lines = SummaryLines(details.Summaries()[1]);
  // An assertion rather than an expectation, because the lines below index the vector and would
  // read past its end if it were shorter.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].value, 100000);
  // The instalment is not marked for writing in words; the two totals after it, interest and
  // repayment, are.
  EXPECT_FALSE(lines[0].inWords);
  EXPECT_TRUE(lines[1].inWords);
  EXPECT_TRUE(lines[2].inWords);
}

TEST(LoanDetailsTest, ScheduleOfThePickedMethod) {
  const LoanDetails details = Read({u"1000000000", u"60", u"23"});
  const ScheduleTable table =
      details.Schedule(2, JalaliCalendar().dateFromParts(1403, 11, 30));
  ASSERT_EQ(table.LineCount(), 61);
  EXPECT_EQ(table.Cell(0, 1, Figures::Persian), u"۱۴۰۳/۱۲/۳۰");
  EXPECT_EQ(table.Cell(0, 2, Figures::Latin), u"28,190,471");
  EXPECT_EQ(table.Cell(60, 2, Figures::Plain), u"1691428261");
  // The first index past the methods must throw, not read beyond the summaries.
  EXPECT_THROW(details.Schedule(kMethods.size(), QDate()), std::out_of_range);
}

}  // namespace
}  // namespace vamcalc
