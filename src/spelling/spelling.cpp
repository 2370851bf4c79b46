#include "spelling/spelling.h"

#include <cstddef>
#include <cstdint>

#include "spelling/words.h"
#include "text/errors.h"
#include "text/number_text.h"

namespace vamcalc {

namespace {

constexpr std::u16string_view kTooManyDigitsMessage =
    u"عدد بیش از بیست و هفت رقم دارد";

// The value of the character at `pos` of `s`, read back with the strict
// integer reading (so "-" fails with the conversion error naming "-").
std::int32_t DigitAt(std::u16string_view s, std::size_t pos) {
  return StrictToInt(s.substr(pos, 1));
}

}  // namespace

TooManyDigitsError::TooManyDigitsError()
    : std::runtime_error(ToUtf8(kTooManyDigitsMessage)) {}

std::u16string SpellGroup(std::u16string_view digits) {
  // Working on the canonical text makes "007" and "7" the same group.
  const std::int32_t v = StrictToInt(digits);
  const std::u16string s = WholeNumberText(v);
  std::u16string result;

  switch (s.size()) {
    case 1:  // 0-9
      result = OnesWords.at(v);
      break;
    case 2:
      if (s[0] == u'1') {  // 10-19
        result = OnesWords.at(v);
      } else {
        result = TensWords.at(DigitAt(s, 0) - 1);
        if (s[1] != u'0') {
          result += WordSeparator;
          result += OnesWords.at(DigitAt(s, 1));
        }
      }
      break;
    case 3: {
      result = HundredsWords.at(DigitAt(s, 0) - 1);
      if (s[1] == u'0' && s[2] == u'0') {
        // The hundred alone.
      } else if (s[1] == u'0') {
        result += WordSeparator;
        result += OnesWords.at(DigitAt(s, 2));
      } else if (s[1] == u'1') {  // x10-x19
        result += WordSeparator;
        result += OnesWords.at(StrictToInt(std::u16string_view(s).substr(1, 2)));
      } else if (s[2] == u'0') {
        result += WordSeparator;
        result += TensWords.at(DigitAt(s, 1) - 1);
      } else {
        result += WordSeparator;
        result += TensWords.at(DigitAt(s, 1) - 1);
        result += WordSeparator;
        result += OnesWords.at(DigitAt(s, 2));
      }
      break;
    }
    default:  // Does not arise from SpellNumber.
      break;
  }
  return result;
}

std::u16string SpellNumber(std::u16string_view digits) {
  if (digits.size() < 4) {
    return SpellGroup(digits);
  }

  // The marker text: "+" after a non-zero group's words, "-" alone for a
  // zero group. Neither character occurs in any word.
  constexpr char16_t kNonZero = u'+';
  constexpr char16_t kZero = u'-';
  const std::size_t len = digits.size();
  const std::size_t r = len % 3;
  std::u16string marked;
  auto appendGroup = [&](std::u16string_view group) {
    if (StrictToInt(group) == 0) {
      marked += kZero;
    } else {
      marked += SpellGroup(group);
      marked += kNonZero;
    }
  };
  if (r > 0) {
    appendGroup(digits.substr(0, r));
  }
  for (std::size_t pos = r; pos < len; pos += 3) {
    appendGroup(digits.substr(pos, 3));
  }

  // Right to left from the last-but-one character: the last group takes no
  // scale word. `j` is the scale slot (counted from 1) of the group whose
  // marker comes next.
  std::u16string result;
  std::size_t j = 1;
  for (std::size_t i = marked.size() - 1; i-- > 0;) {
    const char16_t c = marked[i];
    if (c == kNonZero) {
      if (j > ScaleWords.size()) {
        throw TooManyDigitsError();
      }
      std::u16string separator = u" ";
      separator += ScaleWords[j - 1];
      separator += WordSeparator;
      result.insert(0, separator);
      ++j;
    } else if (c == kZero) {
      ++j;
    } else {
      result.insert(result.begin(), c);
    }
  }

  // Trailing zero groups leave a dangling "و "; the space in front of it
  // stays.
  constexpr std::u16string_view kDangling = u"و ";
  if (result.ends_with(kDangling)) {
    result.erase(result.size() - kDangling.size());
  }
  return result;
}

}  // namespace vamcalc
