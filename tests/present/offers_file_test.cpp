/*
 * Checks the JSON file that holds a set of offers: what is written reads back the same, and what
 * cannot be read back is refused by the reader and the writer alike. Good files come from
 * WriteOffersFile on four sample offers. Most bad ones are those bytes parsed, changed in one
 * place and written again, so that the one change is the cause of the refusal. A refusal carries
 * the fault, the offer counted from 1, or 0 for the file as a whole, and the key of the entry.
 * OffersFileRefusalText turns these three into the message for the user.
 */
#include "present/offers_file.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "present/offer_fields.h"

namespace vamcalc {
namespace {

// Boxes not listed stay blank, and quoted and graceInterest keep their defaults, so callers set
// those afterwards.
OfferTexts Offer(std::u16string name, LoanMethod method,
                 std::initializer_list<std::pair<OfferField, std::u16string>>
                     boxes) {
  OfferTexts texts;
  texts.name = std::move(name);
  texts.method = method;
  for (const auto& [field, text] : boxes) texts[field] = text;
  return texts;
}

// The four offers of 1 000 000 000 a borrower brought home: the boxes as
// typed, Persian digits in some, the rate kept in the hidden box of the
// shop's quoted instalment.
std::vector<OfferTexts> FourOffers() {
  using F = OfferField;
  // The order matters: tests below reach these offers by position, such as offers[2] for the shop,
  // and the documented example has to match the list to the byte.
  std::vector<OfferTexts> offers = {
      Offer(u"بانک الف", LoanMethod::Annuity,
            {{F::Amount, u"1000000000"}, {F::Count, u"60"}, {F::Rate, u"23"}}),
      Offer(u"بانک ب", LoanMethod::Annuity,
            {{F::Amount, u"۱۰۰۰۰۰۰۰۰۰"},
             {F::Count, u"۶۰"},
             {F::Rate, u"۱۸"},
             {F::FeePercent, u"1"},
             {F::Deposit, u"200000000"},
             {F::DepositRate, u"5"}}),
      Offer(u"فروشگاه ج", LoanMethod::Annuity,
            {{F::Amount, u"1000000000"},
             {F::Count, u"36"},
             {F::Rate, u"23"},
             {F::QuotedInstalment, u"40000000"},
             {F::Grace, u"3"}}),
      Offer(u"بانک د", LoanMethod::Annuity,
            {{F::Amount, u"1000000000"},
             {F::Count, u"48"},
             {F::Rate, u"20"},
             {F::Grace, u"6"}}),
  };
  // The rate typed earlier stays in its box although the offer is now quoted. The file has to keep
  // both, so that switching back loses nothing.
  offers[2].quoted = true;
  offers[3].graceInterest = GraceInterest::Spread;
  return offers;
}

// A refused write comes back as empty bytes, which no written file is. Tests that need the reason
// call WriteOffersFile themselves.
QByteArray Written(const std::vector<OfferTexts>& offers) {
  const OffersWriting writing = WriteOffersFile(offers);
  const auto* bytes = std::get_if<QByteArray>(&writing);
  return bytes != nullptr ? *bytes : QByteArray();
}

std::vector<OfferTexts> ReadBack(const QByteArray& bytes) {
  const OffersReading reading = ReadOffersFile(bytes);
  const auto* offers = std::get_if<std::vector<OfferTexts>>(&reading);
  if (offers == nullptr) {
    // ASSERT macros return without a value and so cannot be used in this function. The failure is
    // recorded with its fault, and the empty list then fails the size check in ExpectSame.
    ADD_FAILURE() << "refused: fault "
                  << static_cast<int>(std::get<OffersFileRefusal>(reading).fault);
    return {};
  }
  return *offers;
}

// Compares member by member. A new member of OfferTexts needs a line here, or the round trip would
// not notice its loss.
void ExpectSame(const std::vector<OfferTexts>& read,
                const std::vector<OfferTexts>& written) {
  // Guards the indexing below. It leaves this helper only, and the calling test runs on.
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Adds the position of the offer to the failures in this pass, which otherwise would not tell
    // the offers apart.
    SCOPED_TRACE(i);
    EXPECT_EQ(read[i].name, written[i].name);
    EXPECT_EQ(read[i].boxes, written[i].boxes);
    EXPECT_EQ(read[i].method, written[i].method);
    EXPECT_EQ(read[i].quoted, written[i].quoted);
    EXPECT_EQ(read[i].graceInterest, written[i].graceInterest);
  }
}

struct RoundTripCase {
  const char* name;
  std::vector<OfferTexts> offers;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class OffersFileRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(OffersFileRoundTripTest, ReadsBackWhatWasWritten) {
  const std::vector<OfferTexts>& offers = GetParam().offers;
  const QByteArray bytes = Written(offers);
  // Tells a refused write apart from a fault in reading, before the bytes go to ReadBack.
  ASSERT_FALSE(bytes.isEmpty());
  ExpectSame(ReadBack(bytes), offers);
  // Written again, the file is the same to the byte.
  EXPECT_EQ(Written(ReadBack(bytes)), bytes);
}

// The text goes into the deposit box as it is. Texts are not judged as numbers on their way
// through the file, so a mistyped one has to survive too.
std::vector<OfferTexts> OneOffer(std::u16string name, std::u16string box) {
  OfferTexts texts;
  texts.name = std::move(name);
  texts[OfferField::Deposit] = std::move(box);
  return {texts};
}

// Blank offers can be filed as well as filled ones, as EveryMethodAndWay shows. LongestTexts sits
// exactly on kMaxOfferTextLength, the last length allowed, and the refusal tests below go beyond
// it.
INSTANTIATE_TEST_SUITE_P(
    Offers, OffersFileRoundTripTest,
    testing::Values(
        RoundTripCase{"FourOffersOfOneBillion", FourOffers()},
        RoundTripCase{"EveryMethodAndWay",
                      {Offer(u"", LoanMethod::Own, {}),
                       Offer(u"", LoanMethod::QuickRule, {}),
                       Offer(u"", LoanMethod::Annuity, {})}},
        // A space, a decimal mark, a joiner, a direction mark, a letter
        // beyond 16 bits: kept as typed, a mistake too.
        RoundTripCase{"TextsAsTyped",
                      OneOffer(u"صندوق قرض‌الحسنه \u200F🏦",
                               u" ۲۰۰٬۰۰۰٫۵x ")},
        RoundTripCase{"LongestTexts",
                      OneOffer(std::u16string(kMaxOfferTextLength, u'ب'),
                               std::u16string(kMaxOfferTextLength, u'9'))}),
    [](const auto& info) { return std::string(info.param.name); });

// The example of docs/offers-file.md is the file of the four offers, to
// the byte.
TEST(OffersFileTest, DocumentedExampleIsWhatIsWritten) {
  // The path is joined from a macro the build defines. If the document cannot be opened the text
  // is empty and the search for the block fails the test.
  std::ifstream doc(VAMCALC_SOURCE_DIR "/docs/offers-file.md");
  const std::string text{std::istreambuf_iterator<char>(doc), {}};
  const std::string open = "```json\n";
  // Takes the first json block of the document, so the example of the four offers has to stay the
  // first.
  const std::size_t start = text.find(open);
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("```", start + open.size());
  ASSERT_NE(end, std::string::npos);
  // The text runs from after the opening line up to the closing fence and so includes the last
  // line break, which the written file must have too.
  EXPECT_EQ(text.substr(start + open.size(), end - start - open.size()),
            Written(FourOffers()).toStdString());
}

// The file as docs/offers-file.md shows it: its entries by name, choices
// by stable ASCII names.
TEST(OffersFileTest, WritesNamedEntries) {
  const QJsonObject top =
      QJsonDocument::fromJson(Written(FourOffers())).object();
  EXPECT_EQ(top.value("format").toString(), "vamcalc-offers");
  // Compared as a JSON value, so the number 1 passes and the text "1" does not.
  EXPECT_EQ(top.value("version"), QJsonValue(1));
  const QJsonArray offers = top.value("offers").toArray();
  ASSERT_EQ(offers.size(), 4);
  const QJsonObject shop = offers[2].toObject();
  EXPECT_EQ(shop.value("name").toString(), QString::fromUtf8("فروشگاه ج"));
  EXPECT_EQ(shop.value("method").toString(), "equal_instalments");
  EXPECT_EQ(shop.value("price").toString(), "quoted_instalment");
  EXPECT_EQ(shop.value("grace_interest").toString(), "monthly");
  EXPECT_EQ(offers[3].toObject().value("grace_interest").toString(), "spread");
  EXPECT_EQ(offers[1].toObject().value("price").toString(), "rate");
  const QJsonObject boxes = shop.value("boxes").toObject();
  // Every box is written, also the blank ones. The check on deposit below could not show this
  // alone, as toString() gives an empty text for a missing key too.
  EXPECT_EQ(boxes.size(), static_cast<qsizetype>(kOfferFieldCount));
  EXPECT_EQ(boxes.value("quoted_instalment").toString(), "40000000");
  EXPECT_EQ(boxes.value("grace_months").toString(), "3");
  EXPECT_EQ(boxes.value("deposit").toString(), "");
}

// The file of the four offers with one change made to its JSON.
QByteArray Edited(const std::function<void(QJsonObject&)>& change) {
  // QJsonDocument lays the text out anew, so compare what is read from these bytes, not the bytes
  // themselves.
  QJsonObject top = QJsonDocument::fromJson(Written(FourOffers())).object();
  change(top);
  return QJsonDocument(top).toJson();
}

// The same, the change made to offer `index` + 1.
QByteArray EditedOffer(int index,
                       const std::function<void(QJsonObject&)>& change) {
  return Edited([&](QJsonObject& top) {
    QJsonArray offers = top["offers"].toArray();
    QJsonObject offer = offers[index].toObject();
    change(offer);
    // toArray() and toObject() return copies. Each level has to be put back into the one above it,
    // or the change would be lost.
    offers[index] = offer;
    top["offers"] = offers;
  });
}

QByteArray EditedBox(int index, const char* key, const QJsonValue& value) {
  return EditedOffer(index, [&](QJsonObject& offer) {
    QJsonObject boxes = offer["boxes"].toObject();
    // Undefined stands for removing the key, as a missing box is a case of its own. Null is
    // different: it stays in the file as a value of the wrong type.
    if (value.isUndefined()) {
      boxes.remove(key);
    } else {
      boxes[key] = value;
    }
    offer["boxes"] = boxes;
  });
}

// A name written as raw JSON text, for what QJsonValue cannot hold.
QByteArray WithRawName(const QByteArray& json) {
  // The marker is replaced together with its quotes, so `json` has to bring its own if it is a
  // text, and may also be a list. The search is case-sensitive and leaves the key "name" alone.
  QByteArray bytes = Written(OneOffer(u"NAME", u""));
  bytes.replace("\"NAME\"", json);
  return bytes;
}

// Nested(2) is [[]]: brackets that match, so depth is the only thing to object to.
QByteArray Nested(int depth) {
  return QByteArray(depth, '[') + QByteArray(depth, ']');
}

struct RefusalCase {
  const char* name;
  QByteArray bytes;
  OffersFileFault fault;
  // Counted from 1, while the helpers that edit an offer take a position from 0. EditedBox(1, ...)
  // is therefore expected as offer 2.
  std::size_t offer = 0;
  std::string key;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class OffersFileRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(OffersFileRefusalTest, SaysWhy) {
  const RefusalCase& c = GetParam();
  const OffersReading reading = ReadOffersFile(c.bytes);
  const auto* refusal = std::get_if<OffersFileRefusal>(&reading);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->fault, c.fault);
  EXPECT_EQ(refusal->offer, c.offer);
  EXPECT_EQ(refusal->key, c.key);
  // Only checks that each refusal has some text. The wording is compared in
  // OffersFileRefusalTextTest.
  EXPECT_FALSE(OffersFileRefusalText(*refusal).empty());
}

using Fault = OffersFileFault;

QByteArray Padded(qsizetype size) {
  QByteArray bytes = Written(FourOffers());
  // JSON allows spaces after the top value, so the content stays valid and only the size changes.
  // `size` has to be above that of the unpadded file.
  return bytes + QByteArray(size - bytes.size(), ' ');
}

// The cases fix the order of the checks. Huge is not valid JSON either but gives TooLarge, so size
// comes before parsing. 100,000 levels are too deep for Qt's parser and give NotJson, while 500
// levels parse and fail only as a name that is no text. Version 1.5 counts as newer, but 0 and the
// text "1" are no version at all. NameTooLong turns each pair of letters into three, which makes
// the name half as long again.
INSTANTIATE_TEST_SUITE_P(
    Files, OffersFileRefusalTest,
    testing::Values(
        RefusalCase{"Empty", "", Fault::NotJson, 0, ""},
        RefusalCase{"CutShort", Written(FourOffers()).chopped(40),
                    Fault::NotJson, 0, ""},
        RefusalCase{"NotUtf8", WithRawName("\"\xFF\xFE\""), Fault::NotJson, 0, ""},
        RefusalCase{"DeeplyNested", Nested(100'000), Fault::NotJson, 0, ""},
        RefusalCase{"OneByteTooLarge", Padded(kMaxOffersFileBytes + 1),
                    Fault::TooLarge, 0, ""},
        RefusalCase{"Huge", QByteArray(kMaxOffersFileBytes * 32, '['), Fault::TooLarge, 0, ""},
        RefusalCase{"AList", "[]", Fault::NotOffers, 0, ""},
        RefusalCase{"AnotherFormat",
                    Edited([](QJsonObject& t) { t["format"] = "vamcalc-csv"; }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"NoFormat",
                    Edited([](QJsonObject& t) { t.remove("format"); }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"NoVersion",
                    Edited([](QJsonObject& t) { t.remove("version"); }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"VersionAsText",
                    Edited([](QJsonObject& t) { t["version"] = "1"; }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"VersionZero",
                    Edited([](QJsonObject& t) { t["version"] = 0; }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"VersionBetween",
                    Edited([](QJsonObject& t) { t["version"] = 1.5; }),
                    Fault::NewerVersion, 0, ""},
        // Whatever a newer program put in its offers.
        RefusalCase{"NewerVersion",
                    Edited([](QJsonObject& t) {
                      // The offers are made unreadable as well, so getting NewerVersion shows that
                      // the version is judged before the list is looked at.
                      t["version"] = 2;
                      t["offers"] = "elsewhere";
                    }),
                    Fault::NewerVersion, 0, ""},
        RefusalCase{"OffersNotAList",
                    Edited([](QJsonObject& t) { t["offers"] = QJsonObject(); }),
                    Fault::NotOffers, 0, ""},
        RefusalCase{"NoOffers",
                    Edited([](QJsonObject& t) { t["offers"] = QJsonArray(); }),
                    Fault::OfferCount, 0, ""},
        RefusalCase{"FiveOffers",
                    Edited([](QJsonObject& t) {
                      // The fifth is a copy of a good offer, so the number of offers is all that
                      // can be refused.
                      QJsonArray offers = t["offers"].toArray();
                      offers.append(offers[0]);
                      t["offers"] = offers;
                    }),
                    Fault::OfferCount, 0, ""},
        RefusalCase{"OfferNotAnObject",
                    Edited([](QJsonObject& t) {
                      QJsonArray offers = t["offers"].toArray();
                      // Replaces the second offer whole, hence offer 2 with an empty key: there is
                      // no single entry to blame.
                      offers[1] = QJsonArray{1, 2};
                      t["offers"] = offers;
                    }),
                    Fault::BadEntry, 2, ""},
        RefusalCase{"NumberInABox", EditedBox(1, "deposit", 200000000),
                    Fault::BadEntry, 2, "deposit"},
        RefusalCase{"BoxMissing", EditedBox(0, "count", QJsonValue::Undefined),
                    Fault::BadEntry, 1, "count"},
        RefusalCase{"NullBox", EditedBox(3, "grace_months", QJsonValue::Null),
                    Fault::BadEntry, 4, "grace_months"},
        RefusalCase{"BoxesAList",
                    EditedOffer(0, [](QJsonObject& o) { o["boxes"] = QJsonArray(); }),
                    Fault::BadEntry, 1, "boxes"},
        RefusalCase{"NameMissing",
                    EditedOffer(2, [](QJsonObject& o) { o.remove("name"); }),
                    Fault::BadEntry, 3, "name"},
        RefusalCase{"NameNested", WithRawName(Nested(500)), Fault::BadEntry,
                    1, "name"},
        RefusalCase{"MethodAsANumber",
                    EditedOffer(0, [](QJsonObject& o) { o["method"] = 2; }),
                    Fault::BadEntry, 1, "method"},
        RefusalCase{"MethodByItsCaption",
                    EditedOffer(0,
                                [](QJsonObject& o) {
                                  // The caption shown for this very method is refused. Only the
                                  // stable name equal_instalments is understood, so captions can
                                  // change without touching files.
                                  o["method"] = QString::fromUtf8("اقساط مساوی");
                                }),
                    Fault::BadEntry, 1, "method"},
        RefusalCase{"PriceUnknown",
                    EditedOffer(2, [](QJsonObject& o) { o["price"] = "fee"; }),
                    Fault::BadEntry, 3, "price"},
        RefusalCase{"GraceWayUnknown",
                    EditedOffer(3,
                                [](QJsonObject& o) { o["grace_interest"] = true; }),
                    Fault::BadEntry, 4, "grace_interest"},
        RefusalCase{"NameTooLong",
                    Written(OneOffer(std::u16string(kMaxOfferTextLength, u'x'),
                                     u""))
                        .replace("xx", "xxx"),
                    Fault::TextTooLong, 1, "name"},
        RefusalCase{"BoxTooLong",
                    EditedBox(1, "amount", QString(100'000, u'9')),
                    Fault::TextTooLong, 2, "amount"},
        RefusalCase{"NullCharacter", WithRawName("\"a\\u0000b\""),
                    Fault::BadCharacter, 1, "name"},
        RefusalCase{"LineBreakInABox", EditedBox(2, "rate", "2\n3"),
                    Fault::BadCharacter, 3, "rate"},
        RefusalCase{"C1Control", WithRawName("\"\\u0085\""),
                    Fault::BadCharacter, 1, "name"},
        RefusalCase{"LoneSurrogate", WithRawName("\"\\ud83c\""),
                    Fault::BadCharacter, 1, "name"},
        RefusalCase{"SurrogatesReversed", WithRawName("\"\\udfe6\\ud83c\""),
                    Fault::BadCharacter, 1, "name"}),
    [](const auto& info) { return std::string(info.param.name); });

// At the limit a file is still read; spaces pad it there.
TEST(OffersFileTest, ReadsAFileOfTheLargestSize) {
  // The limit itself is allowed; OneByteTooLarge above is the first size refused.
  ExpectSame(ReadBack(Padded(kMaxOffersFileBytes)), FourOffers());
}

// Entries a later version 1 may add are passed over.
TEST(OffersFileTest, PassesOverEntriesItDoesNotKnow) {
  const QByteArray bytes = EditedOffer(1, [](QJsonObject& offer) {
    // Unknown entries are put in at both levels, in the offer and among its boxes, since each is
    // read on its own.
    offer["note"] = "call back";
    QJsonObject boxes = offer["boxes"].toObject();
    boxes["insurance"] = "1";
    offer["boxes"] = boxes;
  });
  ExpectSame(ReadBack(bytes), FourOffers());
}

struct WriteRefusalCase {
  const char* name;
  std::vector<OfferTexts> offers;
  // Written in the cases as fault, offer counted from 1 and key, the same three the reader
  // reports.
  OffersFileRefusal refusal;
};

void PrintTo(const WriteRefusalCase& c, std::ostream* os) { *os << c.name; }

class OffersFileWriteRefusalTest
    : public testing::TestWithParam<WriteRefusalCase> {};

// What would not be read back is not written.
TEST_P(OffersFileWriteRefusalTest, RefusesWhatCouldNotBeRead) {
  const WriteRefusalCase& c = GetParam();
  const OffersWriting writing = WriteOffersFile(c.offers);
  const auto* refusal = std::get_if<OffersFileRefusal>(&writing);
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->fault, c.refusal.fault);
  EXPECT_EQ(refusal->offer, c.refusal.offer);
  EXPECT_EQ(refusal->key, c.refusal.key);
}

std::vector<OfferTexts> FiveOffers() {
  std::vector<OfferTexts> offers = FourOffers();
  // Copies an offer that is fine by itself, so the refusal can only come from the count.
  offers.push_back(offers.front());
  return offers;
}

std::vector<OfferTexts> WithFee(std::u16string fee) {
  std::vector<OfferTexts> offers = FourOffers();
  // Position 1 is the second offer, which is why the cases expect offer 2 and the key fee_amount.
  offers[1][OfferField::FeeAmount] = std::move(fee);
  return offers;
}

// No offers and five offers share one fault, as the count has to be 1 to 4. A lone surrogate has
// no form in UTF-8 and could not come back as it was typed. TooLong is one unit above the length
// that the round trip accepts.
INSTANTIATE_TEST_SUITE_P(
    Offers, OffersFileWriteRefusalTest,
    testing::Values(
        WriteRefusalCase{"None", {}, {Fault::OfferCount, 0, ""}},
        WriteRefusalCase{"Five", FiveOffers(), {Fault::OfferCount, 0, ""}},
        WriteRefusalCase{"TabInABox", WithFee(u"1\t000"),
                         {Fault::BadCharacter, 2, "fee_amount"}},
        WriteRefusalCase{"LoneSurrogate", WithFee(std::u16string(1, u'\xD800')),
                         {Fault::BadCharacter, 2, "fee_amount"}},
        WriteRefusalCase{"TooLong",
                         WithFee(std::u16string(kMaxOfferTextLength + 1, u'1')),
                         {Fault::TextTooLong, 2, "fee_amount"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalTextCase {
  const char* name;
  OffersFileRefusal refusal;
  std::u16string text;
};

void PrintTo(const RefusalTextCase& c, std::ostream* os) { *os << c.name; }

class OffersFileRefusalTextTest
    : public testing::TestWithParam<RefusalTextCase> {};

TEST_P(OffersFileRefusalTextTest, NamesTheProblem) {
  EXPECT_EQ(OffersFileRefusalText(GetParam().refusal), GetParam().text);
}

// The key is turned into the caption the user knows, so deposit appears as the name of its box,
// and an empty key gives a sentence about the whole offer. Offer numbers are in Persian digits.
// The limits of 1,000 characters, 4 offers and 512 kilobytes stand here as figures, so changing a
// limit means changing these texts as well.
INSTANTIATE_TEST_SUITE_P(
    Refusals, OffersFileRefusalTextTest,
    testing::Values(
        RefusalTextCase{"BoxOfAnOffer",
                        {Fault::BadEntry, 2, "deposit"},
                        u"در پیشنهاد ۲، «سپرده» نیست یا درست نیست"},
        RefusalTextCase{"ChoiceOfAnOffer",
                        {Fault::BadEntry, 4, "grace_interest"},
                        u"در پیشنهاد ۴، «سود تنفس» نیست یا درست نیست"},
        RefusalTextCase{"WholeOffer",
                        {Fault::BadEntry, 3, ""},
                        u"پیشنهاد ۳ پرونده درست نیست"},
        RefusalTextCase{"NameTooLong",
                        {Fault::TextTooLong, 1, "name"},
                        u"در پیشنهاد ۱، «نام» بیش از ۱٬۰۰۰ نویسه دارد"},
        RefusalTextCase{"Count",
                        {Fault::OfferCount, 0, ""},
                        u"پرونده باید ۱ تا ۴ پیشنهاد داشته باشد"},
        RefusalTextCase{"TooLarge",
                        {Fault::TooLarge, 0, ""},
                        u"پرونده از ۵۱۲ کیلوبایت بزرگ‌تر است و مقایسهٔ "
                        u"پیشنهادها نیست"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vamcalc
