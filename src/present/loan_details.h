// A loan as the details window and its exports present it: the terms read
// once from the texts the main window calculated with, every method's
// summary with its captioned figures, and each method's schedule.
#pragma once

#include <QDate>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "loan/loan.h"
#include "loan/methods.h"
#include "present/figures.h"
#include "present/schedule_table.h"

namespace vamcalc {

// One captioned figure of a method's summary.
struct SummaryLine {
  std::u16string_view caption;
  std::int64_t value;
  bool inWords;  // also written out in words, for a cheque
};

// The lines of `summary`, top first: the instalment, the last instalment
// where it differs, the total interest and the total repayment.
std::vector<SummaryLine> SummaryLines(const MethodSummary& summary);

// "caption: figure", as the line is read out and printed.
std::u16string CaptionedFigure(const SummaryLine& line, Figures figures);

class LoanDetails;

// What LoanDetails::Read gives: the details, or one Persian line saying
// which input the methods cannot serve, and why.
using DetailsOutcome = std::variant<std::u16string, LoanDetails>;

class LoanDetails {
 public:
  // Reads `inputs` (the main window's texts, read with `decimalSeparator`)
  // and works out every method of kMethods. Throws what SummarizeLoan throws.
  static DetailsOutcome Read(const LoanInputs& inputs,
                             char16_t decimalSeparator);

  const LoanTerms& Terms() const { return terms_; }

  // One summary per row of kMethods, in its order.
  const std::vector<MethodSummary>& Summaries() const { return summaries_; }

  // The schedule of kMethods[`method`], the loan made on `loanDate`.
  // Throws std::out_of_range for a method past kMethods.
  ScheduleTable Schedule(std::size_t method, QDate loanDate) const;

  // "مبلغ وام: …    تعداد اقساط: …    درصد بهره: …", the terms as read.
  std::u16string InputsLine(Figures figures) const;

  // The name a schedule of kMethods[`method`] is offered to be saved under:
  // the method's name with "-" between its words, then the amount, the
  // count and the rate in plain digits, joined by "-", then "." and
  // `suffix`: "اقساط-مساوی-1000000000-60-23.5.pdf".
  std::u16string FileName(std::size_t method, std::u16string_view suffix) const;

 private:
  LoanDetails() = default;

  LoanTerms terms_{};
  std::vector<MethodSummary> summaries_;
};

}  // namespace vamcalc
