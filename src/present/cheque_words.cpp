#include "present/cheque_words.h"

#include "spelling/spelling.h"
#include "text/number_text.h"

namespace vamcalc {

std::u16string ChequeWords(WideMoney value, std::u16string_view unit) {
  // The spelling names no zero: a whole number of thousands ends in a space
  // instead, which a cheque has no use for.
  std::u16string words =
      value == 0 ? std::u16string(u"صفر") : SpellNumber(WideNumberText(value));
  while (!words.empty() && words.back() == u' ') {
    words.pop_back();
  }
  if (!unit.empty()) {
    words += u' ';
    words += unit;
  }
  return words;
}

}  // namespace vamcalc
