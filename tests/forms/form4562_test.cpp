// Form 4562: the section 179 dollar limitation and its reduction, the
// taxable income limit and the carryover, the line 21 total with a 5-year
// MACRS asset, and the listed property totals carried to the front of the
// same letter when that page is written.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "records/4562A.h"
#include "records/4562B.h"
#include "records/4562C.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace a = record_4562a;
namespace b = record_4562b;
namespace c = record_4562c;

class Form4562Test : public FileFormsTest {
 protected:
  static int32_t& F(int n) { return RecordAmount(n); }
};

TEST_F(Form4562Test, DollarLimitation) {
  struct Case {
    int32_t cost, elected, carryover, limitation;
  } cases[] = {
      {210000, 5000, 0, 7500},   // 17,500 - 10,000
      {217500, 5000, 0, 0},
      {230000, 5000, 0, 0},
      {20000, 0, 0, 0},          // nothing elected, no carryover: line 5 is 0
      {20000, 0, 900, 17500},
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    F(a::kLine2TotalCost) = c.cost;
    F(a::kLine6ElectedCost1) = c.elected;
    F(a::kLine10CarryoverFrom1994) = c.carryover;
    F(a::kLine11BusinessIncome) = 100000;
    Form4562FrontHandler(kModeCompute);
    EXPECT_EQ(F(a::kLine1Maximum), 17500);
    EXPECT_EQ(F(a::kLine3Threshold), 200000);
    EXPECT_EQ(F(a::kLine5DollarLimitation), c.limitation) << c.cost;
  }
}

TEST_F(Form4562Test, FiveYearAssetWithSection179) {
  // A 30,000 machine: 17,500 expensed, the rest depreciated as 5-year
  // property, half-year convention, 200% declining balance: 20% of 12,500.
  F(a::kLine2TotalCost) = 30000;
  F(a::kLine6Cost1) = 30000;
  F(a::kLine6ElectedCost1) = 17500;
  F(a::kLine11BusinessIncome) = 50000;
  F(a::kLine14bBasis) = 12500;
  F(a::kLine14bDeduction) = 2500;
  F(a::kLine16GdsAdsBefore1995) = 1200;  // assets of earlier years
  Form4562FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kLine8TotalElectedCost), 17500);
  EXPECT_EQ(F(a::kLine9TentativeDeduction), 17500);
  EXPECT_EQ(F(a::kLine11IncomeLimitation), 17500);
  EXPECT_EQ(F(a::kLine12Section179Deduction), 17500);
  EXPECT_EQ(F(a::kLine13CarryoverTo1996), 0);
  EXPECT_EQ(F(a::kLine20Total), 21200);

  // Business income of 10,000 limits the deduction; the rest carries over.
  F(a::kLine11BusinessIncome) = 10000;
  F(a::kLine10CarryoverFrom1994) = 1000;
  Form4562FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kLine11IncomeLimitation), 10000);
  EXPECT_EQ(F(a::kLine12Section179Deduction), 10000);
  EXPECT_EQ(F(a::kLine13CarryoverTo1996), 8500);
  EXPECT_EQ(F(a::kLine20Total), 13700);
}

TEST_F(Form4562Test, ListedPropertyTotalsReachTheFront) {
  std::memcpy(g_recordKey, "4562BC", 7);
  GetRec(&g_screenRecord, "4562BC");
  F(b::kLine23Row1Depreciation) = 1800;
  F(b::kLine24Row1Depreciation) = 200;
  F(b::kLine23Row1ElectedCost) = 4000;
  Form4562ListedHandler(kModeCompute);
  EXPECT_EQ(F(b::kLine25TotalDepreciation), 2000);
  EXPECT_EQ(F(b::kLine26TotalElectedCost), 4000);
  PutRec(&g_screenRecord, 1);
  Form4562ListedHandler(kModeAfterSave);

  GetRec(&g_workRecord, "4562AC");
  EXPECT_TRUE(g_workRecord.onFile);
  EXPECT_EQ(g_workRecord.text[a::kFormLetter], 'C');
  EXPECT_EQ(g_workRecord.values[a::kLine7ListedProperty], 4000);
  EXPECT_EQ(g_workRecord.values[a::kLine19ListedProperty], 2000);
  EXPECT_EQ(g_workRecord.values[a::kLine20Total], 2000);  // no business income: no section 179

  // Emptied listed property clears the front's lines 7 and 20.
  GetRec(&g_screenRecord, "4562BC");
  F(b::kLine23Row1Depreciation) = F(b::kLine24Row1Depreciation) = F(b::kLine23Row1ElectedCost) = 0;
  Form4562ListedHandler(kModeCompute);
  Form4562ListedHandler(kModeAfterSave);
  GetRec(&g_workRecord, "4562AC");
  EXPECT_EQ(g_workRecord.values[a::kLine7ListedProperty], 0);
  EXPECT_EQ(g_workRecord.values[a::kLine19ListedProperty], 0);
  EXPECT_EQ(g_workRecord.values[a::kLine20Total], 0);
}

TEST_F(Form4562Test, VehicleMilesAndAmortization) {
  constexpr int kStep = c::kLine30Vehicle2TotalMiles - c::kLine30Vehicle1TotalMiles;
  for (int k = 0; k < 6; ++k) {
    F(c::kLine27Vehicle1BusinessMiles + kStep * k) = 1000 * (k + 1);
    F(c::kLine28Vehicle1CommutingMiles + kStep * k) = 100;
    F(c::kLine29Vehicle1OtherMiles + kStep * k) = 10;
  }
  F(c::kLine39Amortization1) = 300;
  F(c::kLine39Amortization2) = 200;
  F(c::kLine40Before1995) = 50;
  Form4562VehicleHandler(kModeCompute);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(F(c::kLine30Vehicle1TotalMiles + kStep * k), 1000 * (k + 1) + 110);
  EXPECT_EQ(F(c::kLine41Total), 550);
}

TEST_F(Form4562Test, ModeZero) {
  EXPECT_EQ(Form4562FrontHandler(kModeOpen), 2);
  EXPECT_STREQ(g_eraseText, "ERASE FRONT OF THIS FORM 4562");
  EXPECT_EQ(g_instanceNameIndex, a::kBusinessOrActivity + 1);  // counted from 1
  EXPECT_EQ(g_instanceNameLength, 55);
  EXPECT_EQ(Form4562ListedHandler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 0);
}

}  // namespace
