/*
 * Turns a list of offers into a JSON comparison file and back, and words the Persian reason when
 * either is refused. Reading goes through stages in a fixed order: size, JSON syntax, format name,
 * version, number of offers, the entries of each offer, and last the texts. Writing runs the same
 * text check before it builds anything, so both directions share one set of limits. A refusal
 * carries the key of the entry at fault, which is later matched to its caption.
 */
#include "present/offers_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "present/figures.h"
#include "present/method_table.h"
#include "present/offer_fields.h"
#include "present/offer_sheet.h"

namespace vamcalc {

namespace {

constexpr std::string_view kFormat = "vamcalc-offers";
constexpr int kVersion = 1;

// The entries of the file and of each offer.
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kOffersKey = "offers";
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kMethodKey = "method";
constexpr std::string_view kPriceKey = "price";
constexpr std::string_view kGraceInterestKey = "grace_interest";
constexpr std::string_view kBoxesKey = "boxes";

struct GraceWay {
  GraceInterest way;
  std::string_view key;
};
// Reading and writing both go through this table, so a way without a row here can be neither
// written nor read back.
constexpr std::array<GraceWay, 2> kGraceWays = {{
    {GraceInterest::Monthly, "monthly"},
    {GraceInterest::Spread, "spread"},
}};

// The price is named by the key of the box that holds it.
std::string_view PriceKey(bool quoted) {
  // Read also passes this function to Choice, over false and true, so the words accepted are the
  // words written. Changing the key of either box therefore changes the file's price entry too.
  return FieldRow(quoted ? OfferField::QuotedInstalment : OfferField::Rate).key;
}

std::string_view GraceKey(GraceInterest way) {
  for (const GraceWay& row : kGraceWays) {
    if (row.way == way) return row.key;
  }
  throw std::invalid_argument("GraceKey: no such way");
}

QLatin1StringView Latin(std::string_view key) {
  // Borrows the characters without copying them, and takes each byte as one character, so keys
  // have to stay ASCII.
  return QLatin1StringView(key.data(), static_cast<qsizetype>(key.size()));
}

// What is wrong with `text` as a text of the file, if anything: its length,
// a control character (C0, DEL, C1) or a surrogate not in a pair.
std::optional<OffersFileFault> TextFault(std::u16string_view text) {
  // Exactly kMaxOfferTextLength units still pass; a character written as a surrogate pair counts
  // as two.
  if (text.size() > kMaxOfferTextLength) return OffersFileFault::TextTooLong;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      return OffersFileFault::BadCharacter;
    }
    // Whole pairs are tested first: D83D DE00 passes, and the extra step keeps DE00 from being met
    // alone. A high half at the very end has no partner to look at and falls to the next branch,
    // as does a low half that comes first.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;  // a pair
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return OffersFileFault::BadCharacter;
    }
  }
  return std::nullopt;
}

// The texts of `offers` that ReadOffersFile would refuse, first by count,
// then by offer and, in each, the name before the boxes.
std::optional<OffersFileRefusal> CheckTexts(
    const std::vector<OfferTexts>& offers) {
  // A wrong count belongs to no single offer, hence number 0 and an empty key.
  if (offers.empty() || offers.size() > kMaxOffers) {
    return OffersFileRefusal{OffersFileFault::OfferCount, 0, {}};
  }
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const auto check =
        [&](std::u16string_view text,
            std::string_view key) -> std::optional<OffersFileRefusal> {
      if (const auto fault = TextFault(text)) {
        return OffersFileRefusal{*fault, i + 1, std::string(key)};
      }
      return std::nullopt;
    };
    if (auto refusal = check(offers[i].name, kNameKey)) return refusal;
    for (const OfferFieldRow& row : kOfferFields) {
      if (auto refusal = check(offers[i][row.field], row.key)) return refusal;
    }
  }
  return std::nullopt;
}

// Reads one offer of the file; its number is `number`.
class OfferReader {
 public:
  OfferReader(const QJsonObject& object, std::size_t number)
      : object_(object), number_(number) {}

  OffersFileRefusal Refusal(std::string_view key) const {
    return OffersFileRefusal{OffersFileFault::BadEntry, number_,
                             std::string(key)};
  }

  // The string at `key` of `object`, or nothing when it is not one.
  static std::optional<std::u16string> Text(const QJsonObject& object,
                                            std::string_view key) {
    // A missing key yields an undefined value, which is no string, so absence and a wrong type are
    // refused alike. An empty string is still a text.
    const QJsonValue value = object.value(Latin(key));
    if (!value.isString()) return std::nullopt;
    return value.toString().toStdU16String();
  }

  // The choice at `key` among `rows`, matched by `keyOf`.
  template <class Rows, class KeyOf>
  auto Choice(std::string_view key, const Rows& rows, KeyOf keyOf) const
      -> std::optional<std::decay_t<decltype(*std::begin(rows))>> {
    // The match is exact, case included. The row is returned as a copy, so `rows` may be a
    // temporary, as the array of false and true in Read is.
    const QJsonValue value = object_.value(Latin(key));
    for (const auto& row : rows) {
      if (value.isString() && value.toString() == Latin(keyOf(row))) return row;
    }
    return std::nullopt;
  }

  // Stops at the first bad entry, in the order below. Only known keys are looked up, so extra
  // entries are ignored. Lengths and characters are left to CheckTexts.
  std::variant<OffersFileRefusal, OfferTexts> Read() const {
    OfferTexts texts;
    const auto name = Text(object_, kNameKey);
    if (!name) return Refusal(kNameKey);
    texts.name = *name;
    const auto method =
        Choice(kMethodKey, kMethods, [](const MethodRow& row) { return row.key; });
    if (!method) return Refusal(kMethodKey);
    texts.method = method->method;
    // The optional holds a bool: `!quoted` asks whether a word matched, `*quoted` which one. The
    // rate's key gives a filled optional holding false, not a refusal.
    const auto quoted =
        Choice(kPriceKey, std::array{false, true}, PriceKey);
    if (!quoted) return Refusal(kPriceKey);
    texts.quoted = *quoted;
    const auto grace = Choice(kGraceInterestKey, kGraceWays,
                              [](const GraceWay& row) { return row.key; });
    if (!grace) return Refusal(kGraceInterestKey);
    texts.graceInterest = grace->way;
    const QJsonValue boxes = object_.value(Latin(kBoxesKey));
    if (!boxes.isObject()) return Refusal(kBoxesKey);
    for (const OfferFieldRow& row : kOfferFields) {
      // Every box must be present, even when its text is empty; the refusal names the box itself,
      // not "boxes".
      const auto text = Text(boxes.toObject(), row.key);
      if (!text) return Refusal(row.key);
      texts[row.field] = *text;
    }
    return texts;
  }

 private:
  // Borrowed, not copied: the object must outlive the reader, as the local one in ReadOffersFile
  // does.
  const QJsonObject& object_;
  std::size_t number_;
};

}  // namespace

OffersReading ReadOffersFile(const QByteArray& bytes) {
  const auto refused = [](OffersFileFault fault) {
    return OffersFileRefusal{fault, 0, {}};
  };
  // Tested before parsing, so an oversized file costs no parse.
  if (bytes.size() > kMaxOffersFileBytes) {
    return refused(OffersFileFault::TooLarge);
  }
  // Qt's reader refuses bytes that are no UTF-8, and nesting too deep.
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return refused(OffersFileFault::NotJson);
  }
  const QJsonObject top = document.object();
  // A document that is an array gives an empty `top`, so the lookup stays valid and the file is
  // refused here.
  if (!document.isObject() ||
      top.value(Latin(kFormatKey)) != QJsonValue(Latin(kFormat))) {
    return refused(OffersFileFault::NotOffers);
  }
  const QJsonValue version = top.value(Latin(kVersionKey));
  // Asked before the list is looked at, so a later version that stores its offers differently is
  // still reported as newer. Version 2 ends here; 0, "1" or no version at all goes on to NotOffers
  // below.
  if (version.isDouble() && version.toDouble() > kVersion) {
    return refused(OffersFileFault::NewerVersion);
  }
  const QJsonValue list = top.value(Latin(kOffersKey));
  if (version != QJsonValue(kVersion) || !list.isArray()) {
    return refused(OffersFileFault::NotOffers);
  }
  const QJsonArray array = list.toArray();
  if (array.isEmpty() || static_cast<std::size_t>(array.size()) > kMaxOffers) {
    return refused(OffersFileFault::OfferCount);
  }
  std::vector<OfferTexts> offers;
  for (qsizetype i = 0; i < array.size(); ++i) {
    const std::size_t number = static_cast<std::size_t>(i) + 1;
    if (!array[i].isObject()) {
      // The empty key says that the whole offer is at fault, not one of its entries.
      return OffersFileRefusal{OffersFileFault::BadEntry, number, {}};
    }
    const QJsonObject object = array[i].toObject();
    auto offer = OfferReader(object, number).Read();
    if (auto* refusal = std::get_if<OffersFileRefusal>(&offer)) {
      return std::move(*refusal);
    }
    offers.push_back(std::get<OfferTexts>(std::move(offer)));
  }
  // Runs once all offers are read, so a missing entry in offer 3 is reported ahead of an overlong
  // text in offer 1.
  if (auto refusal = CheckTexts(offers)) return std::move(*refusal);
  return offers;
}

OffersWriting WriteOffersFile(const std::vector<OfferTexts>& offers) {
  if (auto refusal = CheckTexts(offers)) return std::move(*refusal);
  QJsonArray list;
  for (const OfferTexts& texts : offers) {
    QJsonObject boxes;
    for (const OfferFieldRow& row : kOfferFields) {
      // Empty boxes are written too, since Read refuses an offer that lacks one.
      boxes.insert(Latin(row.key), QString::fromStdU16String(texts[row.field]));
    }
    // QJsonObject keeps its keys sorted, so the order given here does not decide the order in the
    // file.
    list.append(QJsonObject{
        {Latin(kNameKey), QString::fromStdU16String(texts.name)},
        {Latin(kMethodKey), Latin(RowOf(texts.method).key)},
        {Latin(kPriceKey), Latin(PriceKey(texts.quoted))},
        {Latin(kGraceInterestKey), Latin(GraceKey(texts.graceInterest))},
        {Latin(kBoxesKey), boxes},
    });
  }
  const QJsonObject top{{Latin(kFormatKey), Latin(kFormat)},
                        {Latin(kVersionKey), kVersion},
                        {Latin(kOffersKey), list}};
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

namespace {

// The caption of the entry `key` of an offer, as the window shows it.
std::u16string EntryCaption(std::string_view key) {
  for (const OfferFieldRow& row : kOfferFields) {
    if (row.key == key) return std::u16string(row.caption);
  }
  if (key == kNameKey) return u"نام";
  if (key == kMethodKey) return std::u16string(kMethodCaption);
  if (key == kPriceKey) return std::u16string(kPriceCaption);
  if (key == kGraceInterestKey) return std::u16string(kGraceInterestCaption);
  // Reached for the empty key and also for "boxes", which has no caption of its own; BadEntry then
  // speaks of the whole offer.
  return std::u16string();
}

}  // namespace

std::u16string OffersFileRefusalText(const OffersFileRefusal& refusal) {
  const auto figure = [](std::int64_t value) {
    return FigureText(value, Figures::Persian);
  };
  const std::u16string caption = EntryCaption(refusal.key);
  // «در پیشنهاد ۲، «سپرده»»: where the fault is, in a file read or in the
  // offers to write.
  std::u16string where;
  // Refusals count offers from 1, while OfferName is given a position from 0. The test keeps a 0
  // from wrapping around in the subtraction.
  if (refusal.offer > 0) {
    where = u"در " + OfferName(u"", refusal.offer - 1, Figures::Persian) + u"، ";
  }
  const std::u16string entry = u"«" + caption + u"»";
  switch (refusal.fault) {
    case OffersFileFault::TooLarge:
      // Shown in kilobytes: 512 * 1024 / 1024 gives 512.
      return u"پرونده از " + figure(kMaxOffersFileBytes / 1024) +
             u" کیلوبایت بزرگ‌تر است و مقایسهٔ پیشنهادها نیست";
    case OffersFileFault::NotJson:
      return u"پرونده خراب یا ناتمام است و خوانده نشد";
    case OffersFileFault::NotOffers:
      return u"این پرونده مقایسهٔ پیشنهادهای وام این برنامه نیست";
    case OffersFileFault::NewerVersion:
      return u"این پرونده را نسخهٔ تازه‌تری از برنامه ساخته است؛ برای باز "
             u"کردن آن برنامه را به‌روز کنید";
    case OffersFileFault::OfferCount:
      return u"پرونده باید " + figure(1) + u" تا " + figure(kMaxOffers) +
             u" پیشنهاد داشته باشد";
    case OffersFileFault::BadEntry:
      if (caption.empty()) {
        // Subtracting needs no test here, because the reader numbers every BadEntry from 1.
        return OfferName(u"", refusal.offer - 1, Figures::Persian) +
               u" پرونده درست نیست";
      }
      return where + entry + u" نیست یا درست نیست";
    case OffersFileFault::TextTooLong:
      return where + entry + u" بیش از " + figure(kMaxOfferTextLength) +
             u" نویسه دارد";
    case OffersFileFault::BadCharacter:
      return where + entry + u" نویسه‌ای نامعتبر دارد";
  }
  // The switch has no default, so a compiler can warn when a new fault lacks its line; only a
  // value outside the enum gets here.
  throw std::invalid_argument("OffersFileRefusalText: no such fault");
}

}  // namespace vamcalc
