// Schedule F typed the way a user types it: a farm of the spouse by the cash
// method with its result on Form 1040 line 18, the accrual method's Part III,
// and the complete calculation adding every farm once.
#include <string>

#include "forms/form1040.h"
#include "forms/form1040_screens.h"
#include "forms/schedule_cf_screens.h"
#include "schedules_fixture.h"

namespace {

class ScheduleFScreensTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    Isolate();
    SetHandler("FN", ScheduleFHandler);
    SetHandler("E", Form1040FrontHandler);
    SetStatus(2);
  }
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void Show(const char* id) { EXPECT_FALSE(Run(id, "")); }
};

TEST_F(ScheduleFScreensTest, CashFarmOfTheSpouseReachesLine18) {
  ASSERT_TRUE(Run("FN", "a<enter><c-home>s<enter>Green Acres<enter>Corn<enter>0120<enter>"
                        "y<enter><enter><enter>y<enter><pgdn>"));
  // Line 4 sales 60,000 after lines 1 and 2; line 5a/5b 1,000/800.
  ASSERT_TRUE(Run("FI", "<c-home><enter><enter>60000<enter>1000<enter>800<enter><pgdn>"));
  // Car and truck 2,000, labor hired 15,000.
  ASSERT_TRUE(Run("FE", "<c-home>2000<enter>15000<enter><pgdn>"));
  EXPECT_EQ(Summary(summary::kSchFGross + 1), 60800);
  EXPECT_EQ(Summary(summary::kSchFNet + 1), 43800);
  EXPECT_EQ(Summary(summary::kSchFNet), 0);

  Show("FI");
  EXPECT_EQ(Amount(70, 7), "60,000");
  EXPECT_EQ(Amount(48, 8), "1,000");
  EXPECT_EQ(Amount(70, 8), "800");
  EXPECT_EQ(Amount(70, 20), "60,800");
  Show("FE");
  EXPECT_EQ(Amount(70, 4), "15,000");
  EXPECT_EQ(Amount(70, 22), "17,000");
  Show("FT");
  EXPECT_EQ(Amount(70, 4), "60,800");
  EXPECT_EQ(Amount(70, 6), "43,800");
  EXPECT_EQ(Amount(70, 11), "43,800");
  EXPECT_EQ(std::string(g_screenRecord.text + 155, 11), "Green Acres");

  Summary(summary::kSchFNet + 1) = 1;  // stale: the calculation rebuilds it
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(Summary(summary::kSchFNet + 1), 43800);
  EXPECT_EQ(Stored("1040A", f1040a::kFarm), 43800);
  // The income page's note covers part of the page the first two times.
  Show("I");
  Show("I");
  Show("I");
  EXPECT_EQ(Amount(70, 18), "43,800");
}

TEST_F(ScheduleFScreensTest, AccrualMethodWithALossNotAtRisk) {
  ASSERT_TRUE(Run("FN", "a<enter><c-home>t<enter>Hill Farm<enter><enter><enter>"
                        "n<enter>y<enter><pgdn>"));
  // Line 38 sales 20,000; lines 46, 47, 49: inventories and purchases.
  ASSERT_TRUE(Run("FA", "<c-home>20000<enter><enter><enter><enter><enter><enter><enter><enter>"
                        "<enter><enter><enter>8000<enter>4000<enter>5000<enter><pgdn>"));
  ASSERT_TRUE(Run("FE", "<c-home>25000<enter><pgdn>"));
  Show("FA");
  EXPECT_EQ(Amount(70, 14), "20,000");
  EXPECT_EQ(Amount(48, 17), "12,000");
  EXPECT_EQ(Amount(70, 20), "7,000");
  EXPECT_EQ(Amount(70, 21), "13,000");
  // Line 37b checked: some investment is not at risk, 4,000 of the loss.
  ASSERT_TRUE(Run("FT", "<c-home><enter>x<enter>4000<enter><pgdn>"));
  Show("FT");
  EXPECT_EQ(Amount(70, 4), "13,000");
  EXPECT_EQ(Amount(70, 6), "12,000-");
  EXPECT_EQ(Cell(36, 8, 1), " ");
  EXPECT_EQ(Cell(78, 8, 1), "X");
  EXPECT_EQ(g_screenRecord.text[13], 'X');
  EXPECT_EQ(Amount(70, 11), "8,000-");
  EXPECT_EQ(Summary(summary::kSchFNet), -8000);
  EXPECT_EQ(Summary(summary::kSchFGross), 13000);
}

}  // namespace
