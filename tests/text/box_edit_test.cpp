/*
 * Checks how an edit box's text and cursor are rewritten after an edit, and from where a delete
 * key acts. The cases write the cursor as a "|" inside the text: At splits such a string into text
 * and index, and Marked joins them again, so one string comparison covers both. RulesOf turns the
 * kind of box named in a case into the BoxRules that TakeEdit gets. Two parameterized tests run
 * the tables, one for TakeEdit and one for DeletionStart.
 */
#include "text/box_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace vamcalc {
namespace {

// A box's text with "|" where its cursor stands.
BoxText At(std::u16string_view marked) {
  // The marker must be there: without it find gives npos, and erase at npos throws
  // std::out_of_range. For "1,25|34" the cursor is 4 and the text becomes "1,2534".
  const std::size_t cursor = marked.find(u'|');
  std::u16string text(marked);
  text.erase(cursor, 1);
  // The index found before the erase still holds, because taking out the "|" shifts only the
  // characters behind it.
  return BoxText{text, cursor};
}

// The inverse of At, used on results so that a failure prints text and cursor together.
std::u16string Marked(const BoxText& box) {
  std::u16string marked = box.text;
  // insert throws for a position past the end, so a cursor beyond the text is drawn at its end.
  marked.insert(std::min(box.cursor, marked.size()), 1, u'|');
  return marked;
}

// Lets a table row name a box in one word; the settings behind the word are kept in RulesOf.
enum class Box {
  Sum,        // an offer's amount: grouped, in the digits typed
  Percent,    // an offer's rate: percent sign dropped, in the digits typed
  Count,      // an offer's count: in the digits typed
  Main,       // the main window's boxes: ASCII, "." for «٫»
  MainComma,  // the same where the regional decimal separator is ","
};

// The braces are filled by position: first the decimal separator, then a flag set only for the box
// that drops the percent sign, one set for the boxes that keep the typed digits, and one set only
// for the grouped box. Changing the order of the fields in BoxRules would change these rules
// silently.
BoxRules RulesOf(Box box) {
  switch (box) {
    case Box::Sum:
      return BoxRules{u'.', false, true, true};
    case Box::Percent:
      return BoxRules{u'.', true, true, false};
    case Box::Count:
      return BoxRules{u'.', false, true, false};
    case Box::Main:
      return BoxRules{};
    case Box::MainComma:
      // Only the separator is given, so the flags keep the same defaults as for Main.
      return BoxRules{u','};
  }
  // Reached only by a value outside the enum, since the switch returns for each enumerator.
  return BoxRules{};
}

// One edit in three steps: what the box held before, what the edit left in it before the rules
// were applied, and what the box must hold afterwards.
struct EditCase {
  const char* name;
  Box box;
  std::u16string shown;
  std::u16string edited;  // "|" at the cursor
  std::u16string taken;   // "|" at the cursor
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. Without it a failure would print the bytes of the struct instead of the row's name.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class TakeEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(TakeEditTest, ShowsTheBoxText) {
  const EditCase& c = GetParam();
  // The earlier text matters, not just the edited one. Going from "1,234" to "1,5" gives "15",
  // because the comma was a grouping mark of the box, while going from "1,5" to "1,50" keeps the
  // comma, because there it was pasted.
  const BoxText taken = TakeEdit(c.shown, At(c.edited), RulesOf(c.box));
  EXPECT_EQ(Marked(taken), c.taken);
  // What the box shows is taken again as it is, as Qt asks again.
  EXPECT_EQ(TakeEdit(taken.text, taken, RulesOf(c.box)), taken);
}

// GoogleTest appends this to the test's name, so row names must be unique within a suite and hold
// only letters, digits and underscores.
std::string Name(const testing::TestParamInfo<EditCase>& info) {
  return info.param.name;
}

// The cursor keeps its place among the digits, not its index. In "1,25|34" three digits stand
// before it, so after regrouping to 12,534 it goes behind the third one: "12,5|34". Where a mark
// follows that digit the cursor stays in front of the mark, as in "15|,234". A typed ASCII digit
// turns a Persian amount to ASCII, and a letter takes the grouping away.
INSTANTIATE_TEST_SUITE_P(
    Typing, TakeEditTest,
    testing::Values(
        EditCase{"FirstDigit", Box::Sum, u"", u"5|", u"5|"},
        EditCase{"FourthDigitMakesAGroup", Box::Sum, u"123", u"1234|",
                 u"1,234|"},
        EditCase{"PersianDigitsPersianMark", Box::Sum, u"۱۲۳", u"۱۲۳۴|",
                 u"۱٬۲۳۴|"},
        EditCase{"AtTheEndRegroups", Box::Sum, u"1,234", u"1,2345|",
                 u"12,345|"},
        EditCase{"InTheMiddleCursorAfterTheDigit", Box::Sum, u"1,234",
                 u"1,25|34", u"12,5|34"},
        EditCase{"AfterTheFirstDigitBeforeTheMark", Box::Sum, u"1,234",
                 u"15|,234", u"15|,234"},
        EditCase{"AtTheStart", Box::Sum, u"234", u"1|234", u"1|,234"},
        EditCase{"BackspaceADigit", Box::Sum, u"12,345", u"1|,345", u"1|,345"},
        EditCase{"DeleteTheLeadingDigit", Box::Sum, u"1,234", u"|,234",
                 u"|234"},
        EditCase{"CutAcrossAMark", Box::Sum, u"1,234,567", u"1,23|67",
                 u"12,3|67"},
        EditCase{"EmptiedBox", Box::Sum, u"1", u"|", u"|"},
        EditCase{"TypedCommaDropped", Box::Sum, u"1,234", u"1,234,|",
                 u"1,234|"},
        EditCase{"TypedPersianMarkDropped", Box::Sum, u"۱٬۲۳۴", u"۱٬۲|٬۳۴",
                 u"۱٬۲|۳۴"},
        EditCase{"AsciiDigitInPersianSwitchesScript", Box::Sum, u"۱٬۲۳۴",
                 u"۱٬۲۳۴5|", u"12,345|"},
        EditCase{"ArabicIndicDigitWrittenPersian", Box::Sum, u"۱۲۳", u"۱۲۳٤|",
                 u"۱٬۲۳۴|"},
        EditCase{"LetterStaysUngrouped", Box::Sum, u"1,234", u"1,234a|",
                 u"1234a|"},
        EditCase{"PersianDecimalPoint", Box::Percent, u"۱۸", u"۱۸٫|", u"۱۸٫|"},
        EditCase{"AsciiDecimalPoint", Box::Percent, u"18", u"18.|", u"18.|"},
        EditCase{"PercentKeyDropped", Box::Percent, u"18", u"18%|", u"18|"},
        EditCase{"PercentNotGrouped", Box::Percent, u"100", u"1000|", u"1000|"},
        EditCase{"CountKeepsPersian", Box::Count, u"۱۲", u"۱۲۰|", u"۱۲۰|"},
        EditCase{"CountNotGrouped", Box::Count, u"120", u"1200|", u"1200|"},
        EditCase{"MainWindowTypesAscii", Box::Main, u"1", u"1۲|", u"12|"}),
    Name);

// Commas that do not form groups of three are kept, so "1000,50" is not turned into another
// amount. A percent sign is dropped behind the number but not in front of it. Characters dropped
// before the cursor pull it back: with a leading direction mark, "12|34" has its cursor at 3, and
// at 2 once the mark is gone.
INSTANTIATE_TEST_SUITE_P(
    Pasting, TakeEditTest,
    testing::Values(
        EditCase{"PersianGroups", Box::Sum, u"", u"۱٬۰۰۰٬۰۰۰٬۰۰۰|",
                 u"۱٬۰۰۰٬۰۰۰٬۰۰۰|"},
        EditCase{"AsciiGroups", Box::Sum, u"", u"1,000,000,000|",
                 u"1,000,000,000|"},
        EditCase{"PlainDigitsGrouped", Box::Sum, u"", u"200000000|",
                 u"200,000,000|"},
        EditCase{"MarksAndBlanksAround", Box::Sum, u"",
                 u"\u200F ۲۰۰٬۰۰۰٬۰۰۰ \n|", u"۲۰۰٬۰۰۰٬۰۰۰|"},
        EditCase{"IntoTheMiddle", Box::Sum, u"1,000", u"1000|,000",
                 u"1,000|,000"},
        EditCase{"ImproperGroupsStay", Box::Sum, u"", u"1,00,0|", u"1,00,0|"},
        EditCase{"DecimalCommaStays", Box::Sum, u"", u"1000,50|", u"1000,50|"},
        EditCase{"TypingAfterAPastedCommaKeepsIt", Box::Sum, u"1,5", u"1,50|",
                 u"1,50|"},
        EditCase{"OverAGroupedSelection", Box::Sum, u"1,234", u"1,5|", u"15|"},
        EditCase{"PercentSign", Box::Percent, u"", u"18.5%|", u"18.5|"},
        EditCase{"PersianPercentSign", Box::Percent, u"", u"۱۸٫۵٪|", u"۱۸٫۵|"},
        EditCase{"PercentSignAfterASpace", Box::Percent, u"", u"18.5\u00A0%|",
                 u"18.5|"},
        EditCase{"DirectionMarksAroundARate", Box::Percent, u"",
                 u"\u200F۱۸٫۵\u200F|", u"۱۸٫۵|"},
        EditCase{"PercentSignBeforeTheNumberStays", Box::Percent, u"", u"%18|",
                 u"%18|"},
        EditCase{"MainWindowPersianDigits", Box::Main, u"", u"۱۲۰۰|", u"1200|"},
        EditCase{"MainWindowCursorBackByWhatIsDropped", Box::Main, u"",
                 u"\u200E12|34", u"12|34"},
        EditCase{"MainWindowPercentSignStays", Box::Main, u"", u"18%|",
                 u"18%|"},
        EditCase{"MainWindowRegionalSeparator", Box::MainComma, u"", u"۱۸٫۵|",
                 u"18,5|"}),
    Name);

// Both strings hold the same text; only the place of the "|" may differ.
struct DeletionCase {
  const char* name;
  std::u16string shown;  // "|" at the cursor
  Deletion way;
  std::u16string from;  // "|" where the key acts from
};

void PrintTo(const DeletionCase& c, std::ostream* os) { *os << c.name; }

class DeletionStartTest : public testing::TestWithParam<DeletionCase> {};

TEST_P(DeletionStartTest, StepsOverTheBoxsOwnMark) {
  const DeletionCase& c = GetParam();
  const BoxText shown = At(c.shown);
  // DeletionStart gives just a position and deletes nothing, so its result is joined to the
  // unchanged text.
  EXPECT_EQ(
      Marked({shown.text, DeletionStart(shown.text, shown.cursor, c.way)}),
      c.from);
}

// Backspace in "1,|234" moves from 2 to 1, so that the key removes the digit; a removed comma
// would come back with the next grouping. In "1,|5" the comma is no grouping mark, so the cursor
// stays and the comma itself is deleted. At either end of the text there is nothing to step over.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeletionStartTest,
    testing::Values(DeletionCase{"BackspaceAfterAMark", u"1,|234",
                                 Deletion::Backward, u"1|,234"},
                    DeletionCase{"DeleteBeforeAMark", u"1|,234",
                                 Deletion::Forward, u"1,|234"},
                    DeletionCase{"BackspaceAfterADigit", u"1,2|34",
                                 Deletion::Backward, u"1,2|34"},
                    DeletionCase{"DeleteBeforeADigit", u"1,|234",
                                 Deletion::Forward, u"1,|234"},
                    DeletionCase{"PersianMark", u"۱٬|۲۳۴", Deletion::Backward,
                                 u"۱|٬۲۳۴"},
                    DeletionCase{"PastedCommaIsDeleted", u"1,|5",
                                 Deletion::Backward, u"1,|5"},
                    DeletionCase{"BackspaceAtTheStart", u"|1,234",
                                 Deletion::Backward, u"|1,234"},
                    DeletionCase{"DeleteAtTheEnd", u"1,234|", Deletion::Forward,
                                 u"1,234|"}),
    [](const testing::TestParamInfo<DeletionCase>& info) {
      // Name takes the info of an EditCase, so this suite needs a generator of its own.
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace vamcalc
