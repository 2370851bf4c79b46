/*
 * Checks how pasted text is cleaned before a box takes it. CleanPastedText turns a copied number
 * into ASCII digits with the regional decimal separator, dropping direction marks, blanks at the
 * ends and proper grouping marks, and lets other text through unchanged. CleanName brings a pasted
 * name onto one line and leaves its digits alone. Both are driven by tables of PasteCase rows,
 * with the suites for numbers split by the rule they test.
 */
#include "text/pasted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vamcalc {
namespace {

// The separator stands last and has a default, so only rows that depend on another one need to
// give it.
struct PasteCase {
  const char* name;
  std::u16string pasted;
  std::u16string clean;
  char16_t separator = u'.';  // the regional decimal separator
};

// The suites in this file pass no name generator, so GoogleTest numbers their tests and a row's
// name appears only through this function.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

// The rules also have to work together: "1,000,000" with a tab before it and a space and line
// break behind it still counts as a grouped number and gives "1000000", whereas a word behind
// "1,000" keeps the comma.
class CleanPastedTextTest : public testing::TestWithParam<PasteCase> {};

// Marks and blanks may alternate at an end, such as a no-break space, a direction mark and then a
// line break. Trimming must see past the mark, or the blank in front of it would be left over.
TEST_P(CleanPastedTextTest, GivesTheBoxText) {
  const PasteCase& c = GetParam();
  // The separator decides what a character means. With "." the text "1,000" is grouped and gives
  // "1000"; with "," the comma is the decimal separator and stays. In the same way a no-break
  // space at the end is kept when it is the separator itself.
  EXPECT_EQ(CleanPastedText(c.pasted, c.separator), c.clean);
}

// Persian digits are U+06F0 to U+06F9 and Arabic-Indic digits U+0660 to U+0669. Two separate
// ranges have to be mapped, and one text may mix them with ASCII.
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
        PasteCase{"TrailingThousandsSeparator", u"۱۲\u066C", u"12\u066C"},
        PasteCase{"SpacesInside", u"1 000 000", u"1 000 000"},
        PasteCase{"BlankBeforeSign", u"- 5", u"- 5"},
        PasteCase{"JoinersStay", u"\u200C\u200D\u2060", u"\u200C\u200D\u2060"},
        PasteCase{"PersianWords", u"یک میلیون", u"یک میلیون"},
        PasteCase{"Surrogates", u"\U0001D7D71", u"\U0001D7D71"}));

// What a copied number brings along at its ends goes; inside it stays.
INSTANTIATE_TEST_SUITE_P(
    Ends, CleanPastedTextTest,
    testing::Values(
        PasteCase{"TrailingSpaceFromAMessage", u"2500000 ", u"2500000"},
        PasteCase{"SpacesBothEnds", u"  12  ", u"12"},
        PasteCase{"NoBreakSpaceAfter", u"12\u00A0", u"12"},
        PasteCase{"FigureSpaceBefore", u"\u200712", u"12"},
        PasteCase{"NarrowNoBreakSpaceAfter", u"۱۲\u202F", u"12"},
        PasteCase{"TabsFromATable", u"\t18\t", u"18"},
        PasteCase{"WindowsLineBreak", u"1000\r\n", u"1000"},
        PasteCase{"UnicodeLineBreaks", u"\u20285\u2029\u0085", u"5"},
        PasteCase{"ThinAndIdeographicSpaces", u"\u20095\u3000", u"5"},
        PasteCase{"BlanksBehindMarks", u"\u200F ۱۲\u00A0\u200E\n", u"12"},
        PasteCase{"OnlyBlanks", u" \t\u00A0\n", u""},
        PasteCase{"BlankInsideStays", u" 12\u00A034 ", u"12\u00A034"},
        PasteCase{"SeparatorThatIsABlankStays", u"5\u00A0", u"5\u00A0",
                  u'\u00A0'}));

// The Arabic separator U+066B is replaced by the one given, whatever that is, and stays when it is
// the one given. Each occurrence is replaced without checking the number, so two of them give
// "1.2.3", which is still no number. A slash or another sign is not taken for a separator.
INSTANTIATE_TEST_SUITE_P(
    DecimalSeparator, CleanPastedTextTest,
    testing::Values(
        PasteCase{"ArabicToDot", u"۱۸\u066B۵", u"18.5"},
        PasteCase{"ArabicToComma", u"۱۸\u066B۵", u"18,5", u','},
        PasteCase{"ArabicToSlash", u"18\u066B5", u"18/5", u'/'},
        PasteCase{"ArabicIsTheRegionalOne", u"18\u066B5", u"18\u066B5",
                  u'\u066B'},
        PasteCase{"EveryArabicOneReplaced", u"1\u066B2\u066B3", u"1.2.3"},
        PasteCase{"OtherSeparatorsStay", u"18/5", u"18/5"}));

// Grouping marks go only from a number written in proper groups of three.
INSTANTIATE_TEST_SUITE_P(
    Grouping, CleanPastedTextTest,
    testing::Values(
        PasteCase{"Commas", u"1,000,000", u"1000000"},
        PasteCase{"ArabicThousandsSeparators", u"۱٬۰۰۰٬۰۰۰", u"1000000"},
        PasteCase{"ShortLeadingGroup", u"12,345", u"12345"},
        PasteCase{"FullLeadingGroup", u"999,999,999", u"999999999"},
        PasteCase{"Signed", u"-1,000", u"-1000"},
        PasteCase{"WithFraction", u"1,234.56", u"1234.56"},
        PasteCase{"WithTrailingSeparator", u"1,234.", u"1234."},
        PasteCase{"ArabicMarksAndSeparator", u"۱٬۲۳۴\u066B۵", u"1234.5"},
        PasteCase{"ArabicMarksWhenCommaIsDecimal", u"۱٬۲۳۴\u066B۵",
                  u"1234,5", u','},
        PasteCase{"CopiedWithBlanks", u"\t1,000,000 \n", u"1000000"},
        PasteCase{"CommaIsTheDecimalSeparator", u"1,000", u"1,000", u','},
        PasteCase{"ArabicMarkIsTheDecimalSeparator", u"1\u066C000",
                  u"1\u066C000", u'\u066C'},
        PasteCase{"ImproperGroups", u"1,00,0", u"1,00,0"},
        PasteCase{"LakhGrouping", u"1,00,000", u"1,00,000"},
        PasteCase{"LeadingGroupTooLong", u"1000,000", u"1000,000"},
        PasteCase{"GroupOfFour", u"1,0000", u"1,0000"},
        PasteCase{"GroupOfTwo", u"1,00", u"1,00"},
        PasteCase{"LeadingMark", u",000", u",000"},
        PasteCase{"TrailingMark", u"1,000,", u"1,000,"},
        PasteCase{"MixedMarks", u"1,000\u066C000", u"1,000\u066C000"},
        PasteCase{"GroupedFraction", u"0.123,456", u"0.123,456"},
        PasteCase{"LettersAfter", u"1,000 ریال", u"1,000 ریال"},
        PasteCase{"ExponentAfter", u"1,000e3", u"1,000e3"},
        PasteCase{"TwoNumbers", u"1,000 2,000", u"1,000 2,000"}));

// A name has no decimal separator: the cases' own is not read.
class CleanNameTest : public testing::TestWithParam<PasteCase> {};

// The same rows fit because a name also has just a pasted and a clean form.
TEST_P(CleanNameTest, GivesOneLine) {
  const PasteCase& c = GetParam();
  EXPECT_EQ(CleanName(c.pasted), c.clean);
}

// A run of blanks becomes one space, and a line break counts as a blank, so "\r\n" gives a single
// space. In a blank, a direction mark and a blank, the mark must not split the run, or two spaces
// would remain. Digits keep their script here, unlike in a number.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanNameTest,
    testing::Values(
        PasteCase{"Empty", u"", u""},
        PasteCase{"AsTyped", u"بانک الف", u"بانک الف"},
        PasteCase{"SpacesAtTheEnds", u"  بانک الف \t", u"بانک الف"},
        PasteCase{"OnlyBlanks", u" \u00A0\t ", u""},
        // A line break would split the verdict's line in two.
        PasteCase{"LinesJoined", u"بانک\r\nالف", u"بانک الف"},
        PasteCase{"RunsOfBlanksOneSpace", u"بانک \u00A0\u2009 الف",
                 u"بانک الف"},
        PasteCase{"MarksOfAPaste", u"\u200F\u202Bبانک\u200E الف\u202C\u2069",
                 u"بانک الف"},
        PasteCase{"MarkBetweenBlanks", u"بانک \u200F الف", u"بانک الف"},
        // Part of the word «مهر‌اقتصاد», not a mark of direction.
        PasteCase{"NonJoinerKept", u"مهر\u200Cاقتصاد", u"مهر\u200Cاقتصاد"},
        PasteCase{"DigitsKept", u"Bank ۲ 1", u"Bank ۲ 1"}));

}  // namespace
}  // namespace vamcalc

