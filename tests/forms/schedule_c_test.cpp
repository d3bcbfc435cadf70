// Schedule C's computation and its per-owner sums: cost of goods sold, the
// 50% meals limit, the at-risk limit of a loss, statutory employees kept out
// of self-employment tax, the spouse's business, the sums kept exact while
// the business is edited, and the Form 8829 of the same letter on line 30.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/return_operations.h"
#include "forms/schedule_cf_screens.h"
#include "forms_fixture.h"
#include "records/C010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace c = record_c010;

class ScheduleCTest : public FileFormsTest {
 protected:
  void SetUp() override {
    FileFormsTest::SetUp();
    FormatKey(g_recordKey, "C010 A");
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
  // Reads the business the way the record screen does: GetRec, modes 2, 3.
  static void Open(const char* key) {
    FormatKey(g_recordKey, key);
    GetRec(&g_screenRecord, g_recordKey);
    ScheduleCHandler(kModeRecordRead);
    ScheduleCHandler(kModeCompute);
  }
  static void Owner(char code) { RecordText(c::kOwner) = code; }
};

TEST_F(ScheduleCTest, ProfitWithCostOfGoodsMealsAndOtherExpenses) {
  Open("C010 A");
  F(c::kLine1Receipts) = 120000;
  F(c::kLine2Returns) = 2000;
  F(c::kLine6OtherIncome) = 500;
  F(c::kLine33BeginInventory) = 10000;  // inventory at the beginning
  F(c::kLine34Purchases) = 40000;  // purchases
  F(c::kLine35Labor) = 5000;   // labor
  F(c::kLine39EndInventory) = 12000;  // inventory at the end
  F(c::kLine8Advertising) = 1000;   // advertising
  F(c::kLine24aTravel) = 2000;   // travel
  F(c::kLine24bMealsNotLimited) = 300;    // meals not subject to the limit
  F(c::kLine24bMealsLimited) = 1001;   // meals subject to the 50% limit
  F(c::kPart5OtherExpense1) = 250;    // other expenses
  F(c::kPart5OtherExpense10) = 50;
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(F(c::kLine38CogsSubtotal), 55000);
  EXPECT_EQ(F(c::kLine40CostOfGoods), 43000);
  EXPECT_EQ(F(c::kLine4CostOfGoods), 43000);
  EXPECT_EQ(F(c::kLine3NetReceipts), 118000);
  EXPECT_EQ(F(c::kLine5GrossProfit), 75000);
  EXPECT_EQ(F(c::kLine7GrossIncome), 75500);
  EXPECT_EQ(F(c::kLine24cMealsDisallowed), 501);  // 500.5 rounds up
  EXPECT_EQ(F(c::kLine24dTravelMeals), 800);
  EXPECT_EQ(F(c::kLine27OtherExpenses), 300);
  EXPECT_EQ(F(c::kLine28TotalExpenses), 1000 + 2000 + 800 + 300);
  EXPECT_EQ(F(c::kLine29TentativeProfit), 71400);
  EXPECT_EQ(F(c::kLine30HomeOffice), 0);  // no Form 8829 of letter A
  EXPECT_EQ(F(c::kLine31NetProfit), 71400);
  EXPECT_EQ(F(c::kLine32AllowedProfit), 71400);
  EXPECT_EQ(S(summary::kSchCGross), 75500);
  EXPECT_EQ(S(summary::kSchCNet), 71400);
  EXPECT_EQ(S(summary::kSchCGrossNonStatutory), 75500);
  EXPECT_EQ(S(summary::kSchCNetNonStatutory), 71400);
  EXPECT_EQ(S(summary::kStatutoryReceipts), 0);
  EXPECT_EQ(S(summary::kSchCNet + 1), 0);

  // Computing again replaces the business's part, never adds it twice.
  F(c::kLine1Receipts) = 100000;
  ScheduleCHandler(kModeCompute);
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchCNet), 51400);
  EXPECT_EQ(S(summary::kSchCGross), 55500);
}

TEST_F(ScheduleCTest, AtRiskLimitAppliesToLossesOnly) {
  struct Case {
    int32_t receipts, expenses, notAtRisk, net, allowed;
  } cases[] = {
      {10000, 15000, 2000, -5000, -3000},
      {10000, 15000, -2000, -5000, -3000},  // the sign of line 32's amount is ignored
      {10000, 15000, 7000, -5000, 0},       // never turns into a profit
      {15000, 10000, 2000, 5000, 5000},     // a profit is not changed
  };
  for (const Case& c : cases) {
    Summary(summary::kSchCNet) = 0;
    Open("C010 A");
    F(c::kLine1Receipts) = c.receipts;
    F(c::kLine10CarTruck) = c.expenses;
    F(c::kLine32NotAtRisk) = c.notAtRisk;
    ScheduleCHandler(kModeCompute);
    EXPECT_EQ(F(c::kLine31NetProfit), c.net) << c.notAtRisk;
    EXPECT_EQ(F(c::kLine32AllowedProfit), c.allowed) << c.notAtRisk;
    EXPECT_EQ(F(c::kSeNetProfit), c.allowed);
    EXPECT_EQ(S(summary::kSchCNet), c.allowed);
  }
}

TEST_F(ScheduleCTest, StatutoryEmployeeReachesNoSelfEmploymentTax) {
  Open("C010 A");
  F(c::kLine1Receipts) = 10000;
  F(c::kLine11Commissions) = 1500;
  RecordText(c::kLine1StatutoryEmployee) = 'Y';
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kStatutoryReceipts), 10000);
  EXPECT_EQ(F(c::kSeGrossIncome), 0);
  EXPECT_EQ(F(c::kSeNetProfit), 0);
  EXPECT_EQ(S(summary::kSchCGross), 10000);
  EXPECT_EQ(S(summary::kSchCNet), 8500);
  EXPECT_EQ(S(summary::kSchCGrossNonStatutory), 0);
  EXPECT_EQ(S(summary::kSchCNetNonStatutory), 0);

  // Unchecking the box moves the business back: nothing is left behind.
  RecordText(c::kLine1StatutoryEmployee) = ' ';
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kStatutoryReceipts), 0);
  EXPECT_EQ(S(summary::kSchCNetNonStatutory), 8500);
}

TEST_F(ScheduleCTest, SpouseBusinessAndChangeOfOwner) {
  SetStatus(1);
  Open("C010 B");
  Owner('S');
  F(c::kLine1Receipts) = 20000;
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchCNet + 1), 20000);
  EXPECT_EQ(S(summary::kSchCNet), 0);
  EXPECT_EQ(g_spouseOnNonJoint, 1);

  SetStatus(2);
  Owner('T');
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchCNet), 20000);
  EXPECT_EQ(S(summary::kSchCNet + 1), 0);
  EXPECT_EQ(S(summary::kSchCGross + 1), 0);
  EXPECT_EQ(g_spouseOnNonJoint, 0);
}

TEST_F(ScheduleCTest, StoredBusinessIsTakenBackWhenReadAndWhenErased) {
  // The business as the last calculation left it, and its part in the sums.
  GetRec(&g_screenRecord, "C010 A");
  F(c::kLine1Receipts) = 30000;
  ScheduleCHandler(kModeCompute);
  PutRec(&g_screenRecord, 1);
  ASSERT_EQ(S(summary::kSchCNet), 30000);

  Open("C010 A");
  EXPECT_EQ(S(summary::kSchCNet), 30000);
  F(c::kLine1Receipts) = 31000;
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchCNet), 31000);

  // Erasing: mode 10, the record erased, then modes 2 and 3 on the empty one.
  EXPECT_EQ(ScheduleCHandler(kModeErase), 1);
  EraRec(&g_screenRecord);
  ScheduleCHandler(kModeRecordRead);
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(S(summary::kSchCNet), 0);
  EXPECT_EQ(S(summary::kSchCGross), 0);
}

TEST_F(ScheduleCTest, HomeOfficeOfTheSameLetterOnLine30) {
  GetRec(&g_workRecord2, "8829AB");
  g_workRecord2.values[29] = 1234;
  PutRec(&g_workRecord2, 1);
  Open("C010 A");
  EXPECT_EQ(F(c::kLine30HomeOffice), 0);
  Open("C010 B");
  F(c::kLine1Receipts) = 5000;
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(F(c::kLine30HomeOffice), 1234);
  EXPECT_EQ(F(c::kLine29TentativeProfit), 5000);
  EXPECT_EQ(F(c::kLine31NetProfit), 3766);
  EXPECT_EQ(S(summary::kSchCNet), 3766);
}

TEST_F(ScheduleCTest, ModeZeroNamesInstancesByBusinessName) {
  EXPECT_EQ(ScheduleCHandler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 120);
  EXPECT_EQ(g_instanceNameLength, 40);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF THIS SCHEDULE C");
}

}  // namespace
