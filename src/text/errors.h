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

// An arithmetic step that has no double-precision result.
// what() is the English message of its kind, e.g. "Floating point overflow".
class FloatingPointError : public std::runtime_error {
 public:
  enum class Kind { DivisionByZero, InvalidOperation, Overflow };

  explicit FloatingPointError(Kind kind);

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

}  // namespace vamcalc
