#include "generator.h"

// Before mpfr.h, which declares its intmax_t functions only after it.
#include <stdint.h>

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vamcalc::fuzz {

namespace {

// A value that a limit of the number types lies at or next to, as its first
// significant decimal digits and the power of ten of the digit after them:
// value ≈ 0.<digits> × 10^exponent.
struct Anchor {
  std::string digits;
  long exponent;
};

constexpr std::size_t kAnchorDigits = 45;

// 2^high - 2^low (no subtraction where low is `kNone`), exactly.
constexpr long kNone = 0x7FFFFFFF;
struct PowerDifference {
  long high;
  long low;
};

// The smallest subnormals and normals of extended and double and the halves
// below them, the integer limits, and the largest finite values with the
// thresholds where rounding to nearest overflows.
constexpr std::array<PowerDifference, 18> kLimits = {{
    {-16446, kNone}, {-16445, kNone}, {-16382, kNone},   // extended, tiny
    {-1075, kNone},  {-1074, kNone},  {-1022, kNone},    // double, tiny
    {0, kNone},      {31, kNone},     {32, kNone},       // 32-bit
    {53, kNone},     {63, kNone},     {64, kNone},       // exact doubles, 64-bit
    {1024, 971},     {1024, 970},     {1024, kNone},     // largest double
    {16384, 16320},  {16384, 16319},  {16384, kNone},    // largest extended
}};

std::vector<Anchor> MakeAnchors() {
  std::vector<Anchor> anchors;
  mpfr_t x, low;
  mpfr_init2(x, 128);
  mpfr_init2(low, 128);
  for (const PowerDifference& limit : kLimits) {
    mpfr_set_ui_2exp(x, 1, limit.high, MPFR_RNDN);
    if (limit.low != kNone) {
      mpfr_set_ui_2exp(low, 1, limit.low, MPFR_RNDN);
      mpfr_sub(x, x, low, MPFR_RNDN);
    }
    char buffer[kAnchorDigits + 2];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer, &exponent, 10, kAnchorDigits, x, MPFR_RNDN);
    anchors.push_back({buffer, static_cast<long>(exponent)});
  }
  mpfr_clear(low);
  mpfr_clear(x);
  return anchors;
}

const std::vector<Anchor>& Anchors() {
  static const std::vector<Anchor> anchors = MakeAnchors();
  return anchors;
}

std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

std::u16string RandomDigits(ByteSource& bytes, std::size_t length) {
  std::u16string digits(length, u'0');
  for (char16_t& d : digits) d = static_cast<char16_t>(u'0' + bytes.Below(10));
  return digits;
}

// Adds one to the last digit of a decimal text, carrying; "99" gives "100".
void Increment(std::u16string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != u'9') {
      ++digits[i];
      return;
    }
    digits[i] = u'0';
  }
  digits.insert(0, 1, u'1');
}

// Subtracts one from a decimal text that is not all zeros.
void Decrement(std::u16string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != u'0') {
      --digits[i];
      return;
    }
    digits[i] = u'9';
  }
}

// 2^power + delta as decimal digits, for power up to 127.
std::u16string PowerOfTwoNear(unsigned power, int delta) {
  unsigned __int128 value = static_cast<unsigned __int128>(1) << power;
  value += delta;
  std::u16string digits;
  do {
    digits.insert(0, 1, static_cast<char16_t>(u'0' + int(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// The digits of a number and the power of ten they are scaled by.
struct Decimal {
  std::u16string digits;
  long power = 0;
};

Decimal NearLimit(ByteSource& bytes) {
  const Anchor& anchor = Anchors()[bytes.Below(Anchors().size())];
  const std::size_t kept = 1 + bytes.Below(kAnchorDigits);
  Decimal d{Widen(anchor.digits.substr(0, kept)),
            anchor.exponent - static_cast<long>(kept)};
  // The truncated digits lie just below the anchor; a step either way
  // lands just above it or further below.
  switch (bytes.Below(3)) {
    case 0: Increment(d.digits); break;
    case 1: Decrement(d.digits); break;
    default: break;
  }
  return d;
}

Decimal Magnitude(ByteSource& bytes) {
  static constexpr std::array<unsigned, 8> kPowers = {31, 32, 52, 53,
                                                      54, 63, 64, 65};
  switch (bytes.Below(7)) {
    case 0: return {Widen(std::to_string(bytes.Below(1001))), 0};
    case 1: return {DigitText(bytes, 40), 0};
    case 2: {
      const unsigned power = kPowers[bytes.Below(kPowers.size())];
      return {PowerOfTwoNear(power, static_cast<int>(bytes.Below(17)) - 8), 0};
    }
    case 3: case 4: return NearLimit(bytes);
    case 5: {  // a fraction: a few whole digits, up to twenty after the point
      const std::size_t fraction = 1 + bytes.Below(20);
      return {DigitText(bytes, 4) + RandomDigits(bytes, fraction),
              -static_cast<long>(fraction)};
    }
    default: return {u"0", 0};
  }
}

// The exponent's own text after its marker: usually the one `value` needs,
// sometimes one at the reading's limits whatever the value.
std::u16string ExponentText(ByteSource& bytes, long value) {
  static constexpr std::array<std::u16string_view, 14> kEdges = {
      u"",     u"+",     u"-",    u"499",   u"500",   u"501",   u"4999",
      u"5000", u"-5000", u"4932", u"-4951", u"0499",  u"00005000", u"49999"};
  if (bytes.OneIn(4)) return std::u16string(kEdges[bytes.Below(kEdges.size())]);
  std::u16string text;
  if (value < 0) {
    text += u'-';
  } else if (bytes.OneIn(3)) {
    text += u'+';
  }
  text.append(bytes.Below(3) == 0 ? bytes.Below(4) : 0, u'0');
  text += Widen(std::to_string(value < 0 ? -value : value));
  return text;
}

}  // namespace

std::uint8_t ByteSource::Byte() {
  if (size_ == 0) return 0;
  --size_;
  return *data_++;
}

std::size_t ByteSource::Below(std::size_t n) {
  std::size_t value = 0;
  for (std::size_t range = 1; range < n; range <<= 8) {
    value = (value << 8) | Byte();
  }
  return value % n;
}

char16_t ByteSource::Unit() {
  const char16_t low = Byte();
  return static_cast<char16_t>(low | (Byte() << 8));
}

std::u16string ByteSource::RestAsUnits() {
  std::u16string units;
  while (size_ >= 2) units += Unit();
  size_ = 0;
  return units;
}

char16_t Separator(ByteSource& bytes) {
  static constexpr std::u16string_view kKnown = u".,\u066B/'\u00B7\u060C\u066C";
  const std::size_t pick = bytes.Below(kKnown.size() + 4);
  if (pick < kKnown.size()) return kKnown[pick];
  if (pick > kKnown.size()) return kKnown[pick % 3];  // ".", "," and "٫" most
  // Settings show the separator, so it is a character one can see: no
  // control, blank, invisible mark or half of a surrogate pair.
  const char16_t c = bytes.Unit();
  const auto in = [c](char16_t first, char16_t last) {
    return c >= first && c <= last;
  };
  if (in(u'\0', u' ') || in(u'\u007F', u'\u00A0') || in(u'\u2000', u'\u200F') ||
      in(u'\u2028', u'\u202F') || in(u'\u205F', u'\u206F') ||
      in(0xD800, 0xDFFF) || c == u'\u061C' || c == u'\u1680' ||
      c == u'\u3000' || c == u'\uFEFF' || in(u'0', u'9') ||
      in(u'\u0660', u'\u0669') || in(u'\u06F0', u'\u06F9') ||
      std::u16string_view(u"+-eE").find(c) != std::u16string_view::npos) {
    return u'.';
  }
  return c;
}

std::u16string NumberText(ByteSource& bytes, char16_t separator) {
  std::u16string text(bytes.OneIn(4) ? 1 + bytes.Below(2) : 0, u' ');
  switch (bytes.Below(5)) {
    case 0: text += u'-'; break;
    case 1: text += u'+'; break;
    default: break;
  }

  Decimal d = Magnitude(bytes);
  const long length = static_cast<long>(d.digits.size());
  switch (bytes.Below(3)) {
    case 0:
      // Positional: every zero written out, the separator where the value
      // puts it (texts of some thousand digits near the extended limits).
      if (d.power >= 0) {
        text += d.digits + std::u16string(d.power, u'0');
        if (bytes.OneIn(4)) text += separator;
      } else {
        const long point = length + d.power;
        const std::u16string digits =
            point < 0 ? std::u16string(-point, u'0') + d.digits : d.digits;
        const std::size_t at = std::max(point, 0L);
        text += digits.substr(0, at) + separator + digits.substr(at);
      }
      break;
    default: {
      // The separator after any digit, or none, and the exponent that keeps
      // the value.
      const std::size_t at = bytes.Below(d.digits.size() + 2);
      if (at > d.digits.size()) {
        text += d.digits;
      } else {
        text += d.digits.substr(0, at) + separator + d.digits.substr(at);
        d.power += length - static_cast<long>(at);
      }
      text += bytes.OneIn(2) ? u'e' : u'E';
      text += ExponentText(bytes, d.power);
      break;
    }
  }
  if (bytes.OneIn(4)) text.append(1 + bytes.Below(2), u' ');
  return text;
}

std::u16string DigitText(ByteSource& bytes, std::size_t maxDigits) {
  const std::size_t length = 1 + bytes.Below(maxDigits);
  switch (bytes.Below(6)) {
    case 0:
      return std::u16string(bytes.Below(length), u'0') +
             RandomDigits(bytes, length);
    case 1: return std::u16string(length, u'9');
    case 2: return u"1" + std::u16string(length - 1, u'0');
    case 3: {  // groups of three, each either zero or random
      std::u16string digits = RandomDigits(bytes, 1 + bytes.Below(3));
      while (digits.size() + 3 <= maxDigits && !bytes.OneIn(4)) {
        digits += bytes.OneIn(2) ? u"000" : RandomDigits(bytes, 3);
      }
      return digits;
    }
    default: return RandomDigits(bytes, length);
  }
}

void Disturb(ByteSource& bytes, std::u16string& text, char16_t separator) {
  using namespace std::string_view_literals;
  static constexpr std::u16string_view kCharacters =
      u" +-.,eE09a\t\u00A0\u066B\u066C\u06F5\u0665\u200F\u202F\0"sv;
  for (std::size_t edits = bytes.Below(4); edits > 0; --edits) {
    const std::size_t at = bytes.Below(text.size() + 1);
    const std::size_t pick = bytes.Below(kCharacters.size() + 2);
    const char16_t c = pick < kCharacters.size()   ? kCharacters[pick]
                       : pick == kCharacters.size() ? separator
                                                    : bytes.Unit();
    switch (bytes.Below(3)) {
      case 0: text.insert(at, 1, c); break;
      case 1: if (at < text.size()) text[at] = c; break;
      default: if (at < text.size()) text.erase(at, 1); break;
    }
  }
}

}  // namespace vamcalc::fuzz
