#include "text/typed_number.h"

#include <string>

#include "text/grouped_number.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsGroupingMark(char16_t c, char16_t decimalSeparator) {
  return c != decimalSeparator &&
         (c == kPersianThousandsSeparator || c == u',');
}

std::size_t DigitsFrom(std::u16string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// The grouping mark of `text` when it is an optionally signed number whose
// whole part is one to three digits followed by groups of the mark and three
// digits, the same mark throughout, and whose fraction, if any, is plain
// digits; 0 for any other text. A person writes a number so; anything else
// ("1,00,0", "1,000٬000") may mean something else, and is left alone.
char16_t ProperGroupingMark(std::u16string_view text,
                            char16_t decimalSeparator) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) ++at;
  const std::size_t lead = DigitsFrom(text, at);
  if (lead == 0 || lead > 3) return 0;
  at += lead;
  if (at == text.size() || !IsGroupingMark(text[at], decimalSeparator)) {
    return 0;
  }
  const char16_t mark = text[at];
  while (at < text.size() && text[at] == mark) {
    if (DigitsFrom(text, at + 1) != 3) return 0;
    at += 4;
  }
  if (at == text.size()) return mark;
  if (text[at] != decimalSeparator) return 0;
  return DigitsFrom(text, at + 1) == text.size() - at - 1 ? mark : 0;
}

}  // namespace

std::u16string WithoutGrouping(std::u16string_view text,
                               char16_t decimalSeparator) {
  std::u16string plain(text);
  if (const char16_t mark = ProperGroupingMark(text, decimalSeparator)) {
    std::erase(plain, mark);
  }
  return plain;
}

std::u16string TypedAscii(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  std::u16string ascii(text);
  for (char16_t& c : ascii) {
    c = AsciiDigit(c);
  }
  return ascii;
}

std::optional<std::int64_t> ReadWholeNumber(std::u16string_view digits,
                                            std::int64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // Held at limit + 1 once past it, which ten times cannot overflow.
    value = value > limit ? limit + 1 : value * 10 + (c - u'0');
  }
  return value > limit ? limit + 1 : value;
}

}  // namespace vamcalc
