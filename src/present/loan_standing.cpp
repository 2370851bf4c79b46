/*
 * Answers what a running loan stands at on a given day. The constructor works out the schedule and
 * the due days once; each Ask then checks the three inputs, passes them with those stored rows to
 * WorkOutStanding, and returns a sheet or the refusal of one box. Lines and QuestionLine turn a
 * finished sheet into text, so the digits can change without asking again. Ask is const and leaves
 * the loan untouched, so questions can come in any order.
 */
#include "present/loan_standing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "present/due_dates.h"
#include "text/percent_text.h"
#include "text/typed_number.h"

namespace vamcalc {

namespace {

// One hundred percent in ten-thousandths of a percent, the unit ReadPercentE4 gives: 1,000,000.
constexpr std::int64_t kMaxExtraE4 = 100 * 10'000;

// A whole number from 0 to `most`.
std::optional<int> ReadCount(std::u16string_view text, int most) {
  const std::optional<std::int64_t> value =
      ReadWholeNumber(TypedAscii(text), most);
  // The limit is tested here again after reading, so nothing above `most`, itself an int, reaches
  // the narrowing cast below.
  if (!value || *value > most) return std::nullopt;
  return static_cast<int>(*value);
}

std::u16string Date(QDate date, Figures figures) {
  // Only the digits change script; the date's separators stay as JalaliText wrote them.
  return DigitsIn(JalaliText(date).toStdU16String(), figures);
}

}  // namespace

// The schedule and the due days are built from the parameters, not from other members, so the
// order in which the members are declared doesn't affect them. lastDay_ is declared before
// dueDays_ but needs it filled, which is why it is set in the body.
LoanStanding::LoanStanding(const LoanTerms& terms, const MethodSummary& summary,
                           QDate loanDate)
    : terms_(terms),
      method_(summary.method),
      loanDate_(loanDate),
      rows_(LoanSchedule(summary, terms)),
      dueDays_(DueDays(loanDate, terms.count)) {
  // back() needs at least one due day, so terms.count must be 1 or more. The ten years are counted
  // in the Jalali calendar, so the limit falls ten Jalali years on rather than ten Gregorian ones.
  lastDay_ =
      QDate::fromJulianDay(dueDays_.back()).addYears(10, JalaliCalendar());
}

int LoanStanding::DueOn(QDate day) const {
  // upper_bound steps past days equal to `day`, so an instalment due on that very day counts. With
  // due days 100, 130 and 160, day 130 gives 2 and day 129 gives 1. The search relies on dueDays_
  // being in ascending order.
  return static_cast<int>(std::upper_bound(dueDays_.begin(), dueDays_.end(),
                                           day.toJulianDay()) -
                          dueDays_.begin());
}

StandingOutcome LoanStanding::Ask(std::u16string_view paid, QDate day,
                                  std::u16string_view extra) const {
  // The checks run in the order of StandingBox and the first failure returns, so when several
  // boxes are wrong only the earliest is named.
  const std::optional<int> paidCount = ReadCount(paid, terms_.count);
  if (!paidCount) {
    return StandingRefusal{
        StandingBox::Paid,
        u"اقساط پرداخت‌شده باید عددی صحیح از ۰ تا " +
            FigureText(terms_.count, Figures::Persian) + u" باشد"};
  }
  // Both ends are allowed: the loan's own date and lastDay_ pass. The message prints these same
  // two members, so the text follows the limits by itself.
  if (!day.isValid() || day < loanDate_ || day > lastDay_) {
    return StandingRefusal{
        StandingBox::Day,
        u"تاریخ باید از تاریخ وام، " + Date(loanDate_, Figures::Persian) +
            u"، تا ده سال پس از آخرین سررسید، " +
            Date(lastDay_, Figures::Persian) + u"، باشد"};
  }
  // The second argument lists the decimal points taken, "." and «٫». The result is in
  // ten-thousandths, so a typed 6 is read as 60000, the same as kUsualExtraE4.
  const std::optional<std::int64_t> extraE4 =
      ReadPercentE4(TypedAscii(extra), u".\u066B");
  if (!extraE4 || *extraE4 > kMaxExtraE4) {
    return StandingRefusal{
        StandingBox::Extra,
        u"جریمهٔ دیرکرد باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار باشد"};
  }
  // Filled by position, so the values must follow the field order of StandingQuery. Both dates go
  // in as Julian day numbers, the same unit as dueDays_.
  const StandingQuery query{terms_.amount,       terms_.rateE4,
                            *extraE4,            loanDate_.toJulianDay(),
                            day.toJulianDay(),   *paidCount};
  Standing standing = WorkOutStanding(rows_, dueDays_, query);
  // This must come before the move in the next statement: the table takes its own copy of
  // standing.late, which would be gone afterwards. Being shared and const, the table is not
  // duplicated when a sheet is copied.
  auto late = std::make_shared<const LateTable>(standing.late, loanDate_);
  return StandingSheet{std::move(standing), day, *extraE4, std::move(late)};
}

std::vector<StandingLine> LoanStanding::Lines(const StandingSheet& sheet,
                                              Figures figures) {
  const Standing& s = sheet.standing;
  // The penalties, the arrears and the settlement go through the wide writer, as sums that may
  // pass 64 bits. The settlement alone sets inWords; the other lines keep the default of false.
  // The explanations state the same formulas as StandingRules, so a change to one has to be made
  // in the other.
  return {
      {u"اقساط سررسیدشده", FigureText(s.due, figures),
       u"قسط‌هایی که سررسیدشان تا این تاریخ، خود این روز هم، رسیده است"},
      {u"اقساط پرداخت‌شده", FigureText(s.paid, figures),
       u"قسط‌های پرداخت‌شده، از قسط نخست به بعد"},
      {u"اقساط معوق", FigureText(static_cast<std::int64_t>(s.late.size()), figures),
       u"قسط‌های پرداخت‌نشده‌ای که سررسیدشان پیش از این تاریخ بوده است"},
      {u"جمع جریمهٔ دیرکرد", WideFigureText(s.penalties, figures),
       u"جریمهٔ هر قسط معوق: مبلغ قسط × (نرخ سود + درصد جریمه) × روزهای "
       u"دیرکرد ÷ ۳۶۵۰۰، گرد شده به ریال"},
      {u"بدهی معوق", WideFigureText(s.arrears, figures),
       u"همهٔ قسط‌های سررسیدشدهٔ پرداخت‌نشده به‌اضافهٔ جریمه‌هایشان"},
      {u"اصل باقی‌مانده", FigureText(s.principalOwed, figures),
       u"اصل بدهی پس از آخرین قسط پرداخت‌شده یا سررسیدشده، هر کدام دیرتر، "
       u"چنان‌که در ستون ماندهٔ جدول اقساط است"},
      {u"سود تعلق‌گرفته تا این تاریخ", FigureText(s.accrued, figures),
       u"سود اصل باقی‌مانده از سررسید همان قسط (یا از تاریخ وام) تا این "
       u"تاریخ: اصل × نرخ سود × روزها ÷ ۳۶۵۰۰؛ اگر قسط‌ها پیش از سررسید "
       u"پرداخت شده باشند، صفر"},
      {u"مبلغ تسویه", WideFigureText(s.settlement, figures),
       u"بدهی معوق + اصل باقی‌مانده + سود تعلق‌گرفته: آنچه وام را در این "
       u"تاریخ تسویه می‌کند",
       true},
      {u"سود بخشوده با تسویه", FigureText(s.forgiven, figures),
       u"جمع قسط‌های بعدی منهای اصل باقی‌مانده و سود تعلق‌گرفته: سودی که با "
       u"تسویه در این تاریخ پرداخت نمی‌شود"},
  };
}

std::u16string_view StandingRules() {
  // Paragraphs are parted by a single newline, with none after the last. The view points at a
  // literal, so it stays valid for the whole run.
  return u"قسط k در k ماه پس از تاریخ وام سررسید می‌شود، در همان روز ماه یا "
         u"روز آخر ماه اگر ماه کوتاه‌تر باشد، چنان‌که جدول اقساط نشان "
         u"می‌دهد.\n"
         u"قسطی معوق است که سررسیدش پیش از این تاریخ بوده و پرداخت نشده "
         u"است؛ قسطی که در خود این روز سررسید می‌شود بدهی است اما معوق "
         u"نیست.\n"
         u"جریمهٔ هر قسط معوق = مبلغ قسط × (نرخ سود سالانه + درصد جریمه) × "
         u"روزهای دیرکرد ÷ ۳۶۵۰۰، برای هر قسط جدا گرد شده به ریال (نیم به "
         u"بالا).\n"
         u"بدهی معوق = همهٔ قسط‌های سررسیدشدهٔ پرداخت‌نشده + جریمه‌هایشان.\n"
         u"مبلغ تسویه = بدهی معوق + اصل باقی‌مانده پس از آخرین قسط "
         u"پرداخت‌شده یا سررسیدشده (هر کدام دیرتر) + سود آن اصل از سررسید "
         u"همان قسط تا این تاریخ (اصل × نرخ × روزها ÷ ۳۶۵۰۰)؛ اگر قسط‌ها "
         u"پیش از سررسید پرداخت شده باشند، سودی تعلق نمی‌گیرد.\n"
         u"سود بخشوده با تسویه = جمع قسط‌های پس از آن قسط − اصل باقی‌مانده − "
         u"سود تعلق‌گرفته.\n"
         u"همهٔ ارقام دقیق و به ریال است و روزها با همان تقویم خورشیدی جدول "
         u"اقساط شمرده می‌شوند.";
}

std::u16string LoanStanding::QuestionLine(const StandingSheet& sheet,
                                          Figures figures) const {
  // Built from the values in the sheet, not from the typed text, so spaces or mixed digits in the
  // boxes don't reach the printed line.
  return u"تاریخ: " + Date(sheet.day, figures) + u"    اقساط پرداخت‌شده: " +
         FigureText(sheet.standing.paid, figures) + u"    جریمهٔ دیرکرد: " +
         PercentText(sheet.extraE4, figures) + u"٪ بالای نرخ سود";
}

}  // namespace vamcalc
