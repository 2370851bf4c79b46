// The error of a text that should have been a decimal integer, which keeps
// the text and names it in UTF-8, and the UTF-16 to UTF-8 conversion that
// lets any pasted text be named.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vamcalc {

// Converts UTF-16 to UTF-8. A lone surrogate becomes U+FFFD, so any text
// pasted by a user can be put into a message. Never throws but for memory.
std::string ToUtf8(std::u16string_view text);

// A text that is not a decimal integer where one was required.
// what() is "''<text>'' is not a valid integer value", the text in UTF-8.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::u16string_view text);

  // The text that could not be converted, exactly as it was given.
  const std::u16string& text() const noexcept { return text_; }

 private:
  std::u16string text_;
};

}  // namespace vamcalc
