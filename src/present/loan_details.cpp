/*
 * Reads the loan's terms, summarizes them by each method, and writes the captions, the inputs line
 * and the file name from the result. Read either returns a refusal text or fills terms_ and
 * summaries_ together. The summaries follow the order of kMethods, so one method index selects
 * both a summary and its row, which Schedule and FileName depend on.
 */
#include "present/loan_details.h"

#include <algorithm>
#include <stdexcept>

#include "present/method_table.h"
#include "present/offer_fields.h"

namespace vamcalc {

std::vector<SummaryLine> SummaryLines(const MethodSummary& summary) {
  std::vector<SummaryLine> lines;
  lines.push_back({u"مبلغ هر قسط", summary.instalment, false});
  // The line appears only where the two differ, so the list has three or four lines and the totals
  // have no fixed position.
  if (summary.lastInstalment != summary.instalment) {
    lines.push_back({u"قسط آخر", summary.lastInstalment, false});
  }
  lines.push_back({u"جمع سود", summary.totalInterest, true});
  lines.push_back({u"جمع بازپرداخت", summary.totalRepayment, true});
  return lines;
}

std::u16string CaptionedFigure(const SummaryLine& line, Figures figures) {
  std::u16string text(line.caption);
  text += u": ";
  text += FigureText(line.value, figures);
  return text;
}

DetailsOutcome LoanDetails::Read(const LoanInputs& inputs,
                                 char16_t decimalSeparator) {
  const TermsOutcome outcome = ReadLoanTerms(inputs, decimalSeparator);
  // A refusal returns before any method is worked out, so no half-filled LoanDetails leaves this
  // function.
  if (const auto* rejection = std::get_if<TermsRejection>(&outcome)) {
    return TermsRejectionText(rejection->field);
  }
  LoanDetails details;
  details.terms_ = std::get<LoanTerms>(outcome);
  for (const MethodRow& row : kMethods) {
    details.summaries_.push_back(
        SummarizeLoan(row.method, details.terms_));
  }
  return details;
}

ScheduleTable LoanDetails::Schedule(std::size_t method, QDate loanDate) const {
  // The schedule is worked out anew on each call, from the stored summary; at() is what throws for
  // a method past the end.
  return ScheduleTable(LoanSchedule(summaries_.at(method), terms_), loanDate);
}

std::u16string LoanDetails::InputsLine(Figures figures) const {
  return u"مبلغ وام: " + FigureText(terms_.amount, figures) +
         u"    تعداد اقساط: " + FigureText(terms_.count, figures) +
         u"    درصد بهره: " + PercentText(terms_.rateE4, figures);
}

std::u16string LoanDetails::FileName(std::size_t method,
                                     std::u16string_view suffix) const {
  std::u16string name(kMethods.at(method).name);
  // Only plain spaces become "-"; any other character of the name, such as a zero-width
  // non-joiner, stays in the file name.
  std::replace(name.begin(), name.end(), u' ', u'-');
  // Plain keeps grouping signs and Persian digits out of the name whatever the reader picked: a
  // rateE4 of 235000 is written "23.5".
  name += u'-' + FigureText(terms_.amount, Figures::Plain) + u'-' +
          FigureText(terms_.count, Figures::Plain) + u'-' +
          PercentText(terms_.rateE4, Figures::Plain) + u'.';
  name += suffix;
  return name;
}

}  // namespace vamcalc
