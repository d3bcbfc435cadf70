// Form 8829's computation: the business percentage with and without day
// care, the depreciation percentage by month, the deduction limited by the
// business's tentative profit with the carryovers to 1996, and the link to
// the Schedule C of the same letter.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/schedule_cf_screens.h"
#include "forms_fixture.h"
#include "records/8829A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace h = record_8829a;

class Form8829Test : public FileFormsTest {
 protected:
  void SetUp() override {
    FileFormsTest::SetUp();
    FormatKey(g_recordKey, "8829AA");
  }
  static int32_t& F(int n) { return RecordAmount(n); }
};

TEST_F(Form8829Test, BusinessPercentage) {
  struct Case {
    int32_t hours, days, available, ratio, percent, hoursAvailable;
  } cases[] = {
      {0, 0, 0, 0, 1500, 8760},        // no day care: line 3
      {8, 250, 365, 2283, 342, 8760},  // 2,000 of 8,760 hours
      {8, 250, 0, 2283, 342, 8760},    // days available 0: a whole year
      {8, 250, 400, 2283, 342, 8760},  // more days than a year: a whole year
      {8, 250, 300, 2778, 417, 7200},
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    F(h::kLine1BusinessArea) = 300;
    F(h::kLine2HomeArea) = 2000;
    F(h::kLine4HoursPerDay) = c.hours;
    F(h::kLine4DaysUsed) = c.days;
    F(h::kLine4DaysAvailable) = c.available;
    Form8829Handler(kModeCompute);
    EXPECT_EQ(F(h::kLine3AreaPercent), 1500);
    EXPECT_EQ(F(h::kLine5HoursAvailable), c.hoursAvailable) << c.available;
    EXPECT_EQ(F(h::kLine6DayCareRatio), c.ratio) << c.available;
    EXPECT_EQ(F(h::kLine7BusinessPercent), c.percent) << c.available;
    EXPECT_EQ(F(h::kLine4HoursUsed), c.hours * c.days);
  }
}

// Line 39 by the 1995 Form 8829 instructions: 39-year nonresidential real
// property, mid-month, for a home office first used in 1995 (2.461% in
// January down to 0.107% in December); 2.564% for one first used after
// 12 May 1993 and before 1995; 3.175% (31.5 years) typed for one begun
// before 13 May 1993. Business basis 16,000.
TEST_F(Form8829Test, DepreciationPercentageByMonth) {
  struct Case {
    int32_t month, entered, month2, rate, depreciation;
  } cases[] = {
      {1, 0, 1, 2461, 394},      // 16,000 x 2.461% = 393.76
      {6, 0, 6, 1391, 223},      // x 1.391% = 222.56
      {12, 0, 12, 107, 17},      // x 0.107% = 17.12
      {13, 0, 12, 107, 17},      // held at December
      {-1, 3175, 0, 3175, 508},  // begun before 13 May 1993, the rate typed
      {0, 0, 0, 2564, 410},      // an earlier year by default: x 2.564% = 410.24
      {3, 9999, 3, 2033, 325},   // the month decides: x 2.033% = 325.28
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    F(h::kLine1BusinessArea) = 1;
    F(h::kLine2HomeArea) = 5;  // 20%
    F(h::kLine35HomeBasis) = 100000;
    F(h::kLine36LandValue) = 20000;
    F(h::kLine39MonthInService) = c.month;
    F(h::kLine39DepreciationRate) = c.entered;
    Form8829Handler(kModeCompute);
    EXPECT_EQ(F(h::kLine37BuildingBasis), 80000);
    EXPECT_EQ(F(h::kLine38BusinessBasis), 16000);
    EXPECT_EQ(F(h::kLine39MonthInService), c.month2);
    EXPECT_EQ(F(h::kLine39DepreciationRate), c.rate) << c.month;
    EXPECT_EQ(F(h::kLine40Depreciation), c.depreciation) << c.month;
  }
}

// 20% of the home; mortgage interest 6,000 and taxes 2,000, insurance 500,
// repairs 1,000, utilities 1,500, all indirect; depreciation 508 (an office
// begun before 13 May 1993: 3.175% of 16,000).
void HomeOffice(int32_t tentativeProfit) {
  RecordAmount(49) = tentativeProfit;
  RecordAmount(10) = 200;
  RecordAmount(11) = 1000;
  RecordAmount(57) = 6000;
  RecordAmount(58) = 2000;
  RecordAmount(69) = 500;
  RecordAmount(70) = 1000;
  RecordAmount(71) = 1500;
  RecordAmount(30) = 100000;
  RecordAmount(31) = 20000;
  RecordAmount(2) = 3175;
}

TEST_F(Form8829Test, DeductionLimitedByTheTentativeProfitWithCarryover) {
  struct Case {
    int32_t profit, line15, line25, line31, deduction, operatingCarry, excessCarry;
  } cases[] = {
      {10000, 8400, 600, 508, 2708, 0, 0},  // everything allowed
      {2000, 400, 400, 0, 2000, 200, 508},  // limited to the profit
      {1000, 0, 0, 0, 1600, 600, 508},      // mortgage and taxes stay allowed
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    HomeOffice(c.profit);
    Form8829Handler(kModeCompute);
    EXPECT_EQ(F(h::kLine7BusinessPercent), 2000);
    EXPECT_EQ(F(h::kLine12bIndirectTotal), 8000);
    EXPECT_EQ(F(h::kLine13IndirectBusinessPart), 1600);
    EXPECT_EQ(F(h::kLine14Total), 1600);
    EXPECT_EQ(F(h::kLine8TentativeProfit), c.profit);
    EXPECT_EQ(F(h::kLine15Limit), c.line15) << c.profit;
    EXPECT_EQ(F(h::kLine21bIndirectTotal), 3000);
    EXPECT_EQ(F(h::kLine22IndirectBusinessPart), 600);
    EXPECT_EQ(F(h::kLine24OperatingTotal), 600);
    EXPECT_EQ(F(h::kLine25AllowableOperating), c.line25) << c.profit;
    EXPECT_EQ(F(h::kLine40Depreciation), 508);
    EXPECT_EQ(F(h::kLine30CasualtyDepreciation), 508);
    EXPECT_EQ(F(h::kLine31AllowableCasualtyDepreciation), c.line31) << c.profit;
    EXPECT_EQ(F(h::kLine34Deduction), c.deduction) << c.profit;
    EXPECT_EQ(F(h::kLine41OperatingCarryover), c.operatingCarry) << c.profit;
    EXPECT_EQ(F(h::kLine42ExcessCarryover), c.excessCarry) << c.profit;
  }
}

TEST_F(Form8829Test, CarryoverFrom1994AndCasualtyLosses) {
  HomeOffice(2000);
  F(h::kLine23OperatingFrom1994) = 300;  // operating expenses from 1994
  F(h::kLine29ExcessFrom1994) = 100;  // excess casualty losses and depreciation from 1994
  F(h::kLine9bCasualty) = 1000; // casualty loss, indirect
  F(h::kLine27CasualtyLoss) = 3000;
  F(h::kLine27CasualtyPercent) = 0;    // percentage kept at its lower bound
  Form8829Handler(kModeCompute);
  EXPECT_EQ(F(h::kLine27CasualtyPercent), 1);
  EXPECT_EQ(F(h::kLine27ExcessCasualty), 0);       // 2,000 x 0.01%
  EXPECT_EQ(F(h::kLine24OperatingTotal), 900);
  EXPECT_EQ(F(h::kLine12bIndirectTotal), 9000);
  EXPECT_EQ(F(h::kLine14Total), 1800);
  EXPECT_EQ(F(h::kLine15Limit), 200);
  EXPECT_EQ(F(h::kLine25AllowableOperating), 200);
  EXPECT_EQ(F(h::kLine41OperatingCarryover), 700);
  EXPECT_EQ(F(h::kLine30CasualtyDepreciation), 608);
  EXPECT_EQ(F(h::kLine42ExcessCarryover), 608);
  EXPECT_EQ(F(h::kLine33CasualtyPortion), 200);     // 20% of the indirect casualty loss
  EXPECT_EQ(F(h::kLine32Total), 2000);
  EXPECT_EQ(F(h::kLine34Deduction), 1800);
  F(h::kLine27CasualtyPercent) = 20000;
  Form8829Handler(kModeCompute);
  EXPECT_EQ(F(h::kLine27CasualtyPercent), 10000);
  EXPECT_EQ(F(h::kLine27ExcessCasualty), 2000);
}

// 1995 Form 8829 line 33: the casualty loss portion of lines 14 and 31.
// The home office above with an indirect casualty loss of 1,000 on line 9(b)
// and 2,000 of excess casualty losses on line 27 (3,000 less the 1,000, all
// of it business): line 14 = 20% of 9,000 = 1,800 (200 of it casualty),
// line 25 = 600, line 30 = 508 + 2,000 = 2,508. Excess casualty losses come
// before depreciation in what line 31 allows.
TEST_F(Form8829Test, Line33TakesTheCasualtyPartOfLine31) {
  struct Case {
    int32_t profit, line26, line31, line33, deduction;
  } cases[] = {
      {10000, 7600, 2508, 2200, 2708},  // all allowed: 200 + 2,000
      {2500, 100, 100, 300, 2200},      // line 31 is 100, all of it casualty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profit);
    ClearRecord(&g_screenRecord);
    HomeOffice(c.profit);
    F(h::kLine9bCasualty) = 1000;
    F(h::kLine27CasualtyLoss) = 3000;
    F(h::kLine27CasualtyPercent) = 10000;
    Form8829Handler(kModeCompute);
    EXPECT_EQ(F(h::kLine14Total), 1800);
    EXPECT_EQ(F(h::kLine27ExcessCasualty), 2000);
    EXPECT_EQ(F(h::kLine26LimitLeft), c.line26);
    EXPECT_EQ(F(h::kLine31AllowableCasualtyDepreciation), c.line31);
    EXPECT_EQ(F(h::kLine33CasualtyPortion), c.line33);
    EXPECT_EQ(F(h::kLine34Deduction), c.deduction);
  }
}

TEST_F(Form8829Test, LinksTheScheduleCOfTheSameLetter) {
  GetRec(&g_workRecord2, "C010 A");
  std::memcpy(g_workRecord2.text + 119, "HOME BAKERY", 11);
  g_workRecord2.text[1] = 'S';
  g_workRecord2.values[55] = 4321;
  PutRec(&g_workRecord2, 1);
  GetRec(&g_screenRecord, g_recordKey);
  Form8829Handler(kModeRecordRead);
  EXPECT_EQ(F(h::kLine8ScheduleCLine29), 4321);
  EXPECT_EQ(RecordText(h::kOwner), 'S');
  EXPECT_EQ(std::string(g_screenRecord.text + 119, 12), "HOME BAKERY ");
  Form8829Handler(kModeCompute);
  EXPECT_EQ(F(h::kLine8TentativeProfit), 4321);

  // Without a Schedule C of its letter, line 8 starts from nothing.
  FormatKey(g_recordKey, "8829AZ");
  GetRec(&g_screenRecord, g_recordKey);
  Form8829Handler(kModeRecordRead);
  EXPECT_EQ(F(h::kLine8ScheduleCLine29), 0);
  EXPECT_EQ(RecordText(h::kBusinessName), ' ');
}

}  // namespace
