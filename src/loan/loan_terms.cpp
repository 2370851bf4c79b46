// Reading the three texts into LoanTerms. Only plain ASCII digits are taken,
// and in the rate one decimal separator: no spaces, sign, exponent or digit
// grouping, which the main window's lenient reading would allow. A text the
// methods accept is therefore always a number to the main window too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loan/methods.h"
#include "loan/term_limits.h"
#include "text/percent_text.h"
#include "text/typed_number.h"

namespace vamcalc {

namespace {

// A whole number of ASCII digits from 1 to `limit`.
std::optional<std::int64_t> ReadWhole(std::u16string_view text,
                                      std::int64_t limit) {
  const std::optional<std::int64_t> value = ReadWholeNumber(text, limit);
  if (!value || *value < 1 || *value > limit) return std::nullopt;
  return value;
}

}  // namespace

TermsOutcome ReadLoanTerms(const LoanInputs& inputs,
                           char16_t decimalSeparator) {
  const std::optional<std::int64_t> amount =
      ReadWhole(inputs.amount, kMaxAmount);
  if (!amount) return TermsRejection{LoanField::Amount};
  const std::optional<std::int64_t> count = ReadWhole(inputs.count, kMaxCount);
  if (!count) return TermsRejection{LoanField::Count};
  const std::optional<std::int64_t> rateE4 =
      ReadPercentE4(inputs.rate, std::u16string_view(&decimalSeparator, 1));
  if (!rateE4 || *rateE4 > kMaxRateE4) return TermsRejection{LoanField::Rate};
  return LoanTerms{*amount, static_cast<int>(*count), *rateE4};
}

}  // namespace vamcalc
