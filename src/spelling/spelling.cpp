#include "spelling/spelling.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "spelling/words.h"
#include "text/errors.h"
#include "text/number_text.h"

namespace vamcalc {

namespace {

constexpr std::u16string_view kTooManyDigitsMessage =
    u"عدد بیش از بیست و هفت رقم دارد";

// The words of a group, as the pieces that are joined to spell it; the
// table of every group's words is built from them.
struct GroupWords {
  std::array<std::u16string_view, 5> pieces{};
  std::size_t count = 0;

  constexpr void Add(std::u16string_view piece) { pieces[count++] = piece; }
  constexpr void AddJoined(std::u16string_view piece) {
    Add(WordSeparator);
    Add(piece);
  }
  constexpr std::size_t Length() const {
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) length += pieces[i].size();
    return length;
  }
};

// The words of `value`, 0-999, as read by the strict reading of a group:
// its canonical text, not its digits, decides, so "007" and "7" are one
// group.
constexpr GroupWords WordsOf(int value) {
  GroupWords words;
  const int hundreds = value / 100;
  const int tens = value / 10 % 10;
  const int ones = value % 10;
  if (hundreds == 0) {
    // Below twenty the ones table has a word of its own for each value.
    if (value < 20) {
      words.Add(OnesWords[value]);
    } else {
      words.Add(TensWords[tens - 1]);
      if (ones != 0) words.AddJoined(OnesWords[ones]);
    }
    return words;
  }
  words.Add(HundredsWords[hundreds - 1]);
  if (tens == 0 && ones != 0) {
    words.AddJoined(OnesWords[ones]);
  } else if (tens == 1) {
    words.AddJoined(OnesWords[10 + ones]);
  } else if (tens != 0) {
    words.AddJoined(TensWords[tens - 1]);
    if (ones != 0) words.AddJoined(OnesWords[ones]);
  }
  return words;
}

constexpr std::size_t GroupSpellingsSize() {
  std::size_t size = 0;
  for (int value = 0; value < 1000; ++value) {
    size += WordsOf(value).Length();
  }
  return size;
}

// The words of every group value 0-999, one after the other, built from
// WordsOf when the program is compiled, so that a number is spelled by
// copying one piece per group.
class GroupSpellings {
 public:
  constexpr GroupSpellings() {
    std::size_t at = 0;
    for (int value = 0; value < 1000; ++value) {
      start_[value] = static_cast<std::uint16_t>(at);
      const GroupWords words = WordsOf(value);
      for (std::size_t i = 0; i < words.count; ++i) {
        for (const char16_t c : words.pieces[i]) text_[at++] = c;
      }
    }
    start_[1000] = static_cast<std::uint16_t>(at);
  }

  // The words of `value`, 0-999.
  constexpr std::u16string_view operator[](int value) const {
    return {text_.data() + start_[value],
            std::size_t{start_[value + 1]} - start_[value]};
  }

 private:
  std::array<char16_t, GroupSpellingsSize()> text_{};
  std::array<std::uint16_t, 1001> start_{};
  static_assert(GroupSpellingsSize() <= 0xFFFF, "starts must fit 16 bits");
};

constexpr GroupSpellings kGroupSpellings;

// The words of a group read as `value`. A negative value of two or three
// characters fails on its "-", as reading that character back as a digit
// does; one of four or more characters, like any value past 999, has no
// words.
std::u16string_view GroupSpelling(std::int32_t value) {
  if (value < 0 && value > -100) throw ConversionError(u"-");
  if (value < 0 || value > 999) return {};
  return kGroupSpellings[value];
}

// The strict reading of a group of up to three characters. Plain digits,
// which nearly every group is, are read here without the general reading.
std::int32_t ReadGroup(std::u16string_view group) {
  std::int32_t value = 0;
  for (const char16_t c : group) {
    if (c < u'0' || c > u'9') return StrictToInt(group);
    value = value * 10 + (c - u'0');
  }
  return group.empty() ? StrictToInt(group) : value;
}

// The groups that scale words can name: the last one and the eight before.
constexpr std::size_t kNamedGroups = ScaleWords.size() + 1;

constexpr std::size_t LongestScaleWord() {
  std::size_t longest = 0;
  for (const std::u16string_view word : ScaleWords) {
    longest = std::max(longest, word.size());
  }
  return longest;
}

// What follows the words of a group with `behind` groups after it: nothing
// after the last group, else a space, the scale word and " و ", joined when
// the program is compiled so that a group is spelled with two copies.
class Closings {
 public:
  constexpr Closings() {
    for (std::size_t behind = 1; behind < kNamedGroups; ++behind) {
      std::size_t at = 0;
      const auto put = [&](std::u16string_view piece) {
        for (const char16_t c : piece) text_[behind][at++] = c;
      };
      put(u" ");
      put(ScaleWords[behind - 1]);
      put(WordSeparator);
      size_[behind] = at;
    }
  }

  constexpr std::u16string_view operator[](std::size_t behind) const {
    return {text_[behind].data(), size_[behind]};
  }

 private:
  static constexpr std::size_t kLongest =
      1 + LongestScaleWord() + WordSeparator.size();
  std::array<std::array<char16_t, kLongest>, kNamedGroups> text_{};
  std::array<std::size_t, kNamedGroups> size_{};
};

constexpr Closings kClosings;

}  // namespace

TooManyDigitsError::TooManyDigitsError()
    : std::runtime_error(ToUtf8(kTooManyDigitsMessage)) {}

std::u16string SpellGroup(std::u16string_view digits) {
  return std::u16string(GroupSpelling(StrictToInt(digits)));
}

std::u16string SpellNumber(std::u16string_view digits) {
  // The text is cut into groups of three characters from the right, the
  // first perhaps shorter; an empty text is one empty group. Each group is
  // read once, left to right, so the first bad group is the one reported
  // however long the text, and a number too long for the scale words is
  // refused only once every group has been read. A zero group has no words
  // but still counts for the scale of the groups before it.
  const std::size_t count = digits.empty() ? 1 : (digits.size() + 2) / 3;
  const std::size_t named = std::min(count, kNamedGroups);
  std::array<std::int16_t, kNamedGroups> values{};  // by groups behind
  std::size_t lowest = named;  // the lowest group with words
  std::size_t length = 0;
  bool tooMany = false;
  std::size_t start = 0;
  std::size_t end = digits.size() - 3 * (count - 1);
  for (std::size_t behind = count; behind-- > 0; start = end, end += 3) {
    const std::int32_t value = ReadGroup(digits.substr(start, end - start));
    const std::size_t spelled = GroupSpelling(value).size();
    if (spelled == 0) continue;
    if (behind < kNamedGroups) {
      values[behind] = static_cast<std::int16_t>(value);
      lowest = behind;
      length += spelled + kClosings[behind].size();
    } else {
      tooMany = true;
    }
  }
  if (tooMany) throw TooManyDigitsError();

  std::u16string result(length, u'\0');
  auto out = result.begin();
  const auto put = [&out](std::u16string_view piece) {
    out = std::copy(piece.begin(), piece.end(), out);
  };
  for (std::size_t behind = named; behind-- > lowest;) {
    if (values[behind] == 0) continue;
    put(kGroupSpellings[values[behind]]);
    put(kClosings[behind]);
  }
  // After trailing zero groups, the " و " that closes the lowest group with
  // words has nothing to join: its "و " goes and the space stays.
  if (lowest != 0 && length != 0) result.resize(length - 2);
  return result;
}

}  // namespace vamcalc
