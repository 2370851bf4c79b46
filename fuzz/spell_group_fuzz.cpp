// Hammers the spelling of one group with any short text and holds it to
// ICU's Persian words for its value: every group "0" to "999", with and
// without leading zeros, at start; then texts of signs, spaces, digits and
// other characters, which either spell as their value does or fail with
// the conversion error and its whole message, naming the whole text or, for
// a negative value, its "-".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "generator.h"
#include "spelling/spelling.h"
#include "spelling_oracle.h"
#include "text/errors.h"

namespace vamcalc::fuzz {
namespace {

void CheckText(std::u16string_view text) {
  const Spelling expected = ExpectedGroup(text);
  try {
    const std::u16string words = SpellGroup(text);
    if (expected.kind != Spelling::Kind::Words) {
      Fail("SpellGroup spelled a text that must be refused", text);
    }
    if (words != expected.words) {
      Fail("SpellGroup's words differ from ICU's for the value", text);
    }
  } catch (const ConversionError& error) {
    if (expected.kind != Spelling::Kind::ConversionError) {
      Fail("SpellGroup refused a text whose value spells", text);
    }
    if (!NamesText(error, expected.refused)) {
      Fail("SpellGroup's conversion error names another text", text);
    }
  } catch (...) {
    Fail("SpellGroup threw something other than a conversion error", text);
  }
}

// Every value a group can hold, written as the box would and padded.
void CheckEveryGroup() {
  for (int value = 0; value < 1000; ++value) {
    const std::string ascii = std::to_string(value);
    const std::u16string plain(ascii.begin(), ascii.end());
    CheckText(plain);
    CheckText(std::u16string(3 - plain.size(), u'0') + plain);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vamcalc::fuzz::CheckEveryGroup();
  return 0;
}

// The first byte chooses: any text as code units, or one to four
// characters mostly of those a group's reading cares about, or a number of
// up to twelve digits with a sign or spaces put in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  ByteSource bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      CheckText(bytes.RestAsUnits());
      break;
    case 1: {
      static constexpr std::u16string_view kCharacters = u" +-0123456789.a";
      std::u16string text(1 + bytes.Below(4), u'0');
      for (char16_t& c : text) {
        const std::size_t pick = bytes.Below(kCharacters.size() + 1);
        c = pick < kCharacters.size() ? kCharacters[pick] : bytes.Unit();
      }
      CheckText(text);
      break;
    }
    default: {
      std::u16string text = DigitText(bytes, 12);
      Disturb(bytes, text, u'.');
      CheckText(text);
      break;
    }
  }
  return 0;
}
