// Holds a running loan's standing on a day to a second computation.
//
// The input draws a loan from the whole ranges (amount, count, rate, method
// and a loan date from 1350/01/01 to the last day of 1450), a day from a
// little before the loan date to a little after the last day a standing is
// worked out for, or a few days around a due date; the paid count as typed,
// from -1 to the count + 1, at times in Persian digits, with zeros or spaces
// before it; and the penalty's extra percent as typed, at times with a fifth
// decimal or over 100. Each is drawn at or near an edge or anywhere.
//
// The check works the standing out again. Its calendar is ICU's Persian
// one: the due dates are counted in its months and their lengths, and the
// days between dates on its day numbers. The schedule's rows are
// LoanSchedule's, which the methods target holds to GMP. Every penalty,
// interest and sum is worked out in GMP's integers and rationals. Every
// figure of the standing and every due date of its late table must be the
// same; an input out of range must be refused by its box, and any other
// input answered.

#include <gmpxx.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <QDate>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_input.h"
#include "loan/methods.h"
#include "loan/standing.h"
#include "present/late_table.h"
#include "present/loan_standing.h"

namespace vamcalc::fuzz {
namespace {

struct Day {
  int year, month, day;
};

// The years a standing can reach: the loan years from a little before
// 1350, the 1200 months of the longest loan and the ten years after it.
constexpr int kFirstYear = 1349;
constexpr int kLastYear = 1562;

// The pairs of years whose leap day Qt's Jalali calendar, which the program
// dates in, puts in the second year where ICU puts it in the first (see the
// README; present's ICU test finds no other difference from 1350 to 1550).
// The oracle's calendar moves those leap days as the program does and takes
// every other day from ICU, so any other difference fails this target.
constexpr std::array<int, 4> kLeapMovedFrom = {1436, 1469, 1502, 1535};

[[noreturn]] void FailCalendar(const char* what) {
  std::fprintf(stderr, "ICU's Persian calendar: %s\n", what);
  std::abort();
}

// ICU's Persian calendar read once into a table of every month's length and
// the day number (Julian day) of its first day.
class Calendar {
 public:
  Calendar() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> icu(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("@calendar=persian"),
        status));
    if (U_FAILURE(status)) FailCalendar("not available");
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        icu->clear();
        icu->set(year, month - 1, 1);
        Month& m = At(year, month);
        m.first = icu->get(UCAL_JULIAN_DAY, status);
        m.length = icu->getActualMaximum(UCAL_DATE, status);
      }
    }
    if (U_FAILURE(status)) FailCalendar("a month unread");
    for (const int year : kLeapMovedFrom) {
      if (At(year, 12).length != 30 || At(year + 1, 12).length != 29) {
        FailCalendar("a moved leap day is not where it was");
      }
      --At(year, 12).length;
      ++At(year + 1, 12).length;
      for (int month = 1; month <= 12; ++month) --At(year + 1, month).first;
    }
    // Every month starts the day after the one before ends.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      for (int month = 1; month <= 12; ++month) {
        if (year == kLastYear && month == 12) break;
        const Month& m = At(year, month);
        const Month& next = month == 12 ? At(year + 1, 1) : At(year, month + 1);
        if (m.first + m.length != next.first) FailCalendar("days left out");
      }
    }
  }

  int Length(int year, int month) const { return At(year, month).length; }

  std::int64_t Number(const Day& d) const {
    return At(d.year, d.month).first + d.day - 1;
  }

  // `months` months after `from`, on its day or the month's last one.
  Day MonthsAfter(const Day& from, int months) const {
    const int index = from.year * 12 + (from.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return {year, month, std::min(from.day, Length(year, month))};
  }

 private:
  struct Month {
    std::int64_t first = 0;
    int length = 0;
  };

  static std::size_t Index(int year, int month) {
    if (year < kFirstYear || year > kLastYear) FailCalendar("year outside");
    return static_cast<std::size_t>((year - kFirstYear) * 12 + month - 1);
  }
  Month& At(int year, int month) { return months_[Index(year, month)]; }
  const Month& At(int year, int month) const {
    return months_[Index(year, month)];
  }

  std::array<Month, (kLastYear - kFirstYear + 1) * 12> months_;
};

const Calendar& TheCalendar() {
  static const Calendar calendar;
  return calendar;
}

// The question as drawn, for the failure message.
struct Question {
  LoanTerms terms;
  LoanMethod method;
  Day loan;
  std::int64_t loanDay;
  std::int64_t day;
  std::u16string paid;
  std::u16string extra;
};

std::u16string Describe(const Question& q) {
  const std::string numbers =
      std::to_string(q.terms.amount) + " / " + std::to_string(q.terms.count) +
      " / " + std::to_string(q.terms.rateE4) + "e-4 % / method " +
      std::to_string(static_cast<int>(q.method)) + " / loan " +
      std::to_string(q.loan.year) + "/" + std::to_string(q.loan.month) + "/" +
      std::to_string(q.loan.day) + " (day " + std::to_string(q.loanDay) +
      ") / day " + std::to_string(q.day) + " / paid \"";
  return std::u16string(numbers.begin(), numbers.end()) + q.paid +
         u"\" / extra \"" + q.extra + u"\"";
}

[[noreturn]] void FailQuestion(std::string_view what, const Question& q) {
  Fail(what, Describe(q));
}

mpz_class Z(std::int64_t value) { return mpz_class(static_cast<long>(value)); }

mpz_class Z(WideMoney value) {
  const bool negative = value < 0;
  const auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
  mpz_class z(static_cast<unsigned long>(magnitude >> 64));
  z <<= 64;
  z += static_cast<unsigned long>(magnitude & ~std::uint64_t{0});
  return negative ? mpz_class(-z) : z;
}

// `value` to the nearest whole number, a half up (value >= 0).
mpz_class RoundHalfUp(const mpq_class& value) {
  const mpq_class up = value + mpq_class(1, 2);
  mpz_class result;
  mpz_fdiv_q(result.get_mpz_t(), up.get_num_mpz_t(), up.get_den_mpz_t());
  return result;
}

// Interest on `amount` at `percent` a year for `days` days of a 365-day
// year, rounded.
mpz_class Interest(const mpz_class& amount, const mpq_class& percent,
                   std::int64_t days) {
  return RoundHalfUp(mpq_class(amount) * percent * Z(days) / 36'500);
}

void Expect(bool same, std::string_view what, const Question& q) {
  if (!same) FailQuestion(what, q);
}

void ExpectEqual(std::int64_t actual, const mpz_class& expected,
                 std::string_view what, const Question& q) {
  Expect(expected.fits_slong_p() && actual == expected.get_si(), what, q);
}

std::u16string Ascii(const std::string& text) {
  return {text.begin(), text.end()};
}

// `digits` (ASCII) with Persian digits instead.
std::u16string Persian(std::u16string digits) {
  for (char16_t& c : digits) {
    if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(u'\u06F0' + (c - u'0'));
  }
  return digits;
}

std::u16string Padded(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  }
  return Ascii(text);
}

// "yyyy/MM/dd".
std::u16string DateText(const Day& d) {
  return Padded(d.year, 4) + u"/" + Padded(d.month, 2) + u"/" +
         Padded(d.day, 2);
}

// The paid count as a user may type it: at times in Persian digits, with
// zeros before it, with spaces around it, or nothing at all. Empty when
// nothing was typed.
std::u16string PaidText(std::uint64_t form, int paid) {
  if (form % 29 == 0) return u"";
  std::u16string text = (form & 2) ? Padded(paid < 0 ? 1 : paid, 3)
                                   : Ascii(std::to_string(paid < 0 ? 1 : paid));
  if (paid < 0) text.insert(0, u"-");
  if (form & 4) text = Persian(text);
  if (form & 8) text = u" " + text + u"  ";
  return text;
}

// The extra percent as typed, and the value it holds when it is one the
// box takes: up to four decimals, from 0 to 100.
struct ExtraText {
  std::u16string text;
  std::optional<std::int64_t> e4;
};

ExtraText DrawExtra(Bytes& bytes) {
  const std::uint64_t form = bytes.Take(1);
  const std::int64_t whole = Draw(bytes.Take(1), form & 1, 0, 101);
  const int places = static_cast<int>(bytes.Take(1) % 6);
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const std::int64_t decimals = Draw(bytes.Take(3), form & 2, 0, scale - 1);
  const char16_t separator = (form & 4) ? u'\u066B' : u'.';

  std::u16string text;
  // ".5" for 0.5 now and then.
  if (!(whole == 0 && places > 0 && (form & 8))) text = Ascii(std::to_string(whole));
  if (places > 0) {
    text += separator;
    text += Padded(decimals, places);
  } else if (form & 16) {
    text += separator;  // "5." is 5
  }
  if (form & 32) text = Persian(text);
  if (form & 64) text = u" " + text + u" ";

  std::optional<std::int64_t> e4;
  if (places <= 4) {
    const std::int64_t value = whole * 10'000 + decimals * (10'000 / scale);
    if (value <= 100 * 10'000) e4 = value;
  }
  return {text, e4};
}

constexpr std::array<LoanMethod, 3> kMethods = {
    LoanMethod::Own, LoanMethod::QuickRule, LoanMethod::Annuity};

void Check(const std::uint8_t* data, std::size_t size) {
  const Calendar& calendar = TheCalendar();
  Bytes bytes(data, size);
  const std::uint64_t edges = bytes.Take(2);
  const LoanTerms terms{
      Draw(bytes.Take(8), edges & 1, 1, 1'000'000'000'000'000),
      static_cast<int>(Draw(bytes.Take(2), edges & 2, 1, 1200)),
      Draw(bytes.Take(4), edges & 4, 0, 1'000'000)};
  const LoanMethod method = kMethods[bytes.Take(1) % kMethods.size()];
  Day loan{static_cast<int>(Draw(bytes.Take(2), edges & 8, 1350, 1450)),
           static_cast<int>(Draw(bytes.Take(1), edges & 16, 1, 12)),
           static_cast<int>(Draw(bytes.Take(1), edges & 32, 1, 31))};
  // Days past the month's end come to its last day, which is often worth
  // trying.
  loan.day = std::min(loan.day, calendar.Length(loan.year, loan.month));
  const std::int64_t loanDay = calendar.Number(loan);

  std::vector<Day> dueDates;
  std::vector<std::int64_t> dueDays;
  for (int k = 1; k <= terms.count; ++k) {
    dueDates.push_back(calendar.MonthsAfter(loan, k));
    dueDays.push_back(calendar.Number(dueDates.back()));
  }
  const Day lastDue = dueDates.back();
  const Day last{lastDue.year + 10, lastDue.month,
                 std::min(lastDue.day, calendar.Length(lastDue.year + 10,
                                                       lastDue.month))};
  const std::int64_t lastDay = calendar.Number(last);

  std::int64_t day;
  if (edges & 64) {
    // A few days around a due date, where an instalment turns due and late.
    const auto k = static_cast<std::size_t>(
        Draw(bytes.Take(2), edges & 128, 1, terms.count) - 1);
    day = dueDays[k] + Draw(bytes.Take(1), false, -3, 3);
  } else {
    day = Draw(bytes.Take(4), edges & 128, loanDay - 40, lastDay + 40);
  }
  const int due = static_cast<int>(
      std::count_if(dueDays.begin(), dueDays.end(),
                    [day](std::int64_t d) { return d <= day; }));

  int paid;
  if (edges & 256) {
    paid = static_cast<int>(Draw(bytes.Take(2), edges & 512, -1, terms.count + 1));
  } else {
    // Around the instalments due, where paid ahead turns to late.
    paid = std::clamp(due + static_cast<int>(Draw(bytes.Take(1), false, -2, 2)),
                      -1, terms.count + 1);
  }
  const std::u16string paidText = PaidText(bytes.Take(1), paid);
  const ExtraText extra = DrawExtra(bytes);
  const Question q{terms, method,   loan,    loanDay,
                   day,   paidText, extra.text};

  const MethodSummary summary = SummarizeLoan(method, terms);
  const LoanStanding standing(terms, summary, QDate::fromJulianDay(loanDay));
  Expect(standing.LastDay().toJulianDay() == lastDay,
         "the last day asked about is not ten years after the last due date",
         q);
  Expect(standing.DueOn(QDate::fromJulianDay(day)) == due,
         "DueOn counts other instalments due", q);

  const std::optional<StandingBox> refused =
      paidText.empty() || paid < 0 || paid > terms.count ? StandingBox::Paid
      : day < loanDay || day > lastDay                   ? StandingBox::Day
      : !extra.e4                                        ? StandingBox::Extra
                                                         : std::optional<StandingBox>();
  const StandingOutcome outcome =
      standing.Ask(paidText, QDate::fromJulianDay(day), extra.text);
  if (const auto* refusal = std::get_if<StandingRefusal>(&outcome)) {
    Expect(refused == refusal->box,
           "refused where the ranges take it, or another box", q);
    Expect(!refusal->message.empty(), "a refusal says nothing", q);
    return;
  }
  Expect(!refused, "answered where a box is out of range", q);
  const StandingSheet& sheet = std::get<StandingSheet>(outcome);
  Expect(sheet.day.toJulianDay() == day && sheet.extraE4 == *extra.e4,
         "the sheet holds another question", q);
  const Standing& s = sheet.standing;
  Expect(s.due == due, "instalments due", q);
  Expect(s.paid == paid, "instalments paid", q);

  const std::vector<ScheduleRow> rows = LoanSchedule(summary, terms);
  const mpq_class penaltyRate =
      mpq_class(Z(terms.rateE4) + Z(*extra.e4), 10'000);
  const mpq_class yearlyRate(Z(terms.rateE4), 10'000);

  // The unpaid instalments due; the late ones among them.
  mpz_class unpaid = 0, penalties = 0;
  std::size_t lateAt = 0;
  for (int k = paid + 1; k <= due; ++k) {
    const auto at = static_cast<std::size_t>(k - 1);
    unpaid += Z(rows[at].instalment);
    if (dueDays[at] >= day) continue;
    Expect(lateAt < s.late.size(), "a late instalment left out", q);
    const LateInstalment& late = s.late[lateAt++];
    const std::int64_t daysLate = day - dueDays[at];
    const mpz_class penalty = Interest(Z(rows[at].instalment), penaltyRate, daysLate);
    Expect(late.number == k && late.instalment == rows[at].instalment,
           "another late instalment", q);
    Expect(late.daysLate == daysLate, "days late", q);
    ExpectEqual(late.penalty, penalty, "a penalty", q);
    penalties += penalty;
  }
  Expect(lateAt == s.late.size(), "an instalment late that is not", q);
  Expect(Z(s.penalties) == penalties, "the penalties' sum", q);
  const mpz_class arrears = unpaid + penalties;
  Expect(Z(s.arrears) == arrears, "arrears", q);

  const int after = std::max(paid, due);
  Expect(s.settledAfter == after, "the instalment settled after", q);
  const mpz_class owed = after == 0 ? Z(terms.amount)
                                    : Z(rows[static_cast<std::size_t>(after - 1)].remaining);
  ExpectEqual(s.principalOwed, owed, "principal owed", q);
  const std::int64_t from =
      after == 0 ? loanDay : dueDays[static_cast<std::size_t>(after - 1)];
  const mpz_class accrued =
      from > day ? mpz_class(0) : Interest(owed, yearlyRate, day - from);
  ExpectEqual(s.accrued, accrued, "accrued interest", q);
  Expect(Z(s.settlement) == arrears + owed + accrued, "settlement", q);
  mpz_class later = 0;
  for (std::size_t at = static_cast<std::size_t>(after); at < rows.size(); ++at) {
    later += Z(rows[at].instalment);
  }
  ExpectEqual(s.forgiven, later - owed - accrued, "interest forgiven", q);

  // The late table dates each line by the due date counted here.
  const LateTable& table = *sheet.late;
  Expect(table.LineCount() ==
             (s.late.empty() ? 0 : static_cast<int>(s.late.size()) + 1),
         "late table lines", q);
  for (std::size_t line = 0; line < s.late.size(); ++line) {
    const auto at = static_cast<std::size_t>(s.late[line].number - 1);
    Expect(table.Cell(static_cast<int>(line), 1, Figures::Plain) ==
               DateText(dueDates[at]),
           "a late instalment's due date in the table", q);
  }
  if (!s.late.empty()) {
    Expect(table.Cell(static_cast<int>(s.late.size()), 4, Figures::Plain) ==
               Ascii(penalties.get_str()),
           "the table's penalties total", q);
  }
}

}  // namespace
}  // namespace vamcalc::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  vamcalc::fuzz::Check(data, size);
  return 0;
}
