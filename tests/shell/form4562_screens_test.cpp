// Form 4562 typed on its screens: the section 179 dollar limitation of a
// married person filing separately, and the listed property totals that the
// front shows again after the front alone was erased.
#include <string>

#include "schedules_fixture.h"

namespace {

class Form4562ScreensTest : public ReturnFixture {
 protected:
  static std::string Shown(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

// 1995 Form 4562 instructions, line 1: $17,500, or $8,750 for each spouse
// filing separately (the limit split in half between them). A 20,000 lathe
// with all of it elected and business income of 50,000: line 12 is the
// dollar limitation.
TEST_F(Form4562ScreensTest, SeparateReturnHalvesTheDollarLimitation) {
  struct Case {
    int status;
    const char* shown;
    int32_t limit;
  };
  const Case cases[] = {{1, "17,500", 17500}, {3, "8,750", 8750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    CloseRet();
    std::filesystem::remove(dir_ / "TEST.T95");
    Open();
    g_pristineScreens.Restore();
    g_instanceLetter = ' ';
    SetStatus(c.status);
    ASSERT_TRUE(Run("4562", "a<Enter>Shop<Enter>20000<Enter>Lathe<Enter>20000<Enter>20000"
                            "<Enter><Enter><Enter><Enter><Enter>50000<Enter><PgDn>"));
    EXPECT_EQ(Stored("4562AA", 70), c.limit);  // line 1
    EXPECT_EQ(Stored("4562AA", 74), c.limit);  // line 5
    EXPECT_EQ(Stored("4562AA", 79), c.limit);  // line 12
    EXPECT_EQ(Stored("4562AA", 80), 0);        // line 13
    EXPECT_FALSE(Run("4562", ""));
    EXPECT_EQ(Shown(70, 6), c.shown);
  }
}

// Listed property of letter A typed on its page: a car with depreciation
// 3,200 and 1,000 of elected cost, which reach lines 20 and 7 of the front.
// Erasing the front of letter A keeps them.
TEST_F(Form4562ScreensTest, ErasedFrontKeepsTheListedPropertyTotals) {
  ASSERT_TRUE(Run("4562D", "a<Enter>y<Enter>y<Enter>Car<Enter>010195<Enter>80<Enter>20000<Enter>"
                           "16000<Enter>5<Enter>200DB<Enter>3200<Enter>1000<Enter><PgDn>"));
  EXPECT_EQ(Stored("4562AA", 75), 1000);
  EXPECT_EQ(Stored("4562AA", 33), 3200);
  ASSERT_TRUE(Run("4562", "<F3>YES<Enter>"));  // erased, the screen is left
  EXPECT_FALSE(OnFile("4562AA"));
  Run("4562", "");
  EXPECT_EQ(Shown(57, 14), "1,000");  // line 7
  EXPECT_EQ(Shown(70, 15), "1,000");  // line 8
  Run("4562C", "");
  EXPECT_EQ(Shown(70, 11), "3,200");  // line 20
}

}  // namespace
