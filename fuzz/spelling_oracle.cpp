#include "spelling_oracle.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <array>
#include <vector>

#include "fuzz_input.h"

namespace vamcalc::fuzz {

namespace {

// The word of each power of a thousand, a thousand first.
constexpr std::array<std::u16string_view, 8> kScales = {
    u"هزار",    u"میلیون",    u"میلیارد",   u"تیلیارد",
    u"بیلیارد", u"خیلی بزرگ", u"چه خبرته؟", u"الاغ مگه خری ؟  هنگ کردم",
};

// ICU's rule-based Persian spelling.
class IcuWords {
 public:
  IcuWords() : format_(icu::URBNF_SPELLOUT, icu::Locale("fa"), status_) {
    if (U_FAILURE(status_)) Fail("ICU has no Persian spelling", u"");
  }

  std::u16string Spell(std::int64_t value) const {
    icu::UnicodeString words;
    format_.format(static_cast<int64_t>(value), words);
    return std::u16string(words.getBuffer(), words.length());
  }

 private:
  UErrorCode status_ = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat format_;
};

const IcuWords& Icu() {
  static const IcuWords words;
  return words;
}

// The strict reading of a 32-bit integer: spaces, one sign, digits only.
std::optional<std::int64_t> StrictValue(std::u16string_view text) {
  std::size_t i = text.find_first_not_of(u' ');
  if (i == text.npos) return std::nullopt;
  const bool negative = text[i] == u'-';
  if (text[i] == u'+' || negative) ++i;
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i] - u'0');
    if (value > 2147483648) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647) return std::nullopt;
  return value;
}

Spelling Words(std::u16string words) {
  return {Spelling::Kind::Words, std::move(words), {}};
}

Spelling Refused(std::u16string_view text) {
  return {Spelling::Kind::ConversionError, {}, std::u16string(text)};
}

}  // namespace

Spelling ExpectedGroup(std::u16string_view digits) {
  const std::optional<std::int64_t> value = StrictValue(digits);
  if (!value) return Refused(digits);
  // The words come from the value's own decimal text: a minus sign there is
  // read back as a digit and refused; four or more characters have no words.
  const std::size_t length = std::to_string(*value).size();
  if (*value < 0 && length <= 3) return Refused(u"-");
  if (*value <= 0 || length > 3) return Words({});
  return Words(Icu().Spell(*value));
}

Spelling ExpectedNumber(std::u16string_view text) {
  if (text.size() < 4) return ExpectedGroup(text);

  // Groups of three from the right, the first one possibly shorter; read
  // from the left, the first refused one stops the spelling.
  std::vector<std::u16string_view> groups;
  const std::size_t lead = text.size() % 3;
  if (lead != 0) groups.push_back(text.substr(0, lead));
  for (std::size_t at = lead; at < text.size(); at += 3) {
    groups.push_back(text.substr(at, 3));
  }
  std::vector<std::u16string> words(groups.size());
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (!StrictValue(groups[i])) return Refused(groups[i]);
    if (*StrictValue(groups[i]) == 0) continue;
    const Spelling group = ExpectedGroup(groups[i]);
    if (group.kind != Spelling::Kind::Words) return group;
    words[i] = group.words;
    if (!first) first = i;
  }
  if (!first) return Words({});
  const std::size_t last = groups.size() - 1;
  if (last - *first > kScales.size()) return {Spelling::Kind::TooManyDigits, {}, {}};

  std::u16string result;
  for (std::size_t i = *first; i <= last; ++i) {
    if (words[i].empty()) continue;
    result += words[i];
    if (i != last) {
      result += u" ";
      result += kScales[last - i - 1];
      result += u" و ";
    }
  }
  // Zero groups at the end leave the space after the last scale word only.
  if (result.ends_with(u"و ")) result.resize(result.size() - 2);
  return Words(result);
}

std::u16string IcuNumberWords(std::int64_t value) {
  constexpr std::int64_t kTrillion = 1'000'000'000'000;
  const std::u16string trailing = value >= 1000 && value % 1000 == 0 ? u" " : u"";
  if (value < kTrillion) return Icu().Spell(value) + trailing;

  // Past a milliard ICU counts in thousands of milliards ("دو هزار هزار
  // میلیارد"); the program names those groups with scale words of their own.
  const std::int64_t high = value / kTrillion;
  const std::int64_t upper = high / 1000;
  const std::int64_t lower = high % 1000;
  const std::u16string whole = Icu().Spell(value);
  const std::u16string icuHigh = Icu().Spell(high) + u" هزار میلیارد";
  if (!whole.starts_with(icuHigh)) {
    Fail("ICU's words for a number past a milliard have another shape", whole);
  }
  std::u16string words;
  if (upper != 0) words = Icu().Spell(upper) + u" " + std::u16string(kScales[4]);
  if (upper != 0 && lower != 0) words += u" و ";
  if (lower != 0) words += Icu().Spell(lower) + u" " + std::u16string(kScales[3]);
  return words + whole.substr(icuHigh.size()) + trailing;
}

std::string TooManyDigitsMessage() {
  return "عدد بیش از بیست و هفت رقم دارد";
}

}  // namespace vamcalc::fuzz
