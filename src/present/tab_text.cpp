/*
 * Builds tab-separated lines and converts such text to CSV, relying on the newline that ends each
 * line.
 */
#include "present/tab_text.h"

#include <QString>

namespace vamcalc {

void AddTabLine(std::u16string& text, const std::vector<std::u16string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      text += u'\t';
    }
    text += cells[i];
  }
  text += u'\n';
}

std::string CsvOfTabText(std::u16string_view text) {
  std::string csv("\xEF\xBB\xBF");
  std::size_t start = 0;
  // Only text up to a newline is copied: "a\tb\nc" gives the line "a,b", and the unended "c" is
  // left out.
  for (std::size_t end = text.find(u'\n'); end != std::u16string_view::npos;
       start = end + 1, end = text.find(u'\n', start)) {
    std::u16string line(text.substr(start, end - start));
    for (char16_t& c : line) {
      if (c == u'\t') {
        c = u',';
      }
    }
    csv += QString::fromStdU16String(line).toStdString();
    csv += "\r\n";
  }
  return csv;
}

}  // namespace vamcalc
