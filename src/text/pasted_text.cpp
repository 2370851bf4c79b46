#include "text/pasted_text.h"

#include <algorithm>
#include <array>

#include "text/grouped_number.h"
#include "text/typed_number.h"

namespace vamcalc {

namespace {

// Marks that only steer the direction or the shaping of the text around
// them: a number copied from a Persian page or message is full of them, and
// they have no place in a number.
constexpr std::array<char16_t, 14> kInvisibleMarks = {
    u'\u200B',                                              // zero-width space
    u'\u200E', u'\u200F', u'\u061C',                        // LRM, RLM, ALM
    u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',  // LRE ... RLO
    u'\u2066', u'\u2067', u'\u2068', u'\u2069',  // LRI, RLI, FSI, PDI
    u'\uFEFF',  // BOM, zero-width no-break space
};

// What a copied number brings along at its ends: a page's or a message's
// spaces of every width, the no-break spaces that keep a number with its
// unit, tabs from a table, the line break of a copied line. These are all
// the characters that Unicode counts as white space.
constexpr std::array<char16_t, 25> kBlanks = {
    u'\t',     u'\n',     u'\v',     u'\f',     u'\r',     u' ',
    u'\u0085', u'\u00A0', u'\u1680', u'\u2000', u'\u2001', u'\u2002',
    u'\u2003', u'\u2004', u'\u2005', u'\u2006', u'\u2007', u'\u2008',
    u'\u2009', u'\u200A', u'\u2028', u'\u2029', u'\u202F', u'\u205F',
    u'\u3000',
};


template <std::size_t N>
bool IsOneOf(const std::array<char16_t, N>& set, char16_t c) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

char16_t AsciiDigit(char16_t c) {
  if (c >= u'\u06F0' && c <= u'\u06F9') {
    return static_cast<char16_t>(u'0' + (c - u'\u06F0'));
  }
  if (c >= u'\u0660' && c <= u'\u0669') {
    return static_cast<char16_t>(u'0' + (c - u'\u0660'));
  }
  return c;
}

std::u16string CleanPastedText(std::u16string_view pasted,
                               char16_t decimalSeparator) {
  std::u16string clean;
  clean.reserve(pasted.size());
  for (const char16_t c : pasted) {
    if (!IsOneOf(kInvisibleMarks, c)) clean += AsciiDigit(c);
  }

  // Marks are gone first, so a blank behind an RLM is still at the end.
  const auto isBlank = [decimalSeparator](char16_t c) {
    return c != decimalSeparator && IsOneOf(kBlanks, c);
  };
  const auto last = std::find_if_not(clean.rbegin(), clean.rend(), isBlank);
  clean.erase(last.base(), clean.end());
  clean.erase(clean.begin(),
              std::find_if_not(clean.begin(), clean.end(), isBlank));

  std::replace(clean.begin(), clean.end(), kPersianDecimalSeparator,
               decimalSeparator);
  return WithoutGrouping(clean, decimalSeparator);
}

std::u16string CleanName(std::u16string_view typed) {
  std::u16string clean;
  clean.reserve(typed.size());
  bool blank = false;  // a blank is pending, to be one space before more
  for (const char16_t c : typed) {
    if (IsOneOf(kInvisibleMarks, c)) continue;
    if (IsOneOf(kBlanks, c)) {
      blank = !clean.empty();
      continue;
    }
    if (blank) clean += u' ';
    blank = false;
    clean += c;
  }
  return clean;
}

}  // namespace vamcalc
