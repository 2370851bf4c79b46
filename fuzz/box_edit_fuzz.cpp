// Hammers what a number box makes of an edit: a box showing a text, a
// range of it replaced by typed or pasted units, under the rules of the
// main window's boxes or of an offer's. Whatever the edit, the box keeps
// every digit in its order and the cursor after the same digit, and asks
// again leave the text as it is. Digits typed or pasted into a sum the box
// grouped, or a range taken out of it, leave a sum grouped by threes in
// one script, with that script's mark.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "generator.h"
#include "text/box_edit.h"
#include "text/pasted_text.h"

namespace vamcalc::fuzz {
namespace {

bool IsDigit(char16_t c) {
  const char16_t ascii = AsciiDigit(c);
  return ascii >= u'0' && ascii <= u'9';
}

// The digits of `text` before `end`, as ASCII digits.
std::u16string DigitsOf(std::u16string_view text, std::size_t end) {
  std::u16string digits;
  for (std::size_t i = 0; i < std::min(end, text.size()); ++i) {
    if (IsDigit(text[i])) digits += AsciiDigit(text[i]);
  }
  return digits;
}

BoxRules Rules(ByteSource& bytes) {
  switch (bytes.Below(4)) {
    case 0:
      return BoxRules{Separator(bytes)};  // a main window's box
    case 1:
      return BoxRules{u'.', false, true, true};  // an offer's sum
    case 2:
      return BoxRules{u'.', true, true, false};  // an offer's percent
    default:
      return BoxRules{u'.', false, true, false};  // an offer's count
  }
}

// What is typed or pasted: digits of any script, a number as a person
// writes it, or any units.
std::u16string Put(ByteSource& bytes, bool& digitsOnly) {
  digitsOnly = false;
  switch (bytes.Below(4)) {
    case 0: {
      digitsOnly = true;
      std::u16string digits = DigitText(bytes, 1 + bytes.Below(3));
      for (char16_t& c : digits) {
        if (bytes.OneIn(2)) c = static_cast<char16_t>(c - u'0' + 0x06F0);
      }
      return digits;
    }
    case 1:
      return NumberText(bytes, u'.');
    case 2: {
      std::u16string text = DigitText(bytes, 16);
      Disturb(bytes, text, u'.');
      return text;
    }
    default: {
      std::u16string units;
      for (std::size_t n = bytes.Below(6); n > 0; --n) units += bytes.Unit();
      return units;
    }
  }
}

// Whether `text` is digits of one script in groups of three from the
// right, split by that script's mark.
bool GroupedByThrees(std::u16string_view text) {
  const bool persian = !text.empty() && text.front() >= 0x06F0;
  const char16_t mark = persian ? u'\u066C' : u',';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[text.size() - 1 - i];
    if (i % 4 == 3) {
      if (c != mark || i + 1 == text.size()) return false;
    } else if (persian ? c < 0x06F0 || c > 0x06F9 : c < u'0' || c > u'9') {
      return false;
    }
  }
  return !text.empty();
}

void CheckEdit(ByteSource& bytes) {
  const BoxRules rules = Rules(bytes);
  // What the box shows: what it made of a text put into it empty.
  bool ownGrouping = false;
  const std::u16string start = Put(bytes, ownGrouping);
  const std::u16string shown =
      TakeEdit(u"", BoxText{start, start.size()}, rules).text;
  ownGrouping = ownGrouping && rules.grouped;

  const std::size_t from = bytes.Below(shown.size() + 1);
  const std::size_t to = from + bytes.Below(shown.size() - from + 1);
  bool digitsOnly = false;
  const std::u16string put = Put(bytes, digitsOnly);
  BoxText edited{shown.substr(0, from) + put + shown.substr(to),
                 from + put.size()};
  const std::u16string input = shown + u" | " + edited.text;

  const BoxText taken = TakeEdit(rules.grouped ? shown : u"", edited, rules);
  if (taken.cursor > taken.text.size()) {
    Fail("the cursor stands past the text", input);
  }
  if (DigitsOf(taken.text, taken.text.size()) !=
      DigitsOf(edited.text, edited.text.size())) {
    Fail("the box lost, added or reordered a digit", input);
  }
  if (DigitsOf(taken.text, taken.cursor) !=
      DigitsOf(edited.text, edited.cursor)) {
    Fail("the cursor no longer follows the same digit", input);
  }
  if (TakeEdit(rules.grouped ? taken.text : u"", taken, rules) != taken) {
    Fail("the box changed its own text when asked again", input);
  }
  if (ownGrouping && digitsOnly && !taken.text.empty() &&
      !GroupedByThrees(taken.text)) {
    Fail("digits put into a grouped sum left it not grouped by threes", input);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::ByteSource bytes(data, size);
  vamcalc::fuzz::CheckEdit(bytes);
  return 0;
}
