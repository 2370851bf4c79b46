// Hammers the loan calculation with any three texts: it ends in the
// rejection of the first unreadable one, in results, or in one of the three
// floating-point errors, and in nothing else.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_input.h"
#include "loan/loan.h"
#include "text/errors.h"
#include "text/number_text.h"

namespace vamcalc::fuzz {
namespace {

// The input's layout: one byte choosing the separator, one byte each for
// the lengths (in code units) of the amount and the count, then the code
// units of the three texts one after the other.
constexpr std::size_t kHeaderSize = 3;

// What reading the inputs in order must end in: a rejection of this field,
// an overflow while storing it, or (for none) a calculation.
struct Expectation {
  enum class Kind { Rejection, Overflow, Calculation } kind;
  LoanField field;
};

// The message of each rejection, in the order of LoanField.
constexpr std::array<std::u16string_view, 3> kRejectionMessages = {
    u"خطا : مبلغ وام وارد شده صحیح نیست",
    u"خطا : مبلغ قسط وارد شده صحیح نیست",
    u"خطا : درصد سود وارد شده صحیح نیست",
};

Expectation Expect(const LoanInputs& inputs, char16_t separator) {
  const std::array<std::pair<LoanField, const std::u16string*>, 3> fields = {
      {{LoanField::Amount, &inputs.amount},
       {LoanField::Count, &inputs.count},
       {LoanField::Rate, &inputs.rate}}};
  for (const auto& [field, text] : fields) {
    double stored;
    try {
      stored = StoreDouble(ParseNumberDef(*text, separator));
    } catch (const FloatingPointError&) {
      return {Expectation::Kind::Overflow, field};
    }
    if (stored == -1) return {Expectation::Kind::Rejection, field};
  }
  return {Expectation::Kind::Calculation, LoanField::Rate};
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
    if (rejection->message !=
        kRejectionMessages[static_cast<std::size_t>(rejection->field)]) {
      Fail("the rejection has the wrong message", Describe(inputs));
    }
  } else if (expected.kind != Expectation::Kind::Calculation) {
    Fail("computed results although a field is unreadable or overflows",
         Describe(inputs));
  }
}

void CheckInputs(const LoanInputs& inputs, char16_t separator) {
  const Expectation expected = Expect(inputs, separator);
  try {
    CheckOutcome(CalculateLoan(inputs, separator), expected, inputs);
  } catch (const FloatingPointError& error) {
    const bool overflow =
        error.kind() == FloatingPointError::Kind::Overflow;
    if (expected.kind == Expectation::Kind::Rejection ||
        (expected.kind == Expectation::Kind::Overflow && !overflow)) {
      Fail("a floating-point error before the first unreadable field",
           Describe(inputs));
    }
  } catch (...) {
    Fail("CalculateLoan threw something other than a floating-point error",
         Describe(inputs));
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size < kHeaderSize) return 0;
  const char16_t separator = data[0] % 2 == 0 ? u'.' : u',';
  const std::u16string units =
      CodeUnits(data + kHeaderSize, size - kHeaderSize);
  const std::size_t amountSize = std::min<std::size_t>(data[1], units.size());
  const std::size_t countSize =
      std::min<std::size_t>(data[2], units.size() - amountSize);
  CheckInputs({units.substr(0, amountSize),
               units.substr(amountSize, countSize),
               units.substr(amountSize + countSize)},
              separator);
  return 0;
}
