/*
 * Holds the fixed table of loan methods with their texts, and finds a row by its method. Row order
 * matters beyond display: LoanDetails stores its summaries in this order and takes an index into
 * the table as its method.
 */
#include "present/method_table.h"

#include <stdexcept>

namespace vamcalc {

namespace {

// The two methods whose total interest is fixed in advance spread it, and
// their rounding, alike.
constexpr std::u16string_view kEvenSpreadNote =
    u"سود به‌طور مساوی میان اقساط پخش شده است: سود هر ردیف به پایین گرد "
    u"شده و ردیف آخر باقی‌ماندهٔ سود را می‌گیرد؛ باقی‌ماندهٔ گرد کردن "
    u"مبلغ اقساط نیز به قسط آخر افزوده شده است.";

}  // namespace

// The array's length is written here and in the header, and both must grow with a new row. A
// length larger than the rows given would still compile, leaving a zero-filled row with empty
// texts.
const std::array<MethodRow, 3> kMethods = {{
    {LoanMethod::Own, "own", u"روش همین برنامه",
     u"روش همین برنامه: سود یک ماهِ کل مبلغ وام، ضرب در نصف تعداد "
     u"اقساط به‌علاوهٔ یک؛ قسط، مبلغ وام و سود تقسیم بر تعداد اقساط",
     kEvenSpreadNote},
    {LoanMethod::QuickRule, "quick_rule", u"قاعدهٔ سرانگشتی بانک‌ها",
     u"فرمول سرانگشتی بسیاری از بانک‌ها: سود کل برابر مبلغ وام × درصد "
     u"سود × (تعداد اقساط + ۱) ÷ ۲۴۰۰؛ قسط، مبلغ وام و سود تقسیم بر "
     u"تعداد اقساط",
     kEvenSpreadNote},
    {LoanMethod::Annuity, "equal_instalments", u"اقساط مساوی",
     u"اقساط مساوی (روش بانک‌ها): هر ماه سودِ باقی‌ماندهٔ اصل وام به "
     u"نرخ ماهانه (درصد سود ÷ ۱۲) حساب می‌شود و بقیهٔ قسط از اصل وام "
     u"کم می‌شود",
     u"سود هر ماه از ماندهٔ اصل وام به نرخ ماهانه حساب و به نزدیک‌ترین "
     u"واحد گرد شده است؛ قسط آخر ماندهٔ اصل و سودش را تمام می‌پردازد."},
}};

// The reference points into the static table, so callers may keep it.
const MethodRow& RowOf(LoanMethod method) {
  for (const MethodRow& row : kMethods) {
    if (row.method == method) {
      return row;
    }
  }
  // Reached by a method that has no row yet, as well as by a value outside the enum.
  throw std::invalid_argument("RowOf: a method the table does not list");
}

}  // namespace vamcalc
