// Where Qt's strings meet the logic's std::u16string, code unit for code
// unit, and the system's decimal separator as the logic takes it.
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace vamcalc {

// The UTF-16 code units of `text`, unchanged. Never throws but for memory.
std::u16string ToU16(const QString& text);

// `text` as a QString, code unit for code unit. Never throws but for memory.
QString FromU16(std::u16string_view text);

// The first character of `locale`'s decimal point, "." when it has none.
char16_t DecimalSeparator(const QLocale& locale);

}  // namespace vamcalc
