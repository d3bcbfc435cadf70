// Schedule F's computation: gross income by the cash method or, with the
// accrual box, from Part III; the expense lines and the other expenses; the
// at-risk limit; the per-owner sums kept exact while the farm is edited.
#include <gtest/gtest.h>

#include "forms/return_operations.h"
#include "forms/schedule_cf_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

class ScheduleFTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    FormatKey(g_recordKey, "F010 A");
    ScheduleFHandler(kModeRecordRead);
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
  // A farm selling raised products and some bought for resale.
  static void CashFarm() {
    F(13) = 5000;   // line 1
    F(14) = 3000;   // line 2
    F(2) = 40000;   // line 4
    F(15) = 1500;   // line 5a: not in the total
    F(3) = 1000;    // line 5b
    F(8) = 700;     // line 8d
    F(10) = 500;    // line 10
    F(20) = 2000;   // line 12, car and truck
    F(26) = 10000;  // line 18, feed
    F(43) = 300;    // line 33, veterinary
    F(48) = 150;    // line 34e
    F(80) = 50;     // line 34f
  }
};

TEST_F(ScheduleFTest, CashMethod) {
  CashFarm();
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(1), 2000);
  EXPECT_EQ(F(11), 44200);
  EXPECT_EQ(F(12), 44200);
  EXPECT_EQ(F(49), 12500);
  EXPECT_EQ(F(52), 31700);
  EXPECT_EQ(F(54), 31700);
  EXPECT_EQ(S(summary::kSchFGross), 44200);
  EXPECT_EQ(S(summary::kSchFNet), 31700);
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchFNet), 31700);
}

TEST_F(ScheduleFTest, AccrualMethodTakesPartThree) {
  CashFarm();
  RecordText(3) = 'Y';
  F(60) = 50000;  // line 38
  F(71) = 3000;   // line 39a: not in the total
  F(61) = 2000;   // line 39b
  F(67) = 400;    // line 44
  F(75) = 10000;  // line 46
  F(76) = 5000;   // line 47
  F(78) = 8000;   // line 49
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(68), 52400);
  EXPECT_EQ(F(77), 15000);
  EXPECT_EQ(F(69), 7000);
  EXPECT_EQ(F(70), 45400);
  EXPECT_EQ(F(11), 44200);  // the cash figure stays on its line
  EXPECT_EQ(F(12), 45400);
  EXPECT_EQ(F(52), 32900);
  EXPECT_EQ(S(summary::kSchFGross), 45400);
}

TEST_F(ScheduleFTest, LossOfTheSpouseLimitedByTheAtRiskAmount) {
  SetStatus(2);
  RecordText(1) = 'S';
  F(2) = 10000;
  F(26) = 15000;
  F(53) = -2000;
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(52), -5000);
  EXPECT_EQ(F(53), 2000);
  EXPECT_EQ(F(54), -3000);
  EXPECT_EQ(S(summary::kSchFNet + 1), -3000);
  EXPECT_EQ(S(summary::kSchFGross + 1), 10000);
  EXPECT_EQ(S(summary::kSchFNet), 0);
  EXPECT_EQ(g_spouseOnNonJoint, 0);

  // Mode 11 clears the sums, mode 12 adds the farm once.
  ScheduleFHandler(kModeCalcBegin);
  EXPECT_EQ(S(summary::kSchFNet + 1), 0);
  ScheduleFHandler(kModeCalcInstance);
  ScheduleFHandler(kModeCalcInstance);
  EXPECT_EQ(S(summary::kSchFNet + 1), -6000);
}

}  // namespace
