#include "app/method_texts.h"

namespace vamcalc {

QString MethodName(LoanMethod method) {
  switch (method) {
    case LoanMethod::Own:
      return QStringLiteral("روش همین برنامه");
    case LoanMethod::QuickRule:
      return QStringLiteral("قاعدهٔ سرانگشتی بانک‌ها");
    case LoanMethod::Annuity:
      return QStringLiteral("اقساط مساوی");
  }
  return QString();
}

QString RoundingNote(LoanMethod method) {
  if (method == LoanMethod::Annuity) {
    return QStringLiteral(
        "سود هر ماه از ماندهٔ اصل وام به نرخ ماهانه حساب و به نزدیک‌ترین "
        "واحد گرد شده است؛ قسط آخر ماندهٔ اصل و سودش را تمام می‌پردازد.");
  }
  return QStringLiteral(
      "سود به‌طور مساوی میان اقساط پخش شده است: سود هر ردیف به پایین گرد "
      "شده و ردیف آخر باقی‌ماندهٔ سود را می‌گیرد؛ باقی‌ماندهٔ گرد کردن "
      "مبلغ اقساط نیز به قسط آخر افزوده شده است.");
}

}  // namespace vamcalc
