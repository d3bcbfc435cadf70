// Form 2106: business use and standard mileage, actual expenses with the
// vehicle depreciation of Section D, the 50% meals limit, reimbursements
// above the expenses, and where each person's total is posted.
#include <gtest/gtest.h>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "records/2106A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_2106a;

class Form2106Test : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    RecordText(r::kPerson) = 'T';
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
  static void Compute() { Form2106Handler(kModeCompute); }
};

TEST_F(Form2106Test, StandardMileageAndActualExpensesOfTwoVehicles) {
  F(r::kLine12TotalMilesA) = 20000;  // vehicle a: total and business miles
  F(r::kLine13BusinessMilesA) = 15000;
  F(r::kLine16CommutingMilesA) = 1000;   // commuting
  F(r::kLine12TotalMilesB) = 12000;  // vehicle b: actual expenses
  F(r::kLine13BusinessMilesB) = 9000;
  RecordText(r::kActualExpensesB) = 'Y';
  F(r::kLine23GasolineRepairsB) = 6000;
  F(r::kLine27BusinessPartA) = 99;     // stale actual-expense results of vehicle a are cleared
  Compute();
  EXPECT_EQ(F(r::kLine14BusinessUseA), 7500);
  EXPECT_EQ(F(r::kLine17OtherPersonalMilesA), 4000);
  EXPECT_EQ(F(r::kLine22StandardMileage), 4500);  // 15,000 miles at 30 cents
  EXPECT_EQ(F(r::kLine27BusinessPartA), 0);
  EXPECT_EQ(F(r::kLine14BusinessUseB), 7500);
  EXPECT_EQ(F(r::kLine26TotalB), 6000);
  EXPECT_EQ(F(r::kLine27BusinessPartB), 4500);  // line 27
  EXPECT_EQ(F(r::kLine29ActualExpensesB), 4500);
  EXPECT_EQ(F(r::kLine1VehicleExpense), 9000);
  EXPECT_EQ(S(summary::k2106ScheduleA), 9000);
}

TEST_F(Form2106Test, DepreciationLimitedByTheTable) {
  F(r::kLine12TotalMilesA) = 20000;
  F(r::kLine13BusinessMilesA) = 15000;
  RecordText(r::kActualExpensesA) = 'Y';
  F(r::kLine23GasolineRepairsA) = 2000;
  F(r::kLine24aRentalsA) = 1000;  // rentals less the inclusion amount
  F(r::kLine24bInclusionA) = 100;
  F(r::kLine30BasisA) = 20000;  // basis, 20% rate, 3,060 first-year limit
  F(r::kLine33PercentageA) = 2000;
  F(r::kLine36LimitA) = 3060;
  Compute();
  EXPECT_EQ(F(r::kLine32BasisLess179A), 15000);
  EXPECT_EQ(F(r::kLine34DepreciationA), 3000);
  EXPECT_EQ(F(r::kLine35TotalA), 3000);
  EXPECT_EQ(F(r::kLine37LimitBusinessPartA), 2295);
  EXPECT_EQ(F(r::kLine38DeductionA), 2295);
  EXPECT_EQ(F(r::kLine24cNetRentalsA), 900);
  EXPECT_EQ(F(r::kLine26TotalA), 2900);
  EXPECT_EQ(F(r::kLine27BusinessPartA), 2175);
  EXPECT_EQ(F(r::kLine28DepreciationA), 2295);
  EXPECT_EQ(F(r::kLine29ActualExpensesA), 4470);
  EXPECT_EQ(F(r::kLine22StandardMileage), 0);
  EXPECT_EQ(F(r::kLine1VehicleExpense), 4470);
}

TEST_F(Form2106Test, MealsLimitAndReimbursements) {
  F(r::kLine3Travel) = 2000;
  F(r::kLine5Meals) = 1001;
  F(r::kLine7ReimbursementsOther) = 3000;
  Compute();
  EXPECT_EQ(F(r::kLine6TotalOther), 2000);
  EXPECT_EQ(F(21), -1000);  // line 8 before the split, on no screen
  EXPECT_EQ(F(r::kExcessReimbursement), 1000);
  EXPECT_EQ(F(r::kLine8Other), 0);
  EXPECT_EQ(F(r::kLine9MealsLimited), 501);  // 50% of 1,001 rounds up
  EXPECT_EQ(F(r::kLine10Total), 501);
  EXPECT_EQ(S(summary::k2106ExcessReimbursement), 1000);
  EXPECT_EQ(S(summary::k2106ScheduleA), 501);
}

TEST_F(Form2106Test, DestinationOfTheTotalPerPerson) {
  struct Case {
    char person, artist, impaired;
    int field;
  } cases[] = {
      {'T', ' ', ' ', summary::k2106ScheduleA},
      {'T', 'Y', 'Y', summary::k2106PerformingArtist},
      {'S', 'N', 'Y', summary::k2106Impairment + 1},
      {'S', ' ', ' ', summary::k2106ScheduleA + 1},
  };
  for (const Case& c : cases) {
    for (int n = 86; n <= 109; ++n) Summary(n) = 77;
    RecordText(r::kPerson) = c.person;
    RecordText(r::kPerformingArtist) = c.artist;
    RecordText(r::kImpairmentRelated) = c.impaired;
    F(r::kLine4OtherExpenses) = 800;
    Compute();
    int p = c.person == 'S' ? 1 : 0;
    for (int n : {summary::k2106PerformingArtist, summary::k2106Impairment,
                  summary::k2106ScheduleA})
      EXPECT_EQ(S(n + p), n + p == c.field ? 800 : 0) << c.person << c.artist << c.impaired << n;
    EXPECT_EQ(S(summary::k2106ScheduleA + 1 - p), 77);  // the other person is untouched
  }
}

TEST_F(Form2106Test, ModesOfTheHandler) {
  EXPECT_EQ(Form2106Handler(kModeOpen), 2);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF THIS FORM 2106");
  EXPECT_EQ(Form2106Handler(kModeMayLeave), 1);
  EXPECT_EQ(Form2106Handler(kModeCalcInstance), 1);
}

}  // namespace
