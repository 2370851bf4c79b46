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

// The words of a group, as the pieces that are joined to spell it, so that
// a caller can append them to its own text without building one per group.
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

// The words of `value`, read from the strict reading of a group. Its
// canonical text, not its digits, decides: "007" and "7" are one group. A
// negative value of two or three characters fails on its "-", as reading
// that character back as a digit does; one of four or more characters, like
// any value past 999, has no words.
constexpr GroupWords WordsOf(std::int32_t value) {
  GroupWords words;
  if (value < 0 && value > -100) throw ConversionError(u"-");
  if (value < 0 || value > 999) return words;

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
  for (std::int32_t value = 0; value < 1000; ++value) {
    size += WordsOf(value).Length();
  }
  return size;
}

// The words of every group value 0-999, one after the other, built from
// WordsOf when the program is compiled, so that a text of plain digits is
// spelled by copying one piece per group.
class GroupSpellings {
 public:
  constexpr GroupSpellings() {
    std::size_t at = 0;
    for (std::int32_t value = 0; value < 1000; ++value) {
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

bool IsPlainDigits(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return !text.empty();
}

// The value of the group with `g` groups to its right in a text of plain
// digits.
int GroupValue(std::u16string_view digits, std::size_t g) {
  const std::size_t end = digits.size() - 3 * g;
  int value = 0;
  for (std::size_t i = end >= 3 ? end - 3 : 0; i < end; ++i) {
    value = value * 10 + (digits[i] - u'0');
  }
  return value;
}

// SpellNumber for a text of ASCII digits only, which has no group to
// refuse: the groups' words straight from the table, sized first so that
// the result is allocated once.
std::u16string SpellDigits(std::u16string_view digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  if (first == digits.npos) return {};
  // Groups to the right of the first non-zero one.
  const std::size_t top = (digits.size() - 1 - first) / 3;
  if (top > ScaleWords.size()) throw TooManyDigitsError();

  std::array<int, ScaleWords.size() + 1> values{};
  std::size_t lowest = top;  // the lowest non-zero group
  std::size_t length = 0;
  for (std::size_t g = 0; g <= top; ++g) {
    values[g] = GroupValue(digits, g);
    if (values[g] == 0) continue;
    lowest = std::min(lowest, g);
    length += kGroupSpellings[values[g]].size();
    if (g != 0) length += 1 + ScaleWords[g - 1].size() + WordSeparator.size();
  }
  // After the last non-zero group the dangling "و " is left out.
  if (lowest != 0) length -= 2;

  std::u16string result;
  result.reserve(length);
  for (std::size_t g = top + 1; g-- > 0;) {
    if (values[g] == 0) continue;
    result += kGroupSpellings[values[g]];
    if (g == 0) break;
    result += u' ';
    result += ScaleWords[g - 1];
    result += g == lowest ? u" " : WordSeparator;
  }
  return result;
}

// Groups of three characters from the right; the first may be shorter.
class Groups {
 public:
  explicit Groups(std::u16string_view digits)
      : digits_(digits),
        lead_(digits.size() % 3),
        count_(digits.size() / 3 + (lead_ > 0 ? 1 : 0)) {}

  std::size_t count() const { return count_; }

  // The `i`th group from the left, as text.
  std::u16string_view Text(std::size_t i) const {
    if (lead_ == 0) return digits_.substr(3 * i, 3);
    if (i == 0) return digits_.substr(0, lead_);
    return digits_.substr(lead_ + 3 * (i - 1), 3);
  }

 private:
  std::u16string_view digits_;
  std::size_t lead_;
  std::size_t count_;
};

// Appends `text` in front of the part of `out` filled so far, which grows
// from `end` toward the start.
void Prepend(std::u16string& out, std::size_t& end, std::u16string_view text) {
  end -= text.size();
  text.copy(out.data() + end, text.size());
}

}  // namespace

TooManyDigitsError::TooManyDigitsError()
    : std::runtime_error(ToUtf8(kTooManyDigitsMessage)) {}

std::u16string SpellGroup(std::u16string_view digits) {
  const GroupWords words = WordsOf(StrictToInt(digits));
  std::u16string result;
  result.reserve(words.Length());
  for (std::size_t i = 0; i < words.count; ++i) result += words.pieces[i];
  return result;
}

std::u16string SpellNumber(std::u16string_view digits) {
  // Most texts are plain digits; the rest need the strict reading of each
  // group, with its errors.
  if (IsPlainDigits(digits)) return SpellDigits(digits);
  if (digits.size() < 4) return SpellGroup(digits);

  // Every group is read, left to right, before anything is spelled, so the
  // first bad group is the one reported, however long the text. A zero
  // group adds nothing but still counts for the scale of the groups before
  // it; every other group but the last is followed by a space, its scale
  // word and " و ".
  const Groups groups(digits);
  const std::size_t last = groups.count() - 1;
  const std::size_t none = groups.count();
  std::size_t firstNonZero = none;
  std::size_t lastNonZero = none;
  std::size_t length = 0;
  for (std::size_t i = 0; i < groups.count(); ++i) {
    const std::int32_t value = StrictToInt(groups.Text(i));
    if (value == 0) continue;
    length += WordsOf(value).Length();
    // A group past the last scale word is refused below, once every group
    // has been read.
    if (i != last && last - i <= ScaleWords.size()) {
      length += 1 + ScaleWords[last - i - 1].size() + WordSeparator.size();
    }
    if (firstNonZero == none) firstNonZero = i;
    lastNonZero = i;
  }
  if (firstNonZero == none) return {};
  if (last - firstNonZero > ScaleWords.size()) throw TooManyDigitsError();

  // Filled from the right, so that each scale word is known by the number
  // of groups behind it.
  std::u16string result(length, u' ');
  std::size_t end = length;
  for (std::size_t i = last + 1; i-- > firstNonZero;) {
    const std::int32_t value = StrictToInt(groups.Text(i));
    if (value == 0) continue;
    if (i != last) {
      Prepend(result, end, WordSeparator);
      Prepend(result, end, ScaleWords[last - i - 1]);
      Prepend(result, end, u" ");
    }
    const GroupWords words = WordsOf(value);
    for (std::size_t k = words.count; k-- > 0;) {
      Prepend(result, end, words.pieces[k]);
    }
  }
  // Trailing zero groups leave a dangling "و " after the last scale word;
  // the space in front of it stays.
  if (lastNonZero != last) result.resize(length - 2);
  return result;
}

}  // namespace vamcalc
