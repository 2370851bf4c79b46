// A running loan's standing on a day as the standing window and its exports
// show it: the boxes read, the figures captioned in the digits picked, and
// the late instalments as a table. Every Persian line of it is here.
#pragma once

#include <QDate>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "loan/methods.h"
#include "loan/standing.h"
#include "present/figures.h"
#include "present/late_table.h"

namespace vamcalc {

// The boxes of the standing window, in their order.
enum class StandingBox { Paid, Day, Extra };

// A box that holds no value the standing can be worked out with, and the
// Persian line that says what it takes.
struct StandingRefusal {
  StandingBox box;
  std::u16string message;
};

// A figure of the standing: its caption, its text and one line saying how
// it is counted.
struct StandingLine {
  std::u16string_view caption;
  std::u16string text;
  std::u16string_view how;
  bool inWords = false;  // the settlement, also written out for a cheque
};

// The rules the standing is worked out by, in Persian, a paragraph each.
std::u16string_view StandingRules();

// What one question to the loan gives.
struct StandingSheet {
  Standing standing;
  QDate day;
  std::int64_t extraE4;
  std::shared_ptr<const LateTable> late;
};

using StandingOutcome = std::variant<StandingRefusal, StandingSheet>;

class LoanStanding {
 public:
  // The penalty's percent over the rate that the window starts with: the
  // usual clause, the rate plus six percent a year.
  static constexpr std::int64_t kUsualExtraE4 = 60'000;

  // The loan of `terms` repaid by `summary`'s method, made on `loanDate`
  // (a valid date). Works out its schedule and due days once.
  // Never throws but for memory.
  LoanStanding(const LoanTerms& terms, const MethodSummary& summary,
               QDate loanDate);

  int Count() const { return terms_.count; }
  LoanMethod Method() const { return method_; }
  QDate LoanDate() const { return loanDate_; }

  // The last day a standing is worked out for: ten years after the last
  // instalment falls due.
  QDate LastDay() const { return lastDay_; }

  // How many instalments fall due on or before `day`.
  int DueOn(QDate day) const;

  // Reads the paid count (digits of any script, spaces around) and the
  // extra percent (at most four decimals, "." or «٫»), takes `day` from
  // LoanDate() to LastDay(), and works the standing out; the first box
  // that holds no such value is refused. Never throws but for memory.
  StandingOutcome Ask(std::u16string_view paid, QDate day,
                      std::u16string_view extra) const;

  // The figures of `sheet`, top first, in `figures`.
  static std::vector<StandingLine> Lines(const StandingSheet& sheet,
                                         Figures figures);

  // "تاریخ: …    اقساط پرداخت‌شده: …    جریمهٔ دیرکرد: …٪ بالای نرخ", the
  // question as printed above the table.
  std::u16string QuestionLine(const StandingSheet& sheet,
                              Figures figures) const;

 private:
  LoanTerms terms_;
  LoanMethod method_;
  QDate loanDate_;
  QDate lastDay_;
  std::vector<ScheduleRow> rows_;
  std::vector<std::int64_t> dueDays_;
};

}  // namespace vamcalc
