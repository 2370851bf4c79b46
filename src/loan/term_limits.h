// The ranges of the loan's own inputs and the Persian lines that refuse a
// value outside them, shared by the readers of the methods and of the
// offers. Internal to the loan library.
#pragma once

#include <cstdint>
#include <string_view>

namespace vamcalc {

inline constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000;
inline constexpr std::int64_t kMaxCount = 1200;
// A rate is a yearly percent with at most four decimals, held times 10^4.
inline constexpr std::int64_t kMaxRateE4 = 100 * 10'000;

inline constexpr std::u16string_view kAmountMessage =
    u"مبلغ وام باید عددی صحیح از ۱ تا ۱٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰٬۰۰۰ باشد";
inline constexpr std::u16string_view kCountMessage =
    u"تعداد اقساط باید عددی صحیح از ۱ تا ۱٬۲۰۰ باشد";
inline constexpr std::u16string_view kRateMessage =
    u"درصد سود باید عددی از ۰ تا ۱۰۰ با حداکثر چهار رقم اعشار باشد";

}  // namespace vamcalc
