#include "words_reader.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

namespace vamcalc::testing {

namespace {

// Indexed by value 1-19.
constexpr std::array<std::u16string_view, 20> kOnes = {
    u"",       u"یک",     u"دو",     u"سه",     u"چهار",
    u"پنج",    u"شش",     u"هفت",    u"هشت",    u"نه",
    u"ده",     u"یازده",  u"دوازده", u"سیزده",  u"چهارده",
    u"پانزده", u"شانزده", u"هفده",   u"هجده",   u"نوزده",
};

// Indexed by the tens digit 2-9.
constexpr std::array<std::u16string_view, 10> kTens = {
    u"",    u"",      u"بیست",  u"سی",  u"چهل",
    u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود",
};

// Indexed by the hundreds digit 1-9.
constexpr std::array<std::u16string_view, 10> kHundreds = {
    u"",      u"صد",    u"دویست", u"سیصد",  u"چهارصد",
    u"پانصد", u"ششصد",  u"هفتصد", u"هشتصد", u"نهصد",
};

// Indexed by the number of groups to the right, 1-8.
constexpr std::array<std::u16string_view, 9> kScales = {
    u"",        u"هزار",      u"میلیون",    u"میلیارد",
    u"تیلیارد", u"بیلیارد",   u"خیلی بزرگ", u"چه خبرته؟",
    u"الاغ مگه خری ؟  هنگ کردم",
};

constexpr std::u16string_view kSeparator = u" و ";

template <std::size_t N>
int IndexOf(const std::array<std::u16string_view, N>& table,
            std::u16string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!table[i].empty() && table[i] == word) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// A group's words in the order hundreds, tens, ones (each optional, at
// least one, 10-19 never after a tens word). Returns 1-999, or -1.
int ReadGroup(const std::vector<std::u16string_view>& words) {
  enum Stage { kStart, kAfterHundreds, kAfterTens, kAfterOnes };
  Stage stage = kStart;
  int value = 0;
  for (std::u16string_view word : words) {
    if (int d = IndexOf(kHundreds, word); d > 0) {
      if (stage >= kAfterHundreds) return -1;
      value += 100 * d;
      stage = kAfterHundreds;
    } else if (int t = IndexOf(kTens, word); t > 0) {
      if (stage >= kAfterTens) return -1;
      value += 10 * t;
      stage = kAfterTens;
    } else if (int o = IndexOf(kOnes, word); o > 0) {
      if (stage >= kAfterOnes || (o >= 10 && stage == kAfterTens)) return -1;
      value += o;
      stage = kAfterOnes;
    } else {
      return -1;
    }
  }
  return value > 0 ? value : -1;
}

std::vector<std::u16string_view> Split(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(kSeparator);
    if (at == std::u16string_view::npos) {
      pieces.push_back(text);
      return pieces;
    }
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + kSeparator.size());
  }
}

}  // namespace

std::optional<std::string> ReadPersianNumber(std::u16string_view words) {
  if (words.empty()) {
    return "0";
  }
  const bool trailingSpace = words.ends_with(u' ');
  if (trailingSpace) {
    words.remove_suffix(1);
  }

  std::map<int, int> groups;  // groups to the right -> value 1-999
  int lastScale = static_cast<int>(kScales.size());
  std::vector<std::u16string_view> current;
  for (std::u16string_view piece : Split(words)) {
    // A piece is one number word, optionally followed by " " and a scale
    // word (number words hold no space; some scale words do).
    const std::size_t space = piece.find(u' ');
    const std::u16string_view word = piece.substr(0, space);
    if (word.empty()) return std::nullopt;
    current.push_back(word);
    if (space == std::u16string_view::npos) continue;

    const int scale = IndexOf(kScales, piece.substr(space + 1));
    if (scale <= 0 || scale >= lastScale) return std::nullopt;
    const int value = ReadGroup(current);
    if (value < 0) return std::nullopt;
    groups[scale] = value;
    lastScale = scale;
    current.clear();
  }

  if (trailingSpace) {
    // The last group is zero: the text ended with a scale word and a space.
    if (!current.empty() || groups.empty()) return std::nullopt;
  } else {
    if (current.empty()) return std::nullopt;
    const int value = ReadGroup(current);
    if (value < 0) return std::nullopt;
    groups[0] = value;
  }

  std::string digits;
  for (int scale = groups.rbegin()->first; scale >= 0; --scale) {
    const auto found = groups.find(scale);
    const int value = found == groups.end() ? 0 : found->second;
    std::string part = std::to_string(value);
    if (!digits.empty()) {
      part.insert(0, 3 - part.size(), '0');
    }
    digits += part;
  }
  return digits;
}

}  // namespace vamcalc::testing
