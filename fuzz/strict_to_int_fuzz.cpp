// Hammers the strict integer reading: any text either reads as the integer
// its digits spell or fails with the conversion error that names it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "text/errors.h"
#include "text/number_text.h"

namespace vamcalc::fuzz {
namespace {

// The whole-number text a strictly readable text must come back as: leading
// spaces, "+" and leading zeros dropped. Nothing for a text that is not a
// decimal integer of the 32-bit range.
std::optional<std::u16string> ExpectedText(std::u16string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  const bool negative = !text.empty() && text.front() == u'-';
  if (!text.empty() && (text.front() == u'+' || negative)) {
    text.remove_prefix(1);
  }
  if (!IsAsciiDigits(text)) return std::nullopt;

  text.remove_prefix(std::min(text.find_first_not_of(u'0'), text.size()));
  if (text.empty()) return u"0";
  const std::u16string_view largest =
      negative ? u"2147483648" : u"2147483647";
  if (text.size() > largest.size() ||
      (text.size() == largest.size() && text > largest)) {
    return std::nullopt;
  }
  return (negative ? u"-" : u"") + std::u16string(text);
}

void CheckText(std::u16string_view text) {
  const std::optional<std::u16string> expected = ExpectedText(text);
  try {
    const std::int32_t value = StrictToInt(text);
    if (!expected) Fail("StrictToInt read a text that is no integer", text);
    if (WholeNumberText(value) != *expected) {
      Fail("StrictToInt read another value than the text's digits", text);
    }
  } catch (const ConversionError& error) {
    if (expected) Fail("StrictToInt refused a valid integer", text);
    if (!NamesText(error, text)) {
      Fail("the conversion error does not name the whole text", text);
    }
  } catch (...) {
    Fail("StrictToInt threw something other than a conversion error", text);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::CheckTextAndDigits(data, size, 12, vamcalc::fuzz::CheckText);
  return 0;
}
