// The inputs of an offer as the offers window shows them, one row per
// OfferField, like kMethods for the methods: the caption of its box and the
// key it is saved under; and every Persian line that refuses an input. An
// input's range and what it does are in loan/offers; how its box is read
// follows from the range (decimals read as a percent, else whole).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loan/loan.h"
#include "loan/offers.h"
#include "text/box_edit.h"

namespace vamcalc {

struct OfferFieldRow {
  OfferField field;
  // Beside the box; with the offer's name (OfferPartName), the box's
  // accessible name; first words of the line of its rule.
  std::u16string_view caption;
  std::string_view key;  // ASCII, for a saved comparison; never changes
  // Blank, the offer is not worked out yet; otherwise a blank box is 0.
  bool required;
  bool sum;  // a sum of rials, whose box groups its digits by thousands
  // What the input is and how it counts, for its tooltip and its
  // description to a screen reader.
  std::u16string_view help;
};

// The inputs in the order of OfferField, which is the window's order.
extern const std::array<OfferFieldRow, kOfferFieldCount> kOfferFields;

// The captions of an offer's lists: its method, after the count, whether
// the bank gives the rate or the instalment, and how its grace interest is
// paid, after the grace.
inline constexpr std::u16string_view kMethodCaption = u"روش";
// The caption of an offer's name, its first box, and what the name does.
inline constexpr std::u16string_view kNameCaption = u"نام";
inline constexpr std::u16string_view kNameHelp =
    u"نامی برای این پیشنهاد، مانند «بانک الف»، که عنوان آن است و جدول "
    u"نتیجه، حکم مقایسه، کپی و فایل‌ها آن را به کار می‌برند؛ اگر خالی "
    u"بماند، پیشنهاد با شماره‌اش نامیده می‌شود.";
inline constexpr std::u16string_view kPriceCaption =
    u"درصد سود یا قسط اعلام‌شده";
inline constexpr std::u16string_view kGraceInterestCaption = u"سود تنفس";

// What the lists are and how they count, for their tooltips and their
// descriptions: the method, whether the bank gives the rate or the
// instalment, and how the grace interest is paid.
inline constexpr std::u16string_view kMethodHelp =
    u"روشی که از درصد سود، قسط‌ها را می‌سازد؛ همان سه روش پنجرهٔ جزئیات. "
    u"با قسط اعلام‌شده، تنها نرخ حل‌شده با آن به دست می‌آید.";
inline constexpr std::u16string_view kPriceKindHelp =
    u"آنچه بانک اعلام کرده است: درصد سود سالانه، یا خود قسط ماهانه به جای "
    u"آن. خانهٔ دیگر نوشته‌اش را نگه می‌دارد اما خوانده نمی‌شود.";
inline constexpr std::u16string_view kGraceInterestHelp =
    u"سود ماه‌های تنفس، هر ماه مبلغ وام × درصد سود ÷ ۱۲۰۰: «هر ماه» یعنی "
    u"در هر ماه تنفس سود همان ماه پرداخت می‌شود؛ «پخش در اقساط» یعنی جمع "
    u"آن بر قسط‌ها بخش می‌شود، بخش‌های برابر گردشده به پایین و باقی بر قسط "
    u"آخر، و بر آن سودی حساب نمی‌شود.";

// Why the grace interest's list is off for a quoted instalment.
inline constexpr std::u16string_view kQuotedGraceNote =
    u"با قسط اعلام‌شده در ماه‌های تنفس چیزی پرداخت نمی‌شود و آن ماه‌ها تنها "
    u"قسط نخست را عقب می‌اندازند؛ پس شیوهٔ پرداخت سود تنفس اثری ندارد";

// How the list names `way`. Throws std::invalid_argument for a value
// outside GraceInterest.
std::u16string_view GraceInterestName(GraceInterest way);

// The row of `field`. Throws std::out_of_range for a value outside
// OfferField.
const OfferFieldRow& FieldRow(OfferField field);

// Reads the text of `field`'s box as its range holds it: digits of any
// script with spaces around them; for a range with decimals «.» or «٫» and
// up to four of them, else perhaps in groups of three as WithoutGrouping
// takes them («۱٬۰۰۰٬۰۰۰», "1,000,000"). Nothing for any other text; a value far out of
// range stays out of it. Never throws but for memory.
std::optional<std::int64_t> ReadBox(OfferField field, std::u16string_view text);

// How `field`'s box takes what is typed or pasted into it: in the digits
// typed, a sum grouped by thousands, a percent without its sign. Throws
// std::out_of_range for a value outside OfferField.
BoxRules OfferBoxRules(OfferField field);

// The line naming `field` and the values it takes: "caption باید عددی صحیح
// از ۱ تا ۱٬۲۰۰ باشد". Never throws but for memory.
std::u16string FieldRule(OfferField field);

// The line under the box `rejection` names. Throws std::invalid_argument
// for a fault outside OfferFault.
std::u16string RejectionText(const OfferRejection& rejection);

// The line for the main window's `field` that the methods cannot serve:
// the rule of the offer's input of the same name. Never throws but for
// memory.
std::u16string TermsRejectionText(LoanField field);

}  // namespace vamcalc
