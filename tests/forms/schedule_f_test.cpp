// Schedule F's computation: gross income by the cash method or, with the
// accrual box, from Part III; the expense lines and the other expenses; the
// at-risk limit; the per-owner sums kept exact while the farm is edited.
#include <gtest/gtest.h>

#include "forms/return_operations.h"
#include "forms/schedule_cf_screens.h"
#include "forms_fixture.h"
#include "records/F010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace f = record_f010;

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
    F(f::kLine1ResaleSales) = 5000;
    F(f::kLine2ResaleCost) = 3000;
    F(f::kLine4SalesRaised) = 40000;
    F(f::kLine5aCooperativeDistributions) = 1500;   // line 5a: not in the total
    F(f::kLine5bCooperativeTaxable) = 1000;
    F(f::kLine8dDeferredFrom1994) = 700;
    F(f::kLine10OtherIncome) = 500;
    F(f::kLine12CarTruck) = 2000;   // line 12, car and truck
    F(f::kLine18Feed) = 10000;  // line 18, feed
    F(f::kLine33Veterinary) = 300;    // line 33, veterinary
    F(f::kLine34eOtherExpense) = 150;
    F(f::kLine34fOtherExpense) = 50;
  }
};

TEST_F(ScheduleFTest, CashMethod) {
  CashFarm();
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(f::kLine3ResaleProfit), 2000);
  EXPECT_EQ(F(f::kLine11CashGrossIncome), 44200);
  EXPECT_EQ(F(f::kLine11GrossIncome), 44200);
  EXPECT_EQ(F(f::kLine35TotalExpenses), 12500);
  EXPECT_EQ(F(f::kLine36NetProfit), 31700);
  EXPECT_EQ(F(f::kLine36AllowedProfit), 31700);
  EXPECT_EQ(S(summary::kSchFGross), 44200);
  EXPECT_EQ(S(summary::kSchFNet), 31700);
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchFNet), 31700);
}

TEST_F(ScheduleFTest, AccrualMethodTakesPartThree) {
  CashFarm();
  RecordText(f::kCAccrual) = 'Y';
  F(f::kLine38SalesRaised) = 50000;
  F(f::kLine39aCooperativeDistributions) = 3000;   // line 39a: not in the total
  F(f::kLine39bCooperativeTaxable) = 2000;
  F(f::kLine44OtherIncome) = 400;
  F(f::kLine46BeginInventory) = 10000;
  F(f::kLine47LivestockPurchased) = 5000;
  F(f::kLine49EndInventory) = 8000;
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(f::kLine45AccrualIncome), 52400);
  EXPECT_EQ(F(f::kLine48InventoryPlusPurchases), 15000);
  EXPECT_EQ(F(f::kLine50CostSold), 7000);
  EXPECT_EQ(F(f::kLine51AccrualGrossIncome), 45400);
  EXPECT_EQ(F(f::kLine11CashGrossIncome), 44200);  // the cash figure stays on its line
  EXPECT_EQ(F(f::kLine11GrossIncome), 45400);
  EXPECT_EQ(F(f::kLine36NetProfit), 32900);
  EXPECT_EQ(S(summary::kSchFGross), 45400);
}

TEST_F(ScheduleFTest, LossOfTheSpouseLimitedByTheAtRiskAmount) {
  SetStatus(2);
  RecordText(f::kOwner) = 'S';
  F(f::kLine4SalesRaised) = 10000;
  F(f::kLine18Feed) = 15000;
  F(f::kLine37NotAtRisk) = -2000;
  ScheduleFHandler(kModeCompute);
  EXPECT_EQ(F(f::kLine36NetProfit), -5000);
  EXPECT_EQ(F(f::kLine37NotAtRisk), 2000);
  EXPECT_EQ(F(f::kLine36AllowedProfit), -3000);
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
