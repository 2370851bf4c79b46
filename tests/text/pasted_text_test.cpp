#include "text/pasted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vamcalc {
namespace {

struct PasteCase {
  const char* name;
  std::u16string pasted;
  std::u16string clean;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class CleanPastedTextTest : public testing::TestWithParam<PasteCase> {};

TEST_P(CleanPastedTextTest, GivesTheBoxText) {
  const PasteCase& c = GetParam();
  EXPECT_EQ(CleanPastedText(c.pasted), c.clean);
}

INSTANTIATE_TEST_SUITE_P(
    Digits, CleanPastedTextTest,
    testing::Values(
        PasteCase{"Empty", u"", u""},
        PasteCase{"AsciiUnchanged", u"1200", u"1200"},
        PasteCase{"AllPersianDigits", u"۰۱۲۳۴۵۶۷۸۹", u"0123456789"},
        PasteCase{"AllArabicIndicDigits", u"٠١٢٣٤٥٦٧٨٩", u"0123456789"},
        PasteCase{"BankMessage", u"۱۲۰۰۰۰۰۰", u"12000000"},
        PasteCase{"MixedScripts", u"1۲٣", u"123"},
        // The code points either side of each digit range are no digits.
        PasteCase{"BesidePersianDigits", u"\u06EF\u06FA", u"\u06EF\u06FA"},
        PasteCase{"BesideArabicIndicDigits", u"\u065F\u066A",
                  u"\u065F\u066A"}));

INSTANTIATE_TEST_SUITE_P(
    Marks, CleanPastedTextTest,
    testing::Values(
        PasteCase{"LeftToRightMark", u"\u200E12\u200E", u"12"},
        PasteCase{"RightToLeftMark", u"\u200F۱۲", u"12"},
        PasteCase{"ArabicLetterMark", u"\u061C5", u"5"},
        PasteCase{"EmbeddingsAndPop", u"\u202A1\u202C\u202B2\u202C", u"12"},
        PasteCase{"Overrides", u"\u202D3\u202E4\u202C", u"34"},
        PasteCase{"Isolates", u"\u20665\u20676\u20687\u2069", u"567"},
        PasteCase{"ZeroWidthSpace", u"1\u200B000", u"1000"},
        PasteCase{"ByteOrderMark", u"\uFEFF42", u"42"},
        PasteCase{"OnlyMarks", u"\u200E\u200F\u061C", u""}));

// Whatever is neither a digit to convert nor a mark to drop passes as it is,
// so the box still rejects and reports it as before.
INSTANTIATE_TEST_SUITE_P(
    Unchanged, CleanPastedTextTest,
    testing::Values(
        PasteCase{"Letters", u"abc", u"abc"},
        PasteCase{"SignAndSeparator", u"-1.5", u"-1.5"},
        PasteCase{"ArabicSeparators", u"۱\u066B۵\u066C", u"1\u066B5\u066C"},
        PasteCase{"Spaces", u" 12\u00A0", u" 12\u00A0"},
        PasteCase{"JoinersStay", u"\u200C\u200D\u2060", u"\u200C\u200D\u2060"},
        PasteCase{"PersianWords", u"یک میلیون", u"یک میلیون"},
        PasteCase{"Surrogates", u"\U0001D7D71", u"\U0001D7D71"}));

}  // namespace
}  // namespace vamcalc
