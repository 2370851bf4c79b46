// Hammers the cleaning of pasted text and of typed names, and the digit
// mapping behind them, held to ICU's character properties instead of the
// program's own lists: every code unit maps to the ASCII digit of an
// Arabic-script decimal digit or to itself; a paste comes out as a cleaning
// written apart from the program (Bidi_Control, ZWSP and BOM dropped,
// White_Space trimmed, "٫" made the separator, proper groups of three found
// by a regular expression) gives it, and as a name with the same marks
// dropped and each run of White_Space one space. Cleaning twice changes
// nothing more and keeps every digit. A number dressed as a person copies
// it (grouped, in Persian digits, with marks and blanks around) comes back
// as the plain number it was made from, readable, when its groups are
// proper.

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "generator.h"
#include "text/number_text.h"
#include "text/pasted_text.h"

namespace vamcalc::fuzz {
namespace {

// Long enough for any number a person pastes; the regular expression below
// recurses once per character.
constexpr std::size_t kLongestPaste = 300;

char16_t ExpectedDigit(char16_t c) {
  if (uscript_hasScript(c, USCRIPT_ARABIC) &&
      u_charType(c) == U_DECIMAL_DIGIT_NUMBER) {
    return static_cast<char16_t>(u'0' + u_charDigitValue(c));
  }
  return c;
}

// `c` as an ECMAScript pattern matching just that code unit.
std::wstring Literal(char16_t c) {
  wchar_t escape[8];
  std::swprintf(escape, 8, L"\\u%04X", static_cast<unsigned>(c));
  return escape;
}

std::u16string ExpectedClean(std::u16string_view pasted, char16_t separator) {
  std::u16string text;
  for (const char16_t c : pasted) {
    if (u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) || c == 0x200B ||
        c == 0xFEFF) {
      continue;
    }
    text += ExpectedDigit(c);
  }
  const auto blank = [separator](char16_t c) {
    return c != separator && u_isUWhiteSpace(c);
  };
  while (!text.empty() && blank(text.back())) text.pop_back();
  while (!text.empty() && blank(text.front())) text.erase(0, 1);
  for (char16_t& c : text) {
    if (c == 0x066B) c = separator;
  }

  const std::wstring wide(text.begin(), text.end());
  for (const char16_t mark : {u',', u'\u066C'}) {
    if (mark == separator) continue;
    const std::wregex grouped(L"[+-]?[0-9]{1,3}(" + Literal(mark) +
                              L"[0-9]{3})+(" + Literal(separator) +
                              L"[0-9]*)?");
    if (std::regex_match(wide, grouped)) std::erase(text, mark);
  }
  return text;
}

std::u16string AsciiDigitsOf(std::u16string_view text) {
  std::u16string digits;
  for (const char16_t c : text) {
    const char16_t d = ExpectedDigit(c);
    if (d >= u'0' && d <= u'9') digits += d;
  }
  return digits;
}

// `typed` as one line of a name, written apart from CleanName: the same
// marks dropped, every run of White_Space one space, none at the ends.
std::u16string ExpectedName(std::u16string_view typed) {
  std::u16string name;
  for (const char16_t c : typed) {
    if (u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) || c == 0x200B ||
        c == 0xFEFF) {
      continue;
    }
    if (u_isUWhiteSpace(c)) {
      if (!name.empty() && name.back() != u' ') name += u' ';
    } else {
      name += c;
    }
  }
  if (!name.empty() && name.back() == u' ') name.pop_back();
  return name;
}

void CheckPaste(std::u16string_view pasted, char16_t separator) {
  const std::u16string input =
      std::u16string(pasted) + u" | separator " + separator;
  for (const char16_t c : pasted) {
    if (AsciiDigit(c) != ExpectedDigit(c)) {
      Fail("AsciiDigit differs from ICU's digit value", input);
    }
  }
  const std::u16string clean = CleanPastedText(pasted, separator);
  if (clean != ExpectedClean(pasted, separator)) {
    Fail("the cleaned paste differs from the independent cleaning", input);
  }
  if (CleanPastedText(clean, separator) != clean) {
    Fail("cleaning a cleaned paste changed it again", input);
  }
  if (AsciiDigitsOf(clean) != AsciiDigitsOf(pasted)) {
    Fail("the cleaning lost, added or reordered a digit", input);
  }
  // The same paste into a name box.
  if (CleanName(pasted) != ExpectedName(pasted)) {
    Fail("the name differs from the independent cleaning", input);
  }
}

// A plain readable number: sign, digits, maybe a fraction.
std::u16string PlainNumber(ByteSource& bytes, char16_t separator) {
  std::u16string number;
  if (bytes.OneIn(4)) number += bytes.OneIn(2) ? u'-' : u'+';
  number += DigitText(bytes, 20);
  if (bytes.OneIn(2)) number += separator + DigitText(bytes, 6);
  return number;
}

// `number` as it may be copied from a page or a message. Its whole part is
// mostly grouped in threes, sometimes in twos or fours or with the first
// mark left out or the other mark in one place; `proper` tells which.
std::u16string Dressed(ByteSource& bytes, std::u16string_view number,
                       char16_t separator, bool& proper) {
  static constexpr std::u16string_view kMarks =
      u"\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068"
      u"\u2069\u200B\uFEFF";
  static constexpr std::u16string_view kBlanks =
      u" \t\n\r\v\f\u0085\u00A0\u1680\u2000\u2007\u2009\u200A\u2028\u2029"
      u"\u202F\u205F\u3000";
  const std::size_t whole = number.find_first_not_of(u"+-");
  const std::size_t point = std::min(number.find(separator), number.size());
  char16_t mark = bytes.OneIn(2) ? u'\u066C' : u',';
  if (mark == separator) mark = u'\u066C';
  const bool group = mark != separator && bytes.OneIn(2);
  const std::size_t width = bytes.OneIn(3) ? 2 + bytes.Below(3) : 3;
  const std::size_t first = whole + 1 + (bytes.OneIn(4) ? width : 0);
  const bool arabicPoint = bytes.OneIn(2);

  std::u16string text;
  const char16_t otherMark = mark == u',' ? u'\u066C' : u',';
  bool marked = false;
  bool mixed = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    char16_t c = number[i];
    if (group && i >= first && i < point && (point - i) % width == 0) {
      // Now and then the other mark, as in a number typed by hand.
      const bool other = otherMark != separator && bytes.OneIn(6);
      text += other ? otherMark : mark;
      mixed = mixed || other;
      marked = true;
    }
    if (c >= u'0' && c <= u'9' && !bytes.OneIn(3)) {
      c = static_cast<char16_t>(c - u'0' + (bytes.OneIn(2) ? 0x06F0 : 0x0660));
    }
    if (i == point && arabicPoint) c = u'\u066B';
    if (bytes.OneIn(8)) text += kMarks[bytes.Below(kMarks.size())];
    text += c;
  }
  for (std::size_t n = bytes.Below(3); n > 0; --n) {
    text.insert(0, 1, kBlanks[bytes.Below(kBlanks.size())]);
  }
  for (std::size_t n = bytes.Below(3); n > 0; --n) {
    text += kBlanks[bytes.Below(kBlanks.size())];
  }
  proper = !marked || (width == 3 && first == whole + 1 && !mixed);
  return text;
}

void CheckDressedNumber(ByteSource& bytes, char16_t separator) {
  // A separator that is itself a mark to drop cannot come back.
  if (ExpectedClean(std::u16string(1, separator), separator).empty()) return;
  const std::u16string number = PlainNumber(bytes, separator);
  bool proper = false;
  const std::u16string pasted = Dressed(bytes, number, separator, proper);
  CheckPaste(pasted, separator);
  if (!proper) return;
  const std::u16string clean = CleanPastedText(pasted, separator);
  if (clean != number) {
    Fail("a number copied as a person copies it did not come back plain",
         pasted + u" | separator " + separator);
  }
  // A negative one may be -1 itself, which reads as no number.
  if (ParseNumberDef(clean, separator) == -1 && number.front() != u'-') {
    Fail("a cleaned number is not readable", pasted);
  }
}

// Every code unit against ICU, once.
void CheckEveryUnit() {
  for (std::uint32_t c = 0; c <= 0xFFFF; ++c) {
    if (AsciiDigit(static_cast<char16_t>(c)) !=
        ExpectedDigit(static_cast<char16_t>(c))) {
      Fail("AsciiDigit differs from ICU's digit value",
           std::u16string(1, static_cast<char16_t>(c)));
    }
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vamcalc::fuzz::CheckEveryUnit();
  return 0;
}

// The first byte chooses: any paste as code units, a number text from the
// generator dressed as a paste, or a plain number dressed as a person copies
// it; a separator follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace vamcalc::fuzz;
  if (size == 0) return 0;
  ByteSource bytes(data + 1, size - 1);
  const char16_t separator = Separator(bytes);
  switch (data[0] % 3) {
    case 0: {
      std::u16string units = bytes.RestAsUnits();
      if (units.size() > kLongestPaste) units.resize(kLongestPaste);
      CheckPaste(units, separator);
      break;
    }
    case 1: {
      std::u16string text = NumberText(bytes, separator);
      if (text.size() > kLongestPaste) text.resize(kLongestPaste);
      bool proper = false;
      text = Dressed(bytes, text, separator, proper);
      Disturb(bytes, text, separator);
      CheckPaste(text.substr(0, kLongestPaste), separator);
      break;
    }
    default:
      CheckDressedNumber(bytes, separator);
      break;
  }
  return 0;
}
