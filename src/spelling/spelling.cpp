#include "spelling/spelling.h"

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

  void Add(std::u16string_view piece) { pieces[count++] = piece; }
  void AddJoined(std::u16string_view piece) {
    Add(WordSeparator);
    Add(piece);
  }
  std::size_t Length() const {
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
GroupWords WordsOf(std::int32_t value) {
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
