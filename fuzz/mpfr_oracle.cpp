#include "mpfr_oracle.h"

// Before mpfr.h, which declares its intmax_t functions only after it.
#include <stdint.h>

#include <mpfr.h>

#include <cmath>
#include <string>

namespace vamcalc::fuzz {

namespace {

// A binary format as MPFR emulates it: bits of significand, and the
// exponents (in MPFR's convention, 0.5 <= significand < 1) of the smallest
// subnormal and of the largest finite number.
struct Format {
  mpfr_prec_t precision;
  mpfr_exp_t emin;
  mpfr_exp_t emax;
};

constexpr Format kExtended{64, -16444, 16384};
constexpr Format kDouble{53, -1073, 1024};

// An MPFR number that frees itself.
class Number {
 public:
  explicit Number(mpfr_prec_t precision) { mpfr_init2(x_, precision); }
  // Exactly `value`.
  explicit Number(long double value) : Number(kExtended.precision) {
    mpfr_set_ld(x_, value, MPFR_RNDN);
  }
  ~Number() { mpfr_clear(x_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

// Takes `x`, correctly rounded to its precision in MPFR's wide exponent
// range with ternary value `inexact`, into `format`'s range: overflow to
// infinity, underflow and subnormals rounded as the hardware rounds them.
// Returns its value, which the format holds exactly.
long double Fit(mpfr_ptr x, int inexact, const Format& format) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(format.emin);
  mpfr_set_emax(format.emax);
  inexact = mpfr_check_range(x, inexact, MPFR_RNDN);
  mpfr_subnormalize(x, inexact, MPFR_RNDN);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return mpfr_get_ld(x, MPFR_RNDN);
}

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

long double Extended(Operation operation, long double a, long double b) {
  Number x(a), y(b), result(kExtended.precision);
  const int inexact = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
  return Fit(result.get(), inexact, kExtended);
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Spaces at both ends are dropped first; what is left must be
// [sign] mantissa [marker [sign] digits].
std::u16string_view Trimmed(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The number a text holds, as an integer significand and a power of ten in
// the C syntax ("-125e299" for "-12.5e300"); nothing when the text has not
// the shape of a number (leftover exponent digits included). Written apart
// from the program's own normalising, so that a fault there shows.
std::optional<std::string> NumberText(std::u16string_view text,
                                      char16_t separator) {
  std::u16string_view rest = Trimmed(text);
  std::string sign;
  if (!rest.empty() && (rest[0] == u'+' || rest[0] == u'-')) {
    if (rest[0] == u'-') sign = "-";
    rest.remove_prefix(1);
  }
  const std::size_t marker = rest.find_first_of(u"eE");
  const std::u16string_view mantissa = rest.substr(0, marker);
  const std::u16string_view exponent =
      marker == rest.npos ? std::u16string_view() : rest.substr(marker + 1);

  // The mantissa: digits around at most one separator, not empty.
  const std::size_t point = mantissa.find(separator);
  const std::u16string_view whole = mantissa.substr(0, point);
  const std::u16string_view fraction =
      point == mantissa.npos ? std::u16string_view() : mantissa.substr(point + 1);
  if (mantissa.empty()) return std::nullopt;
  std::string digits;
  for (const std::u16string_view part : {whole, fraction}) {
    for (const char16_t c : part) {
      if (!IsDigit(c)) return std::nullopt;
      digits += static_cast<char>(c);
    }
  }
  if (digits.empty()) digits = "0";

  // The exponent: an optional sign, then digits while its value is below
  // 500; a digit after that makes the text no number.
  std::u16string_view power = exponent;
  const bool negative = !power.empty() && power[0] == u'-';
  if (!power.empty() && (power[0] == u'+' || negative)) power.remove_prefix(1);
  long long value = 0;
  for (const char16_t c : power) {
    if (!IsDigit(c) || value >= 500) return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  const long long scale =
      (negative ? -value : value) - static_cast<long long>(fraction.size());
  return sign + digits + "e" + std::to_string(scale);
}

}  // namespace

std::optional<long double> OracleRead(std::u16string_view text,
                                      char16_t separator) {
  const std::optional<std::string> number = NumberText(text, separator);
  if (!number) return std::nullopt;
  Number x(kExtended.precision);
  const int inexact =
      mpfr_strtofr(x.get(), number->c_str(), nullptr, 10, MPFR_RNDN);
  const long double value = Fit(x.get(), inexact, kExtended);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<double> OracleStore(long double value) {
  Number x(value), stored(kDouble.precision);
  const int inexact = mpfr_set(stored.get(), x.get(), MPFR_RNDN);
  const long double result = Fit(stored.get(), inexact, kDouble);
  if (std::isinf(result)) return std::nullopt;
  return static_cast<double>(result);  // exact: it is a double already
}

long double OracleAdd(long double a, long double b) {
  return Extended(mpfr_add, a, b);
}

long double OracleMul(long double a, long double b) {
  return Extended(mpfr_mul, a, b);
}

long double OracleDiv(long double a, long double b) {
  return Extended(mpfr_div, a, b);
}

long double OracleFloor(long double a) {
  Number x(a), result(kExtended.precision);
  mpfr_floor(result.get(), x.get());
  return mpfr_get_ld(result.get(), MPFR_RNDN);
}

std::optional<std::int64_t> OracleFloorToInt64(long double value) {
  Number x(value), floored(kExtended.precision);
  mpfr_floor(floored.get(), x.get());
  if (!mpfr_fits_intmax_p(floored.get(), MPFR_RNDN)) return std::nullopt;
  return static_cast<std::int64_t>(mpfr_get_sj(floored.get(), MPFR_RNDN));
}

}  // namespace vamcalc::fuzz
