#include "loan/loan.h"

#include <cmath>
#include <optional>

#include "arith/floating_point.h"
#include "text/number_text.h"

namespace vamcalc {

namespace {

// An input as the calculation stores it, or nothing when it is not a number.
// Storing comes first, so an input beyond the double range overflows before
// it could be rejected.
std::optional<double> ReadInput(const std::u16string& text, char16_t separator) {
  const double value = StoreDouble(ParseNumberDef(text, separator));
  if (value == -1) return std::nullopt;
  return value;
}

}  // namespace

std::u16string_view RejectionMessage(LoanField field) {
  switch (field) {
    case LoanField::Amount:
      return u"خطا : مبلغ وام وارد شده صحیح نیست";
    case LoanField::Count:
      return u"خطا : مبلغ قسط وارد شده صحیح نیست";
    case LoanField::Rate:
      return u"خطا : درصد سود وارد شده صحیح نیست";
  }
  return {};
}

std::int64_t InterestMonths(long double count) {
  return FloorToInt64(std::floor(count / 2) + 1);
}

LoanOutcome CalculateLoan(const LoanInputs& inputs, char16_t decimalSeparator) {
  const auto reject = [](LoanField field) { return LoanRejection{field}; };
  const auto amount = ReadInput(inputs.amount, decimalSeparator);
  if (!amount) return reject(LoanField::Amount);
  const auto count = ReadInput(inputs.count, decimalSeparator);
  if (!count) return reject(LoanField::Count);
  const auto rate = ReadInput(inputs.rate, decimalSeparator);
  if (!rate) return reject(LoanField::Rate);
  return LoanFigures(*amount, *count, *rate);
}

LoanResults LoanFigures(double amount, double count, double rate) {
  const long double P = amount;
  const long double n = count;
  const double yearly = StoreDouble(P * rate / 100);
  const std::int64_t months = InterestMonths(n);
  const double interest = StoreDouble(months * (yearly / 12.0L));
  const double total = StoreDouble(P + interest);
  // Both quotients exist before either result is handed out, so a failure
  // leaves the caller's previous results untouched.
  const double instalment = StoreDouble(Divide(total, n));
  return LoanResults{FloorToInt64(interest), FloorToInt64(instalment)};
}

}  // namespace vamcalc
