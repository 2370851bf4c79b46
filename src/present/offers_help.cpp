/*
 * Builds the help text from top to bottom: a fixed introduction, a line for each box and choice, a
 * line for each figure, then fixed closing sections. Captions and explanations come from the
 * shared tables, so a new box or figure appears here without an edit.
 */
#include "present/offers_help.h"

#include <string_view>

#include "present/offer_fields.h"
#include "present/offer_sheet.h"

namespace vamcalc {

namespace {

std::u16string Line(std::u16string_view caption, std::u16string_view help) {
  return std::u16string(caption) + u": " + std::u16string(help) + u"\n";
}

}  // namespace

std::u16string OffersHelp() {
  // The limit of four offers is spelled out in words, so it has to be changed by hand together
  // with kMaxOffers.
  std::u16string text =
      u"تا چهار پیشنهاد وام را کنار هم بگذارید: در خانه‌های هر پیشنهاد آنچه "
      u"بانک گفته است را بنویسید. ارقام با هر کلید دوباره حساب می‌شوند. "
      u"پیشنهادی که نرخ مؤثر کمتری دارد ارزان‌تر است؛ آن را «✔ ارزان‌ترین» "
      u"نشان می‌دهد و نتیجهٔ زیر پیشنهادها همه را با نرخ مؤثرشان نام "
      u"می‌برد. همهٔ مبلغ‌ها به ریال‌اند.\n\nخانه‌ها\n";
  for (const OfferFieldRow& row : kOfferFields) {
    text += Line(row.caption, row.help);
  }
  // The three choices have no row in kOfferFields, so they are added one by one after the boxes.
  text += Line(kMethodCaption, kMethodHelp);
  text += Line(kPriceCaption, kPriceKindHelp);
  text += Line(kGraceInterestCaption, kGraceInterestHelp);
  text += u"\nارقام\n";
  for (std::size_t i = 0; i < kOfferFigures; ++i) {
    // Caption and help are paired by index alone, so both lists must keep the same order.
    text += Line(OfferFigureCaptions()[i], OfferFigureHelp()[i]);
  }
  text +=
      u"\nنوشتن و چسباندن\nرقم‌های فارسی، عربی و لاتین پذیرفته می‌شوند و "
      u"درصدها «٫» یا «.» و تا چهار رقم اعشار می‌گیرند. مبلغ‌ها در حین "
      u"نوشتن سه‌رقم‌سه‌رقم جدا می‌شوند، با همان رقم‌هایی که می‌نویسید. "
      u"عددی که از جای دیگر چسبانده شود پاک می‌شود: نشانه‌های نامرئی جهت، "
      u"فاصله‌های دو سر، جداکنندهٔ هزارگان در گروه‌های سه‌رقمی و «٪» یا «%» "
      u"پس از درصد کنار می‌روند. خانه‌ای که عددی درست ندارد، زیر خود "
      u"می‌گوید چرا و ارقام آن پیشنهاد خالی می‌مانند.\n"
      u"\nآنچه در حساب نیست\nبیمه و هزینه‌ای جز کارمزد، نرخی که در میانهٔ "
      u"وام عوض شود و بازپرداخت زودتر از موعد در حساب نیستند؛ همهٔ ماه‌ها، "
      u"هر چند روز که باشند، یکسان شمرده می‌شوند.\n"
      u"\nکلیدها\nF1 یا دکمهٔ «راهنما» این راهنما را باز می‌کند و Esc آن را "
      u"می‌بندد؛ Esc در پنجرهٔ مقایسه آن پنجره را می‌بندد.";
  return text;
}

}  // namespace vamcalc
