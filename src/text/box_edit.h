// How a number box takes each change of its text: what a paste or a drop
// brings is cleaned as CleanPastedText cleans it, and a box of sums shows
// its number in groups of three while it is typed, in the digits typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vamcalc {

// A box's text and its cursor, an index into the text's UTF-16 units.
struct BoxText {
  std::u16string text;
  std::size_t cursor = 0;

  bool operator==(const BoxText&) const = default;
};

// What a box makes of what is put into it.
struct BoxRules {
  char16_t decimalSeparator = u'.';  // what a pasted «٫» becomes
  // A «٪» or «%» put in after the number is dropped, with the blanks
  // before it.
  bool percentSign = false;
  // The digits and the decimal point are written in the script of the
  // digit typed last (Persian for Arabic-Indic ones too) rather than in
  // ASCII.
  bool keepsScript = false;
  // A whole number is shown in groups of three, with «٬» among Persian
  // digits and "," among ASCII ones, its digits written as keepsScript
  // writes them; a grouping mark typed alone is dropped.
  bool grouped = false;
};

// What the box shows after the user made `edited` of `shown`, by typing,
// deleting, pasting or dropping, under `rules`. What the edit put in is
// cleaned by CleanPastedText on each side of the cursor; the rest stays as
// `shown` had it, but for the marks of its grouping where the box grouped
// it. The cursor stays after the same digit. A box that never shows a
// grouping may pass an empty `shown`: all of `edited` is then cleaned.
// Never throws but for memory.
BoxText TakeEdit(std::u16string_view shown, const BoxText& edited,
                 const BoxRules& rules);

enum class Deletion {
  Backward,  // Backspace
  Forward,   // Delete
};

// Where Backspace or Delete, with nothing selected, acts from in a box of
// sums that shows `shown` with the cursor at `cursor`: beyond a mark of the
// box's own grouping next to it, so that the key takes the digit behind the
// mark rather than a mark the box would put back; else `cursor`. Never
// throws but for memory.
std::size_t DeletionStart(std::u16string_view shown, std::size_t cursor,
                          Deletion way);

}  // namespace vamcalc
