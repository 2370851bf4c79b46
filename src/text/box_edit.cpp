#include "text/box_edit.h"

#include <algorithm>
#include <optional>

#include "text/grouped_number.h"
#include "text/pasted_text.h"

namespace vamcalc {

namespace {

bool IsAnyDigit(char16_t c) {
  const char16_t ascii = AsciiDigit(c);
  return ascii >= u'0' && ascii <= u'9';
}

bool IsGroupingMark(char16_t c) {
  return c == kPersianThousandsSeparator || c == u',';
}

DigitScript ScriptOf(char16_t digit) {
  return digit >= u'0' && digit <= u'9' ? DigitScript::Latin
                                        : DigitScript::Persian;
}

// The script of the last digit before `cursor`, the one just typed or
// pasted, else of the first one after it; nothing without digits.
std::optional<DigitScript> TypedScript(std::u16string_view text,
                                       std::size_t cursor) {
  for (std::size_t i = cursor; i > 0; --i) {
    if (IsAnyDigit(text[i - 1])) return ScriptOf(text[i - 1]);
  }
  for (std::size_t i = cursor; i < text.size(); ++i) {
    if (IsAnyDigit(text[i])) return ScriptOf(text[i]);
  }
  return std::nullopt;
}

// `text` with its digits and decimal point in `script`.
std::u16string WrittenIn(std::u16string_view text, DigitScript script) {
  std::u16string written;
  written.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'.' || c == kPersianDecimalSeparator) {
      written +=
          script == DigitScript::Persian ? kPersianDecimalSeparator : u'.';
    } else {
      written += AsciiDigit(c);
    }
  }
  return ScriptDigits(written, script);
}

std::u16string WithoutMarks(std::u16string_view text) {
  std::u16string plain(text);
  std::erase_if(plain, IsGroupingMark);
  return plain;
}

// Whether `text` is a whole number as a box of sums groups it.
bool IsOwnGrouping(std::u16string_view text) {
  const std::u16string digits = WithoutMarks(text);
  return !digits.empty() &&
         std::all_of(digits.begin(), digits.end(), IsAnyDigit) &&
         GroupedDigits(digits, ScriptOf(digits.front())) == text;
}

// What the edit put in, cleaned as a paste is.
std::u16string CleanPiece(std::u16string_view piece, const BoxRules& rules) {
  std::u16string clean = CleanPastedText(piece, rules.decimalSeparator);
  if (rules.percentSign && !clean.empty() &&
      (clean.back() == u'%' || clean.back() == u'\u066A')) {
    clean.pop_back();
    clean = CleanPastedText(clean, rules.decimalSeparator);
  }
  if (rules.grouped &&
      std::all_of(clean.begin(), clean.end(), IsGroupingMark)) {
    clean.clear();
  }
  return clean;
}

}  // namespace

BoxText TakeEdit(std::u16string_view shown, const BoxText& edited,
                 const BoxRules& rules) {
  const std::u16string_view text = edited.text;
  const std::size_t cursor = std::min(edited.cursor, text.size());
  // The edit changed what lies between what `shown` and `edited` share at
  // their starts, up to the cursor, and at their ends, after it.
  std::size_t start = 0;
  while (start < std::min(cursor, shown.size()) &&
         shown[start] == text[start]) {
    ++start;
  }
  std::size_t end = 0;
  while (end < shown.size() - start && end < text.size() - cursor &&
         shown[shown.size() - 1 - end] == text[text.size() - 1 - end]) {
    ++end;
  }
  const bool ownGrouping = rules.grouped && IsOwnGrouping(shown);
  const auto kept = [ownGrouping](std::u16string_view part) {
    return ownGrouping ? WithoutMarks(part) : std::u16string(part);
  };
  const std::u16string before =
      kept(text.substr(0, start)) +
      CleanPiece(text.substr(start, cursor - start), rules);
  const std::u16string after =
      CleanPiece(text.substr(cursor, text.size() - end - cursor), rules) +
      kept(text.substr(text.size() - end));
  BoxText taken{before + after, before.size()};

  const std::optional<DigitScript> script = TypedScript(text, cursor);
  if (!(rules.keepsScript || rules.grouped) || !script) return taken;
  taken.text = WrittenIn(taken.text, *script);
  if (!rules.grouped || taken.text.empty() ||
      !std::all_of(taken.text.begin(), taken.text.end(), IsAnyDigit)) {
    return taken;
  }
  const auto digitsBefore = static_cast<std::size_t>(std::count_if(
      taken.text.begin(),
      taken.text.begin() + static_cast<std::ptrdiff_t>(taken.cursor),
      IsAnyDigit));
  taken.text = GroupedDigits(taken.text, *script);
  // After the same digit: past that many digits and the marks among them.
  taken.cursor = 0;
  for (std::size_t seen = 0; seen < digitsBefore; ++taken.cursor) {
    if (IsAnyDigit(taken.text[taken.cursor])) ++seen;
  }
  return taken;
}

std::size_t DeletionStart(std::u16string_view shown, std::size_t cursor,
                          Deletion way) {
  if (cursor > shown.size() || !IsOwnGrouping(shown)) return cursor;
  if (way == Deletion::Backward) {
    return cursor > 0 && IsGroupingMark(shown[cursor - 1]) ? cursor - 1
                                                           : cursor;
  }
  return cursor < shown.size() && IsGroupingMark(shown[cursor]) ? cursor + 1
                                                                : cursor;
}

}  // namespace vamcalc
