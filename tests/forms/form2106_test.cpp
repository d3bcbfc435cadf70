// Form 2106: business use and standard mileage, actual expenses with the
// vehicle depreciation of Section D, the 50% meals limit, reimbursements
// above the expenses, and where each person's total is posted.
#include <gtest/gtest.h>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

class Form2106Test : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    RecordText(0) = 'T';
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
  static void Compute() { Form2106Handler(kModeCompute); }
};

TEST_F(Form2106Test, StandardMileageAndActualExpensesOfTwoVehicles) {
  F(41) = 20000;  // vehicle a: total and business miles
  F(42) = 15000;
  F(45) = 1000;   // commuting
  F(51) = 12000;  // vehicle b: actual expenses
  F(52) = 9000;
  RecordText(18) = 'Y';
  F(71) = 6000;
  F(65) = 99;     // stale actual-expense results of vehicle a are cleared
  Compute();
  EXPECT_EQ(F(43), 7500);
  EXPECT_EQ(F(46), 4000);
  EXPECT_EQ(F(17), 4500);  // 15,000 miles at 30 cents
  EXPECT_EQ(F(65), 0);
  EXPECT_EQ(F(53), 7500);
  EXPECT_EQ(F(74), 6000);
  EXPECT_EQ(F(75), 4500);  // line 27
  EXPECT_EQ(F(77), 4500);
  EXPECT_EQ(F(1), 9000);
  EXPECT_EQ(S(summary::k2106ScheduleA), 9000);
}

TEST_F(Form2106Test, DepreciationLimitedByTheTable) {
  F(41) = 20000;
  F(42) = 15000;
  RecordText(17) = 'Y';
  F(61) = 2000;
  F(62) = 1000;  // rentals less the inclusion amount
  F(63) = 100;
  F(80) = 20000;  // basis, 20% rate, 3,060 first-year limit
  F(83) = 2000;
  F(86) = 3060;
  Compute();
  EXPECT_EQ(F(82), 15000);
  EXPECT_EQ(F(84), 3000);
  EXPECT_EQ(F(85), 3000);
  EXPECT_EQ(F(87), 2295);
  EXPECT_EQ(F(89), 2295);
  EXPECT_EQ(F(68), 900);
  EXPECT_EQ(F(64), 2900);
  EXPECT_EQ(F(65), 2175);
  EXPECT_EQ(F(66), 2295);
  EXPECT_EQ(F(67), 4470);
  EXPECT_EQ(F(17), 0);
  EXPECT_EQ(F(1), 4470);
}

TEST_F(Form2106Test, MealsLimitAndReimbursements) {
  F(3) = 2000;
  F(5) = 1001;
  F(13) = 3000;
  Compute();
  EXPECT_EQ(F(7), 2000);
  EXPECT_EQ(F(21), -1000);
  EXPECT_EQ(F(22), 1000);
  EXPECT_EQ(F(23), 0);
  EXPECT_EQ(F(27), 501);  // 50% of 1,001 rounds up
  EXPECT_EQ(F(29), 501);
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
    RecordText(0) = c.person;
    RecordText(3) = c.artist;
    RecordText(4) = c.impaired;
    F(4) = 800;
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
