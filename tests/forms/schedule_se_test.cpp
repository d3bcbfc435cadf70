// Schedule SE and Form 4137 on the screen record: self-employment tax from
// the Schedule C and F results in the summary, the wage base left after W-2
// wages and unreported tips, the optional methods, church employee income,
// and the tips taxes that feed Schedule SE.
#include <gtest/gtest.h>

#include <string>

#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/schedule_se_screens.h"
#include "forms_fixture.h"
#include "records/S010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace se = record_s010;

class ScheduleSETest : public FormsTest {
 protected:
  // Computes the Schedule SE of person 'T' or 'S' on the screen record.
  static void Compute(char person = 'T') {
    RecordText(se::kOwner) = person;
    ScheduleSEHandler(kModeCompute);
  }
  static int32_t F(int i) { return RecordAmount(i); }
  static std::string Text(int pos, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += RecordText(pos + i);
    return s;
  }
};

TEST_F(ScheduleSETest, ScheduleCProfitOfTheTaxpayer) {
  Summary(summary::kSchCNetNonStatutory) = 30000;
  Compute();
  EXPECT_EQ(F(se::kLine3Combined), 30000);
  EXPECT_EQ(F(se::kLine4aNetEarnings), 27705);
  EXPECT_EQ(F(se::kLine4cNetEarnings), 27705);
  EXPECT_EQ(F(se::kLine6NetEarnings), 27705);
  EXPECT_EQ(F(se::kLine7WageBase), 61200);
  EXPECT_EQ(F(se::kLine9RoomUnderBase), 61200);
  EXPECT_EQ(F(se::kLine10SocialSecurityTax), 3435);   // 10: 12.4% of 27,705 = 3,435.42
  EXPECT_EQ(F(se::kLine11MedicareTax), 803);    // 11: 2.9% of 27,705 = 803.445
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 4238);
  EXPECT_EQ(F(se::kLine13HalfSeTax), 2119);
  EXPECT_EQ(Summary(summary::kSeTax), 4238);
  EXPECT_EQ(Summary(summary::kHalfSeTax), 2119);
  EXPECT_EQ(Summary(summary::kSeLine3), 30000);
  EXPECT_EQ(Summary(summary::kSeLine3Plus4b), 30000);
  EXPECT_EQ(Summary(summary::kSeTax + 1), 0);
  EXPECT_TRUE(CurrentRecord()->changed);  // a schedule with tax is kept
}

TEST_F(ScheduleSETest, NetEarningsBelow400OweNothingAndCreateNoRecord) {
  Summary(summary::kSchCNetNonStatutory) = 400;
  Summary(summary::kSeTax) = 99;
  Compute();
  EXPECT_EQ(F(se::kLine4aNetEarnings), 369);
  EXPECT_EQ(F(se::kLine4cNetEarnings), 0);
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 0);
  EXPECT_EQ(Summary(summary::kSeTax), 0);
  EXPECT_FALSE(CurrentRecord()->changed);
}

TEST_F(ScheduleSETest, SpouseWithWagesThatUseUpMostOfTheWageBase) {
  SetStatus(2);
  Summary(summary::kSchCNetNonStatutory + 1) = 10000;
  Summary(summary::kSocSecWages + 1) = 60000;
  Summary(summary::kSchCNetNonStatutory) = 50000;  // the taxpayer's is not read
  Compute('S');
  EXPECT_EQ(F(se::kLine2ScheduleCNet), 10000);
  EXPECT_EQ(F(se::kLine6NetEarnings), 9235);
  EXPECT_EQ(F(se::kLine8aW2SocialSecurityWages), 60000);
  EXPECT_EQ(F(se::kLine9RoomUnderBase), 1200);
  EXPECT_EQ(F(se::kLine10SocialSecurityTax), 149);   // 12.4% of 1,200 = 148.8
  EXPECT_EQ(F(se::kLine11MedicareTax), 268);   // line 11 is still 2.9% of all of line 6: 267.815
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 417);
  EXPECT_EQ(F(se::kLine13HalfSeTax), 209);   // 208.5 rounds up
  EXPECT_EQ(Summary(summary::kSeTax + 1), 417);
  EXPECT_EQ(Summary(summary::kHalfSeTax + 1), 209);
  EXPECT_EQ(Summary(summary::kSeTax), 0);
}

TEST_F(ScheduleSETest, UnreportedTipsAndEnteredWagesReduceTheWageBase) {
  Summary(summary::kSchCNetNonStatutory) = 10000;
  Summary(summary::kSocSecWages) = 50000;
  Summary(summary::kTipsSubjectToSocSec) = 2000;
  RecordAmount(80) = 9000;  // railroad retirement compensation
  Compute();
  EXPECT_EQ(F(se::kLine8aWagesAndTips), 59000);
  EXPECT_EQ(F(se::kLine8bUnreportedTips), 2000);
  EXPECT_EQ(F(se::kLine8cWagesAndTips), 61000);
  EXPECT_EQ(F(se::kLine9RoomUnderBase), 200);
  EXPECT_EQ(F(se::kLine10SocialSecurityTax), 25);     // 24.8
  // Wages above the base: no social security part, never negative.
  RecordAmount(80) = 20000;
  Compute();
  EXPECT_EQ(F(se::kLine9RoomUnderBase), 0);
  EXPECT_EQ(F(se::kLine10SocialSecurityTax), 0);
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 268);
}

TEST_F(ScheduleSETest, LossesGiveNoTax) {
  Summary(summary::kSchCNetNonStatutory) = 5000;
  Summary(summary::kSchFNet) = -8000;
  Compute();
  EXPECT_EQ(F(se::kLine3Combined), -3000);
  EXPECT_EQ(F(se::kLine4aNetEarnings), -3000);  // 4a is line 3 when not above zero
  EXPECT_EQ(F(se::kLine4cNetEarnings), 0);
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 0);
  EXPECT_EQ(Summary(summary::kSeLine3), -3000);
}

TEST_F(ScheduleSETest, FarmOptionalMethod) {
  Summary(summary::kSchFGross) = 2000;
  Summary(summary::kSchFNet) = 500;
  RecordText(se::kElectFarmMethod) = 'Y';
  Compute();
  EXPECT_EQ(Text(5, 3), "YES");
  EXPECT_EQ(F(se::kLine14OptionalMaximum), 1600);
  EXPECT_EQ(F(se::kLine15FarmOptional), 1333);  // two-thirds of 2,000
  EXPECT_EQ(F(se::kLine1NetFarm), 0);     // line 1 replaced
  EXPECT_EQ(F(se::kLine4bOptionalMethods), 1333);
  EXPECT_EQ(F(se::kLine4cNetEarnings), 1333);
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 165 + 39);
  EXPECT_EQ(Summary(summary::kSeLine3), 500);  // before the method replaced line 1
  EXPECT_EQ(Summary(summary::kSeOptionalAmount), 1333);
  EXPECT_EQ(Summary(summary::kSeLine3Plus4b), 1333);
}

TEST_F(ScheduleSETest, FarmOptionalMethodNotAllowed) {
  Summary(summary::kSchFGross) = 3000;
  Summary(summary::kSchFNet) = 2000;
  RecordText(se::kElectFarmMethod) = 'Y';
  Compute();
  EXPECT_EQ(Text(5, 3), "NO ");
  EXPECT_EQ(F(se::kLine15FarmOptional), 0);
  EXPECT_EQ(F(se::kLine1NetFarm), 2000);
  EXPECT_EQ(F(se::kLine4aNetEarnings), 1847);
}

TEST_F(ScheduleSETest, NonfarmOptionalMethodAfterTheFarmMethod) {
  Summary(summary::kSchFGross) = 2000;
  Summary(summary::kSchCGrossNonStatutory) = 2000;
  Summary(summary::kSchCNetNonStatutory) = 1000;  // 72.189% of 2,000 = 1,444 > 1,000
  RecordText(se::kElectFarmMethod) = 'Y';
  RecordText(se::kElectNonfarmMethod) = 'Y';
  Compute();
  EXPECT_EQ(Text(8, 3), "YES");
  EXPECT_EQ(F(se::kLine16OptionalLeft), 267);
  EXPECT_EQ(F(se::kLine17NonfarmOptional), 267);
  EXPECT_EQ(F(se::kLine2NetNonfarm), 0);
  EXPECT_EQ(F(se::kLine4bOptionalMethods), 1600);
  EXPECT_EQ(F(se::kLine12SelfEmploymentTax), 198 + 46);
  // Without the election the method is allowed but not used.
  RecordText(se::kElectNonfarmMethod) = 'N';
  Compute();
  EXPECT_EQ(F(se::kLine17NonfarmOptional), 0);
  EXPECT_EQ(F(se::kLine2NetNonfarm), 1000);
}

TEST_F(ScheduleSETest, NonfarmMethodNeedsProfitBelowTheShareOfGross) {
  Summary(summary::kSchCGrossNonStatutory) = 1300;  // 72.189% = 938
  Summary(summary::kSchCNetNonStatutory) = 1000;
  RecordText(se::kElectNonfarmMethod) = 'Y';
  Compute();
  EXPECT_EQ(Text(8, 3), "NO ");
  EXPECT_EQ(F(se::kLine17NonfarmOptional), 0);
  EXPECT_EQ(F(se::kLine2NetNonfarm), 1000);
}

TEST_F(ScheduleSETest, ChurchEmployeeIncome) {
  Summary(summary::kSeW2Amount) = 100;  // 92.35% is 92, below 100
  Compute();
  EXPECT_EQ(F(se::kLine5aChurchIncome), 100);
  EXPECT_EQ(F(se::kLine5bChurchEarnings), 0);
  Summary(summary::kSeW2Amount) = 1000;
  Compute();
  EXPECT_EQ(F(se::kLine5bChurchEarnings), 924);  // 923.5
  EXPECT_EQ(F(se::kLine6NetEarnings), 924);
}

TEST_F(ScheduleSETest, EraseTextAndInstanceProtocol) {
  EXPECT_EQ(ScheduleSEHandler(kModeOpen), 2);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF THIS SCHEDULE SE");
  EXPECT_EQ(Form4137Handler(kModeOpen), 2);
  EXPECT_EQ(ScheduleSEHandler(kModeMayLeave), 1);
}

TEST_F(ScheduleSETest, Form4137TipsAboveTheWageBaseLeft) {
  Summary(summary::kSocSecWages) = 59000;
  RecordText(0) = 'T';
  RecordAmount(1) = 5000;
  RecordAmount(2) = 1000;
  Form4137Handler(kModeCompute);
  EXPECT_EQ(F(3), 4000);
  EXPECT_EQ(F(5), 4000);
  EXPECT_EQ(F(6), 61200);
  EXPECT_EQ(F(7), 59000);
  EXPECT_EQ(F(11), 2200);
  EXPECT_EQ(F(12), 2200);
  EXPECT_EQ(F(32), 136);  // 6.2% of 2,200 = 136.4
  EXPECT_EQ(F(37), 58);
  EXPECT_EQ(F(15), 194);
  EXPECT_EQ(Summary(summary::kUnreportedTips), 4000);
  EXPECT_EQ(Summary(summary::kTipsSubjectToSocSec), 2200);
  EXPECT_EQ(Summary(summary::k4137SocSecTax), 136);
  EXPECT_EQ(Summary(summary::k4137MedicareTax), 58);
}

TEST_F(ScheduleSETest, Form4137OfTheSpouseWithTipsUnderTwentyDollars) {
  SetStatus(2);
  RecordText(0) = 'S';
  RecordAmount(1) = 3000;
  RecordAmount(4) = 200;  // not required to be reported
  RecordAmount(21) = 70000;
  Form4137Handler(kModeCompute);
  EXPECT_EQ(F(3), 3000);
  EXPECT_EQ(F(5), 2800);
  EXPECT_EQ(F(11), 0);  // wages above the base
  EXPECT_EQ(F(12), 0);
  EXPECT_EQ(F(32), 0);
  EXPECT_EQ(F(37), 41);  // 1.45% of 2,800 = 40.6
  EXPECT_EQ(Summary(summary::kUnreportedTips + 1), 3000);
  EXPECT_EQ(Summary(summary::k4137MedicareTax + 1), 41);
  EXPECT_EQ(Summary(summary::kUnreportedTips), 0);
}

}  // namespace
