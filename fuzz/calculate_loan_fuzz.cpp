// Hammers the loan calculation with any three texts and with numbers of
// every magnitude in every decimal separator the regional settings may
// give, and holds it to a second calculation with GNU MPFR, which rounds
// each step of the calculation's definition at the precision and range it
// is stored in: the same rejection of the first unreadable field with its
// message, the same floating-point error with its whole message, or the
// same two results.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "arith/floating_point.h"
#include "fuzz_input.h"
#include "generator.h"
#include "loan/loan.h"
#include "mpfr_oracle.h"

namespace vamcalc::fuzz {
namespace {

using ErrorKind = FloatingPointError::Kind;

// The message of each floating-point error, in the order of its kinds.
constexpr std::array<std::string_view, 3> kErrorMessages = {
    "Floating point division by zero",
    "Invalid floating point operation",
    "Floating point overflow",
};

// What the calculation must end in.
struct Expectation {
  enum class Kind { Rejection, Error, Results } kind;
  LoanField field = LoanField::Amount;  // for a rejection
  ErrorKind error = ErrorKind::Overflow;  // for an error
  LoanResults results{};                  // for results
};

Expectation Rejection(LoanField field) {
  return {Expectation::Kind::Rejection, field};
}

Expectation Error(ErrorKind error) {
  return {Expectation::Kind::Error, LoanField::Amount, error};
}

// The message of each rejection, in the order of LoanField.
constexpr std::array<std::u16string_view, 3> kRejectionMessages = {
    u"خطا : مبلغ وام وارد شده صحیح نیست",
    u"خطا : مبلغ قسط وارد شده صحیح نیست",
    u"خطا : درصد سود وارد شده صحیح نیست",
};

// The three inputs, each read at extended precision and stored as a
// double; an overflow while storing comes before the -1 test.
std::variant<std::array<double, 3>, Expectation> ReadAll(
    const LoanInputs& inputs, char16_t separator) {
  const std::array<std::pair<LoanField, const std::u16string*>, 3> fields = {
      {{LoanField::Amount, &inputs.amount},
       {LoanField::Count, &inputs.count},
       {LoanField::Rate, &inputs.rate}}};
  std::array<double, 3> stored{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<long double> read =
        OracleRead(*fields[i].second, separator);
    const std::optional<double> value = OracleStore(read.value_or(-1));
    if (!value) return Error(ErrorKind::Overflow);
    if (*value == -1) return Rejection(fields[i].first);
    stored[i] = *value;
  }
  return stored;
}

// The calculation step by step, each intermediate rounded to extended and
// each stored value to double: e = P r / 100, k = floor(n / 2) + 1,
// I = k (e / 12), T = P + I, q = T / n, then the floors of I and q.
Expectation Expect(const LoanInputs& inputs, char16_t separator) {
  const auto read = ReadAll(inputs, separator);
  if (const auto* stop = std::get_if<Expectation>(&read)) return *stop;
  const auto [P, n, r] = std::get<std::array<double, 3>>(read);

  const std::optional<double> e = OracleStore(OracleDiv(OracleMul(P, r), 100));
  if (!e) return Error(ErrorKind::Overflow);
  const std::optional<std::int64_t> k =
      OracleFloorToInt64(OracleAdd(OracleFloor(OracleDiv(n, 2)), 1));
  if (!k) return Error(ErrorKind::InvalidOperation);
  const std::optional<double> I =
      OracleStore(OracleMul(static_cast<long double>(*k), OracleDiv(*e, 12)));
  if (!I) return Error(ErrorKind::Overflow);
  const std::optional<double> T = OracleStore(OracleAdd(P, *I));
  if (!T) return Error(ErrorKind::Overflow);
  if (n == 0) {
    return Error(*T == 0 ? ErrorKind::InvalidOperation
                         : ErrorKind::DivisionByZero);
  }
  const std::optional<double> q = OracleStore(OracleDiv(*T, n));
  if (!q) return Error(ErrorKind::Overflow);
  const std::optional<std::int64_t> totalInterest = OracleFloorToInt64(*I);
  const std::optional<std::int64_t> instalment = OracleFloorToInt64(*q);
  if (!totalInterest || !instalment) {
    return Error(ErrorKind::InvalidOperation);
  }
  return {Expectation::Kind::Results, LoanField::Amount, ErrorKind::Overflow,
          {*totalInterest, *instalment}};
}

std::u16string Describe(const LoanInputs& inputs) {
  return inputs.amount + u" | " + inputs.count + u" | " + inputs.rate;
}

void CheckOutcome(const LoanOutcome& outcome, const Expectation& expected,
                  const LoanInputs& inputs) {
  if (const auto* rejection = std::get_if<LoanRejection>(&outcome)) {
    if (expected.kind != Expectation::Kind::Rejection ||
        rejection->field != expected.field) {
      Fail("rejected another field than the first unreadable one",
           Describe(inputs));
    }
    if (RejectionMessage(rejection->field) !=
        kRejectionMessages[static_cast<std::size_t>(rejection->field)]) {
      Fail("the rejection has the wrong message", Describe(inputs));
    }
    return;
  }
  const auto& results = std::get<LoanResults>(outcome);
  if (expected.kind != Expectation::Kind::Results) {
    Fail("computed results where MPFR rejects a field or fails",
         Describe(inputs));
  }
  if (results.totalInterest != expected.results.totalInterest ||
      results.instalment != expected.results.instalment) {
    Fail("the results differ from MPFR's", Describe(inputs));
  }
}

void CheckInputs(const LoanInputs& inputs, char16_t separator) {
  const Expectation expected = Expect(inputs, separator);
  try {
    CheckOutcome(CalculateLoan(inputs, separator), expected, inputs);
  } catch (const FloatingPointError& error) {
    if (expected.kind != Expectation::Kind::Error ||
        error.what() != kErrorMessages[static_cast<std::size_t>(expected.error)]) {
      Fail("a floating-point error where MPFR has another outcome",
           Describe(inputs));
    }
  } catch (...) {
    Fail("CalculateLoan threw something other than a floating-point error",
         Describe(inputs));
  }
}

// One field's text: a number text from the generator (now and then
// disturbed), a count of a few digits, -1, the empty text, or up to 255
// code units (a byte with their number, then two bytes each).
std::u16string Field(ByteSource& bytes, char16_t separator) {
  switch (bytes.Below(10)) {
    case 0: return {};
    case 1: return u"-1";
    case 2: {
      std::u16string units;
      for (std::size_t n = bytes.Byte(); n > 0; --n) units += bytes.Unit();
      return units;
    }
    case 3: case 4: return DigitText(bytes, 3);
    default: {
      std::u16string text = NumberText(bytes, separator);
      if (bytes.OneIn(4)) Disturb(bytes, text, separator);
      return text;
    }
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

// A separator, then the three fields one after the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  ByteSource bytes(data, size);
  const char16_t separator = Separator(bytes);
  vamcalc::LoanInputs inputs;
  inputs.amount = Field(bytes, separator);
  inputs.count = Field(bytes, separator);
  inputs.rate = Field(bytes, separator);
  CheckInputs(inputs, separator);
  return 0;
}
