// Hammers the words under a box with numbers of every magnitude written
// with every decimal separator the regional settings may give, and holds
// them to an outcome worked out apart from the program: GNU MPFR's reading
// and rounding to double decides between no words, the overflow error and
// spelling; the spelling is then ICU's words or the first refused group's
// conversion error, each with its whole message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "generator.h"
#include "mpfr_oracle.h"
#include "spelling/box_words.h"
#include "spelling/spelling.h"
#include "spelling_oracle.h"
#include "arith/floating_point.h"
#include "text/errors.h"

namespace vamcalc::fuzz {
namespace {

std::u16string Describe(std::u16string_view text, char16_t separator) {
  return std::u16string(text) + u" | separator " + separator;
}

void CheckText(std::u16string_view text, char16_t separator) {
  const std::u16string input = Describe(text, separator);
  // The value is stored as a double before -1 is looked for.
  const std::optional<double> stored =
      OracleStore(OracleRead(text, separator).value_or(-1));
  const Spelling spelling = ExpectedNumber(text);
  try {
    const std::optional<std::u16string> words = BoxWords(text, separator);
    if (!stored) Fail("no overflow for a number beyond the double range", input);
    if (*stored == -1) {
      if (words) Fail("words for a text that is no number", input);
      return;
    }
    if (!words) Fail("no words for a number", input);
    if (spelling.kind != Spelling::Kind::Words || *words != spelling.words) {
      Fail("the words differ from the expected spelling of the text", input);
    }
  } catch (const FloatingPointError& error) {
    if (stored || std::string_view(error.what()) != "Floating point overflow") {
      Fail("a floating-point error for a number that fits a double", input);
    }
  } catch (const ConversionError& error) {
    if (!stored || *stored == -1 ||
        spelling.kind != Spelling::Kind::ConversionError ||
        !NamesText(error, spelling.refused)) {
      Fail("a conversion error other than the first refused group's", input);
    }
  } catch (const TooManyDigitsError& error) {
    if (!stored || *stored == -1 ||
        spelling.kind != Spelling::Kind::TooManyDigits ||
        error.what() != TooManyDigitsMessage()) {
      Fail("too many digits for a text that is not such a number", input);
    }
  } catch (...) {
    Fail("BoxWords threw something other than its errors", input);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

// The first byte chooses: any text as code units, or a number text from the
// generator, now and then disturbed; then a separator follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  ByteSource bytes(data + 1, size - 1);
  const char16_t separator = Separator(bytes);
  if (data[0] % 4 == 0) {
    CheckText(bytes.RestAsUnits(), separator);
    return 0;
  }
  std::u16string text = NumberText(bytes, separator);
  if (data[0] % 4 == 1) Disturb(bytes, text, separator);
  CheckText(text, separator);
  return 0;
}
