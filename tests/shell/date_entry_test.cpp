// Dates typed into a form: Form 2119 line 1 takes a whole date and refuses
// one without its year.
#include <string>

#include "schedules_fixture.h"

namespace {

using DateEntryTest = ReturnFixture;

TEST_F(DateEntryTest, ADateNeedsMonthDayAndYear) {
  for (const char* typed : {"6/1/", "6 / 1 / ", "6//95"}) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(Run("2119", std::string(typed) + "<Enter>"));
    bool shown = false;
    for (int r = 0; r < 25; ++r) shown = shown || Row(r).find("INVALID DATE") != std::string::npos;
    EXPECT_TRUE(shown);
  }
  ASSERT_TRUE(Run("2119", "<Esc>6/1/95<Enter><PgDn>"));
  GetRec(&g_workRecord2, "2119A");
  EXPECT_EQ(std::string(g_workRecord2.text + 20, 8), "06/01/95");
}

}  // namespace
