// Schedule SE and Form 4137 typed on their screens: the taxpayer/spouse
// prompt, amounts entered on one page and the tax shown on the next, the
// optional methods elected on page SO, the tips taxes, and the records kept
// in the return file.
#include <string>

#include "schedules_fixture.h"

namespace {

class SeScreensTest : public ReturnFixture {
 protected:
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

TEST_F(SeScreensTest, ScheduleCProfitAndFurtherProfitTypedThenTaxOnThePageAfter) {
  Summary(summary::kSchCNetNonStatutory) = 30000;
  // Instance "t", past line A and the farm line, 2,000 further nonfarm profit.
  ASSERT_TRUE(Run("SE", "t<Enter><Enter><Enter>2000<Enter><PgDn>"));
  EXPECT_EQ(Cell(77, 3, 1), "T");
  EXPECT_EQ(Amount(59, 10), "30,000");
  EXPECT_EQ(Amount(70, 12), "32,000");
  EXPECT_EQ(Amount(70, 15), "29,552");  // 4a
  EXPECT_EQ(Amount(70, 19), "29,552");  // 4c
  EXPECT_FALSE(Run("ST", ""));
  EXPECT_EQ(Cell(77, 3, 1), "T");       // the instance is kept between the pages
  EXPECT_EQ(Amount(70, 8), "61,200");
  EXPECT_EQ(Amount(70, 15), "3,664");   // 12.4% of 29,552 = 3,664.45
  EXPECT_EQ(Amount(70, 16), "857");     // 2.9% = 857.01
  EXPECT_EQ(Amount(70, 17), "4,521");
  EXPECT_EQ(Amount(59, 19), "2,261");   // 2,260.5
  EXPECT_EQ(Summary(summary::kSeTax), 4521);
  EXPECT_EQ(Stored("S010 T", 24), 2000);
}

TEST_F(SeScreensTest, SpouseElectsTheNonfarmOptionalMethod) {
  SetStatus(2);
  Summary(summary::kSchCNetNonStatutory + 1) = 1000;
  Summary(summary::kSchCGrossNonStatutory + 1) = 2000;
  // Page SO: past the farm income and the farm election to the nonfarm one.
  ASSERT_TRUE(Run("SO", "s<Enter><Enter><Enter><Enter>y<Enter><PgUp>"));
  EXPECT_EQ(Cell(34, 16, 3), "YES");
  EXPECT_EQ(Cell(34, 9, 3), "YES");
  EXPECT_EQ(Amount(70, 22), "1,333");  // two-thirds of 2,000
  EXPECT_EQ(Summary(summary::kSeTax + 1), 165 + 39);
  EXPECT_EQ(Summary(summary::kSeOptionalAmount + 1), 1333);
  EXPECT_EQ(Summary(summary::kSeTax), 0);
  EXPECT_TRUE(OnFile("S010 S"));
}

TEST_F(SeScreensTest, TipsTypedOnForm4137) {
  Summary(summary::kSocSecWages) = 59000;
  ASSERT_TRUE(Run("4137", "t<Enter>Pat Doe<Enter>Cafe Roma<Enter><Enter><Enter>"
                          "5000<Enter>1000<Enter><PgDn>"));
  EXPECT_EQ(Amount(70, 11), "4,000");  // line 3
  EXPECT_EQ(Amount(59, 17), "59,000");
  EXPECT_EQ(Amount(59, 18), "2,200");  // line 8
  EXPECT_EQ(Amount(70, 20), "136");    // line 10
  EXPECT_EQ(Amount(70, 21), "58");     // line 11
  EXPECT_EQ(Amount(70, 22), "194");
  EXPECT_EQ(Summary(summary::kTipsSubjectToSocSec), 2200);
  EXPECT_EQ(Stored("4137AT", 1), 5000);
  // Schedule SE's wage base counts the tips.
  EXPECT_FALSE(Run("ST", ""));
  EXPECT_EQ(Amount(59, 12), "2,200");
  EXPECT_EQ(Amount(70, 13), "61,200");
  EXPECT_EQ(Amount(70, 14), "0");
}

TEST_F(SeScreensTest, InstanceMustBeTaxpayerOrSpouse) {
  EXPECT_FALSE(Run("SE", "a<Enter>"));
  bool shown = false;
  for (const std::string& row : plat::headless::Screen())
    shown = shown || row.find("MUST BE T OR S") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
