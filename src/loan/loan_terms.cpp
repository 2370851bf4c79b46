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
#include "text/number_text.h"

namespace vamcalc {

namespace {

constexpr std::size_t kMaxRateDecimals = 4;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of `digits` when it holds ASCII digits only and is at most
// `limit`; nothing otherwise. An empty text is 0.
std::optional<std::int64_t> ReadDigits(std::u16string_view digits,
                                       std::int64_t limit) {
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - u'0');
    // Checked at every digit, so that a long text cannot overflow.
    if (value > limit) return std::nullopt;
  }
  return value;
}

// A whole number from 1 to `limit`, at least one digit.
std::optional<std::int64_t> ReadWhole(std::u16string_view text,
                                      std::int64_t limit) {
  if (text.empty()) return std::nullopt;
  const std::optional<std::int64_t> value = ReadDigits(text, limit);
  if (!value || *value < 1) return std::nullopt;
  return value;
}

// The rate times 10^4: digits, then perhaps the separator and up to four
// digits, at least one digit in all ("5." and ".5" are 5 and 0.5).
std::optional<std::int64_t> ReadRateE4(std::u16string_view text,
                                       char16_t separator) {
  const std::size_t at = text.find(separator);
  const std::u16string_view whole = text.substr(0, at);
  const std::u16string_view decimals =
      at == std::u16string_view::npos ? std::u16string_view{}
                                      : text.substr(at + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (decimals.size() > kMaxRateDecimals) return std::nullopt;
  const std::optional<std::int64_t> percent =
      ReadDigits(whole, kMaxRateE4 / 10'000);
  const std::optional<std::int64_t> fraction = ReadDigits(decimals, 9999);
  if (!percent || !fraction) return std::nullopt;
  std::int64_t fractionE4 = *fraction;
  for (std::size_t i = decimals.size(); i < kMaxRateDecimals; ++i) {
    fractionE4 *= 10;
  }
  const std::int64_t rateE4 = *percent * 10'000 + fractionE4;
  if (rateE4 > kMaxRateE4) return std::nullopt;
  return rateE4;
}

TermsRejection Reject(LoanField field, std::u16string_view message) {
  return TermsRejection{field, std::u16string(message)};
}

}  // namespace

TermsOutcome ReadLoanTerms(const LoanInputs& inputs,
                           char16_t decimalSeparator) {
  const std::optional<std::int64_t> amount =
      ReadWhole(inputs.amount, kMaxAmount);
  if (!amount) return Reject(LoanField::Amount, kAmountMessage);
  const std::optional<std::int64_t> count = ReadWhole(inputs.count, kMaxCount);
  if (!count) return Reject(LoanField::Count, kCountMessage);
  const std::optional<std::int64_t> rateE4 =
      ReadRateE4(inputs.rate, decimalSeparator);
  if (!rateE4) return Reject(LoanField::Rate, kRateMessage);
  return LoanTerms{*amount, static_cast<int>(*count), *rateE4};
}

LoanInputs LoanTermsTexts(const LoanTerms& terms) {
  std::u16string rate = WholeNumberText(terms.rateE4 / 10'000);
  const std::int64_t decimals = terms.rateE4 % 10'000;
  if (decimals != 0) {
    // Four places always, "5.0500": the decimal value is what is read, not
    // how it is spelled.
    const std::u16string digits = WholeNumberText(10'000 + decimals);
    rate += u'.';
    rate += digits.substr(1);
  }
  return {WholeNumberText(terms.amount), WholeNumberText(terms.count), rate};
}

}  // namespace vamcalc
