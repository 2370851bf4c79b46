/*
 * Gives the Persian name, file name and rounding line that go with a loan method. The file name is
 * built from MethodName, so rewording a name there also changes what files are offered as.
 */
#include "app/method_texts.h"

#include <cstdint>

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

QString ScheduleFileName(LoanMethod method, const LoanTerms& terms,
                         const QString& suffix) {
  QString rate = QString::number(terms.rateE4 / 10000);
  // The rate is a percentage times 10000. 40500 gives 4 and a remainder of 500, padded to "0500"
  // and trimmed to "05", so "4.05"; unpadded it would read "4.5". A zero remainder adds no point,
  // and a nonzero one always stops the trimming.
  if (const std::int64_t fraction = terms.rateE4 % 10000; fraction != 0) {
    QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0'));
    while (digits.endsWith(u'0')) {
      digits.chop(1);
    }
    rate += u'.';
    rate += digits;
  }
  return QStringLiteral("%1-%2-%3-%4.%5")
      .arg(MethodName(method).replace(u' ', u'-'),
           QString::number(terms.amount), QString::number(terms.count), rate,
           suffix);
}

QString RoundingNote(LoanMethod method) {
  // The other two methods share the second text.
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
