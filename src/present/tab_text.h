// The two ways a table leaves the program as text: tab-separated for the
// clipboard and CSV for a file. Shared by every table the windows export.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vamcalc {

// Appends `cells` to `text` split by tabs, the line ending in "\n", which
// spreadsheets paste as a table. Never throws but for memory.
void AddTabLine(std::u16string& text, const std::vector<std::u16string>& cells);

// Tab text (no cell holding a tab, comma or quote) as CSV in UTF-8 with a
// byte-order mark, so that spreadsheets read the Persian, lines ending in
// CRLF. Never throws but for memory.
std::string CsvOfTabText(std::u16string_view text);

}  // namespace vamcalc
