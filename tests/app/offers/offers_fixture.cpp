/*
 * Converts Latin-typed figures to the window's Persian form and fills in four offers by keyboard
 * through OffersFixture, whose lookups depend on the suffix built here.
 */
#include "offers/offers_fixture.h"

using namespace Qt::Literals::StringLiterals;

QString Persian(const QString& latin) {
  QString text;
  for (const QChar c : latin) {
    if (c.isDigit()) {
      // digitValue() reads digits of any script, so ones already Persian come out unchanged; "1
      // 000.5" becomes "۱٬۰۰۰٫۵".
      text += QChar(0x06F0 + c.digitValue());
    } else if (c == u' ') {
      text += QChar(0x066C);
    } else if (c == u'.') {
      text += QChar(0x066B);
    } else {
      text += c;
    }
  }
  return text;
}

QString OfferSuffix(int offer) {
  return u"، پیشنهاد "_s + Persian(QString::number(offer));
}

// Expects unnamed offers, since Type and Pick find controls by number.
void TypeFourOffers(const OffersFixture& f) {
  while (f.Columns().size() < 4) f.AddOffer();
  const int counts[] = {60, 60, 36, 48};
  for (int offer = 1; offer <= 4; ++offer) {
    f.Type(u"مبلغ وام"_s, offer, u"1000000000"_s);
    f.Type(u"تعداد اقساط"_s, offer, QString::number(counts[offer - 1]));
  }
  f.Type(u"درصد سود"_s, 1, u"23"_s);
  f.Type(u"درصد سود"_s, 2, u"۱۸"_s);
  f.Type(u"کارمزد (درصد)"_s, 2, u"1"_s);
  f.Type(u"سپرده"_s, 2, u"200000000"_s);
  f.Type(u"سود سپرده (درصد)"_s, 2, u"5"_s);
  // Item 1 selects the quoted instalment, so offer 3 is given no rate.
  f.Pick(u"درصد سود یا قسط اعلام‌شده"_s, 3, 1);
  f.Type(u"قسط اعلام‌شده"_s, 3, u"40000000"_s);
  f.Type(u"دورهٔ تنفس (ماه)"_s, 3, u"3"_s);
  f.Type(u"درصد سود"_s, 4, u"20"_s);
  f.Type(u"دورهٔ تنفس (ماه)"_s, 4, u"6"_s);
  f.Pick(u"سود تنفس"_s, 4, 1);
}

void NameFourOffers(const OffersFixture& f) {
  const QStringList names = {u"بانک الف"_s, u"بانک ب"_s, u"فروشگاه ج"_s,
                             u"بانک د"_s};
  for (int offer = 1; offer <= 4; ++offer) {
    // Typed once per offer: a second lookup by number would find nothing.
    f.Type(u"نام"_s, offer, names[offer - 1]);
  }
}
