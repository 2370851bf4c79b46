#include "text/pasted_text.h"

#include <algorithm>
#include <array>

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

bool IsInvisibleMark(char16_t c) {
  return std::find(kInvisibleMarks.begin(), kInvisibleMarks.end(), c) !=
         kInvisibleMarks.end();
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

std::u16string CleanPastedText(std::u16string_view pasted) {
  std::u16string clean;
  clean.reserve(pasted.size());
  for (const char16_t c : pasted) {
    if (!IsInvisibleMark(c)) {
      clean += AsciiDigit(c);
    }
  }
  return clean;
}

}  // namespace vamcalc
