/*
 * Spells a digit string in two passes. The first cuts it into groups of three, aligned to the
 * right, and writes each group's words with a marker; the second walks that text backwards,
 * counting groups to pick the scale words. Since the first pass reads every group, a bad group is
 * reported ahead of too many digits.
 */
#include "marker_spelling.h"

#include <cstdint>

#include "spelling/spelling.h"
#include "spelling/words.h"
#include "text/errors.h"
#include "text/number_text.h"

namespace vamcalc::testing {

namespace {

// The group's words from the characters of its canonical text, each read
// back with the strict reading, so a "-" fails where a digit is expected.
std::u16string MarkerSpellGroup(std::u16string_view digits) {
  const std::int32_t v = StrictToInt(digits);
  const std::u16string s = WholeNumberText(v);
  const auto at = [&s](std::size_t i) {
    return StrictToInt(std::u16string_view(s).substr(i, 1));
  };
  std::u16string r;
  const auto join = [&r](std::u16string_view word) {
    r += WordSeparator;
    r += word;
  };
  // Values 0 to 19 index the table directly. -5 also has two characters but fails this test and
  // goes on to `at(0)`, which throws on the sign.
  if (s.size() == 1 || (s.size() == 2 && s[0] == u'1')) {
    r = OnesWords.at(v);
  } else if (s.size() == 2) {
    r = TensWords.at(at(0) - 1);
    if (s[1] != u'0') join(OnesWords.at(at(1)));
  } else if (s.size() == 3) {
    r = HundredsWords.at(at(0) - 1);
    if (s[1] == u'0' && s[2] != u'0') {
      join(OnesWords.at(at(2)));
    } else if (s[1] == u'1') {
      join(OnesWords.at(StrictToInt(std::u16string_view(s).substr(1, 2))));
    } else if (s[1] != u'0' && s[2] == u'0') {
      join(TensWords.at(at(1) - 1));
    } else if (s[1] != u'0') {
      join(TensWords.at(at(1) - 1));
      join(OnesWords.at(at(2)));
    }
  }
  return r;
}

}  // namespace

std::u16string MarkerSpellNumber(std::u16string_view digits) {
  if (digits.size() < 4) return MarkerSpellGroup(digits);

  std::u16string marked;
  const auto mark = [&marked](std::u16string_view group) {
    if (StrictToInt(group) == 0) {
      marked += u'-';
    } else {
      marked += MarkerSpellGroup(group);
      marked += u'+';
    }
  };
  const std::size_t lead = digits.size() % 3;
  if (lead > 0) mark(digits.substr(0, lead));
  for (std::size_t pos = lead; pos < digits.size(); pos += 3) {
    mark(digits.substr(pos, 3));
  }

  std::u16string r;
  std::size_t j = 1;
  // Starts one short of the end, so the last group's marker adds no scale word: for 1000 the final
  // "-" is skipped and the "+" takes slot 1.
  for (std::size_t i = marked.size() - 1; i-- > 0;) {
    if (marked[i] == u'+') {
      // Tested only at a non-zero group, so leading zero groups may run past the last scale word.
      if (j > ScaleWords.size()) throw TooManyDigitsError();
      std::u16string scale = u" ";
      scale += ScaleWords[j - 1];
      scale += WordSeparator;
      r.insert(0, scale);
      ++j;
    } else if (marked[i] == u'-') {
      ++j;
    } else {
      r.insert(r.begin(), marked[i]);
    }
  }
  // When the groups after the last scale word are all zero, its separator is left hanging; the
  // space before it stays.
  if (r.ends_with(u"و ")) r.erase(r.size() - 2);
  return r;
}

}  // namespace vamcalc::testing
