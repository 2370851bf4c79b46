#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "text/errors.h"

namespace vamcalc {

namespace {

constexpr int kExponentDigitLimit = 500;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number as an integer significand and a power of ten ("-125e299" for
// "-12.5e300"), or empty when the text does not have the shape of a number.
// Without a decimal point the C library reads it the same way in every locale
// and on every platform, so the conversion below only has to round.
std::string Normalise(std::u16string_view text, char16_t separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == u' ') ++i;

  std::string out;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) out += char(text[i++]);

  bool hasDigit = false;
  bool hasSeparator = false;
  long long fractionDigits = 0;
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      out += char(text[i]);
      hasDigit = true;
      fractionDigits += hasSeparator;
    } else if (text[i] == separator && !hasSeparator) {
      hasSeparator = true;
    } else {
      break;
    }
  }
  if (!hasDigit && !hasSeparator) return {};
  // A lone separator is zero.
  if (!hasDigit) out += '0';

  long long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    while (i < n && IsDigit(text[i]) && exponent < kExponentDigitLimit) {
      exponent = exponent * 10 + (text[i++] - u'0');
    }
    if (negative) exponent = -exponent;
  }

  while (i < n && text[i] == u' ') ++i;
  if (i != n) return {};
  out += 'e';
  out += std::to_string(exponent - fractionDigits);
  return out;
}

}  // namespace

long double ParseNumberDef(std::u16string_view text,
                           char16_t decimalSeparator) {
  const std::string number = Normalise(text, decimalSeparator);
  if (number.empty()) return -1;
  const long double value = std::strtold(number.c_str(), nullptr);
  return std::isinf(value) ? -1 : value;
}

std::int32_t StrictToInt(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i++] == u'-';
  }
  if (i == text.size()) throw ConversionError(text);

  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) throw ConversionError(text);
    magnitude = magnitude * 10 + (text[i] - u'0');
    if (magnitude > kLimit) throw ConversionError(text);
  }
  if (!negative && magnitude == kLimit) throw ConversionError(text);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::u16string WholeNumberText(std::int64_t value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::u16string(buffer, end);
}

std::u16string WideNumberText(WideMoney value) {
  // std::to_chars takes no 128-bit integer: the digits one by one, from the
  // magnitude, which the most negative value has too.
  __extension__ typedef unsigned __int128 Magnitude;
  Magnitude magnitude = value < 0 ? 0 - static_cast<Magnitude>(value)
                                  : static_cast<Magnitude>(value);
  std::u16string digits;
  do {
    digits.insert(digits.begin(),
                  static_cast<char16_t>(u'0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) {
    digits.insert(digits.begin(), u'-');
  }
  return digits;
}

}  // namespace vamcalc
