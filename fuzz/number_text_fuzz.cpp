// Hammers the lenient number reading and the rounding to double with any
// text and with numbers of every magnitude (both sides of 2^53 and 2^64, the
// double and extended limits, subnormals, fractions, exponents at the
// reading's limit), for every decimal separator the regional settings may
// give, and holds both to GNU MPFR's reading and rounding of the same
// number, bit for bit, and to the whole overflow message.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arith/floating_point.h"
#include "fuzz_input.h"
#include "generator.h"
#include "mpfr_oracle.h"
#include "text/number_text.h"

namespace vamcalc::fuzz {
namespace {

// Every character a readable number can hold, but the separator.
constexpr std::u16string_view kNumberCharacters = u" +-0123456789eE";

// The exact value of a text of at most eighteen ASCII digits.
std::uint64_t DigitValue(std::u16string_view digits) {
  std::uint64_t value = 0;
  for (const char16_t c : digits) value = value * 10 + (c - u'0');
  return value;
}

// Equal, zeros of the same sign included (no NaN arises here).
template <class Float>
bool SameBits(Float a, Float b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// Storing rounds to the nearest double, and fails exactly where rounding to
// nearest overflows.
void CheckStore(long double value, std::u16string_view input) {
  const std::optional<double> nearest = OracleStore(value);
  try {
    const double stored = StoreDouble(value);
    if (!nearest || !SameBits(stored, *nearest)) {
      Fail("StoreDouble did not round to the nearest finite double", input);
    }
  } catch (const FloatingPointError& error) {
    if (error.kind() != FloatingPointError::Kind::Overflow ||
        std::string_view(error.what()) != "Floating point overflow" ||
        nearest) {
      Fail("StoreDouble failed for a value that fits a double", input);
    }
  } catch (...) {
    Fail("StoreDouble threw something other than a floating-point error",
         input);
  }
}

long double Read(std::u16string_view text, char16_t separator) {
  try {
    return ParseNumberDef(text, separator);
  } catch (...) {
    Fail("ParseNumberDef threw", text);
  }
}

long double CheckReading(std::u16string_view text, char16_t separator) {
  const long double value = Read(text, separator);
  if (!std::isfinite(value)) {
    Fail("ParseNumberDef returned a value that is not finite", text);
  }
  // -1 exactly where the text holds no number of the extended range, and
  // elsewhere the correctly rounded value of its number.
  const std::optional<long double> expected = OracleRead(text, separator);
  if (!expected && !SameBits(value, -1.0L)) {
    Fail("a text that is no number did not read as -1", text);
  }
  if (expected && !SameBits(value, *expected)) {
    Fail("the reading differs from MPFR's reading of the same number", text);
  }
  std::u16string allowed(kNumberCharacters);
  allowed += separator;
  if (value != -1 && text.find_first_not_of(allowed) != text.npos) {
    Fail("a text with a character no number holds was read", text);
  }
  if (value != -1 && text.find_first_not_of(u' ') == text.npos) {
    Fail("an empty or blank text was read as a number", text);
  }
  if (IsAsciiDigits(text) && text.size() <= 18 &&
      value != static_cast<long double>(DigitValue(text))) {
    Fail("a text of up to eighteen digits did not read as its integer", text);
  }
  CheckStore(value, text);
  return value;
}

// Read with the regional `separator` and with ".": a text that holds
// neither reads the same with both.
void CheckText(std::u16string_view text, char16_t separator) {
  const long double regional = CheckReading(text, separator);
  const long double withDot = CheckReading(text, u'.');
  if (text.find(separator) == text.npos && text.find(u'.') == text.npos &&
      !SameBits(regional, withDot)) {
    Fail("a text without a separator read differently with two separators",
         text);
  }
}

// The separator for the raw texts, which CheckTextAndDigits cannot carry.
char16_t rawSeparator = u',';

void CheckRawText(std::u16string_view text) { CheckText(text, rawSeparator); }

}  // namespace
}  // namespace vamcalc::fuzz

// The first byte chooses: any text as code units (and its bytes as digits),
// or a number text from the generator, now and then disturbed; a separator
// follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  ByteSource bytes(data + 1, size - 1);
  const char16_t separator = Separator(bytes);
  if (data[0] % 4 == 0) {
    rawSeparator = separator;
    CheckTextAndDigits(bytes.Rest(), bytes.Left(), 18, CheckRawText);
    return 0;
  }
  std::u16string text = NumberText(bytes, separator);
  if (data[0] % 4 == 1) Disturb(bytes, text, separator);
  CheckText(text, separator);
  return 0;
}
