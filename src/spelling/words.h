// The Persian number words the spelling is made of, each written once, the
// informal scale words kept as they are.
#pragma once

#include <array>
#include <string_view>

namespace vamcalc {

// The Persian number words. Every letter is one UTF-16 code unit; the Persian
// forms ی (U+06CC) and ک (U+06A9) are used, never the Arabic ي and ك.

// Indexed by the value 0-19; zero has no word.
inline constexpr std::array<std::u16string_view, 20> OnesWords = {
    u"",       u"یک",     u"دو",     u"سه",     u"چهار",
    u"پنج",    u"شش",     u"هفت",    u"هشت",    u"نه",
    u"ده",     u"یازده",  u"دوازده", u"سیزده",  u"چهارده",
    u"پانزده", u"شانزده", u"هفده",   u"هجده",   u"نوزده",
};

// The word for tens digit d lies in slot d - 1; slot 0 (10-19) is empty.
inline constexpr std::array<std::u16string_view, 9> TensWords = {
    u"",      u"بیست",  u"سی",    u"چهل", u"پنجاه",
    u"شصت",   u"هفتاد", u"هشتاد", u"نود",
};

// The word for hundreds digit d (1-9) lies in slot d - 1.
inline constexpr std::array<std::u16string_view, 9> HundredsWords = {
    u"صد",   u"دویست", u"سیصد",  u"چهارصد", u"پانصد",
    u"ششصد", u"هفتصد", u"هشتصد", u"نهصد",
};

// Scale slot j (counted from 1: the word for a group with j groups of three
// digits to its right) lies at index j - 1. Slots 6-8 are informal remarks,
// kept as written (two spaces after the question mark in slot 8).
inline constexpr std::array<std::u16string_view, 8> ScaleWords = {
    u"هزار",      u"میلیون",    u"میلیارد",
    u"تیلیارد",   u"بیلیارد",   u"خیلی بزرگ",
    u"چه خبرته؟", u"الاغ مگه خری ؟  هنگ کردم",
};

// The conjunction separator: space, U+0648 ARABIC LETTER WAW, space.
inline constexpr std::u16string_view WordSeparator = u" و ";

}  // namespace vamcalc
