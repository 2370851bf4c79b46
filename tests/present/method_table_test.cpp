#include "present/method_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace vamcalc {
namespace {

// Every method has its own name, description and note, each one line of
// Persian; the table finds each method's row.
TEST(MethodTableTest, OneRowPerMethodWithItsOwnTexts) {
  std::set<std::u16string_view> names;
  std::set<std::u16string_view> descriptions;
  for (const MethodRow& row : kMethods) {
    EXPECT_EQ(&RowOf(row.method), &row);
    names.insert(row.name);
    descriptions.insert(row.description);
    for (const std::u16string_view text :
         {row.name, row.description, row.roundingNote}) {
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find(u'\n'), std::u16string_view::npos);
      // Arabic-script letters, not a placeholder in Latin.
      EXPECT_NE(text.find_first_of(u"اوبردی"), std::u16string_view::npos);
    }
  }
  EXPECT_EQ(names.size(), kMethods.size());
  EXPECT_EQ(descriptions.size(), kMethods.size());
  EXPECT_THROW(RowOf(static_cast<LoanMethod>(99)), std::invalid_argument);
}

}  // namespace
}  // namespace vamcalc
