// Form 4562: the section 179 dollar limitation and its reduction, the
// taxable income limit and the carryover, the line 20 total with a 5-year
// MACRS asset, and the listed property totals carried to the front of the
// same letter when that page is written.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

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
    F(71) = c.cost;
    F(3) = c.elected;
    F(78) = c.carryover;
    F(81) = 100000;
    Form4562FrontHandler(kModeCompute);
    EXPECT_EQ(F(70), 17500);
    EXPECT_EQ(F(72), 200000);
    EXPECT_EQ(F(74), c.limitation) << c.cost;
  }
}

TEST_F(Form4562Test, FiveYearAssetWithSection179) {
  // A 30,000 machine: 17,500 expensed, the rest depreciated as 5-year
  // property, half-year convention, 200% declining balance: 20% of 12,500.
  F(71) = 30000;
  F(1) = 30000;
  F(3) = 17500;
  F(81) = 50000;
  F(11) = 12500;
  F(21) = 2500;
  F(34) = 1200;  // assets of earlier years
  Form4562FrontHandler(kModeCompute);
  EXPECT_EQ(F(82), 17500);
  EXPECT_EQ(F(76), 17500);
  EXPECT_EQ(F(77), 17500);
  EXPECT_EQ(F(79), 17500);
  EXPECT_EQ(F(80), 0);
  EXPECT_EQ(F(43), 21200);

  // Business income of 10,000 limits the deduction; the rest carries over.
  F(81) = 10000;
  F(78) = 1000;
  Form4562FrontHandler(kModeCompute);
  EXPECT_EQ(F(77), 10000);
  EXPECT_EQ(F(79), 10000);
  EXPECT_EQ(F(80), 8500);
  EXPECT_EQ(F(43), 13700);
}

TEST_F(Form4562Test, ListedPropertyTotalsReachTheFront) {
  std::memcpy(g_recordKey, "4562BC", 7);
  GetRec(&g_screenRecord, "4562BC");
  F(20) = 1800;
  F(23) = 200;
  F(30) = 4000;
  Form4562ListedHandler(kModeCompute);
  EXPECT_EQ(F(40), 2000);
  EXPECT_EQ(F(41), 4000);
  PutRec(&g_screenRecord, 1);
  Form4562ListedHandler(kModeAfterSave);

  GetRec(&g_workRecord, "4562AC");
  EXPECT_TRUE(g_workRecord.onFile);
  EXPECT_EQ(g_workRecord.text[0], 'C');
  EXPECT_EQ(g_workRecord.values[75], 4000);
  EXPECT_EQ(g_workRecord.values[33], 2000);
  EXPECT_EQ(g_workRecord.values[43], 2000);  // no business income: no section 179

  // Emptied listed property clears the front's lines 7 and 19.
  GetRec(&g_screenRecord, "4562BC");
  F(20) = F(23) = F(30) = 0;
  Form4562ListedHandler(kModeCompute);
  Form4562ListedHandler(kModeAfterSave);
  GetRec(&g_workRecord, "4562AC");
  EXPECT_EQ(g_workRecord.values[75], 0);
  EXPECT_EQ(g_workRecord.values[33], 0);
  EXPECT_EQ(g_workRecord.values[43], 0);
}

TEST_F(Form4562Test, VehicleMilesAndAmortization) {
  for (int k = 0; k < 6; ++k) {
    F(2 + 4 * k) = 1000 * (k + 1);
    F(3 + 4 * k) = 100;
    F(4 + 4 * k) = 10;
  }
  F(47) = 300;
  F(48) = 200;
  F(49) = 50;
  Form4562VehicleHandler(kModeCompute);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(F(1 + 4 * k), 1000 * (k + 1) + 110);
  EXPECT_EQ(F(50), 550);
}

TEST_F(Form4562Test, ModeZero) {
  EXPECT_EQ(Form4562FrontHandler(kModeOpen), 2);
  EXPECT_STREQ(g_eraseText, "ERASE FRONT OF THIS FORM 4562");
  EXPECT_EQ(g_instanceNameIndex, 11);
  EXPECT_EQ(g_instanceNameLength, 55);
  EXPECT_EQ(Form4562ListedHandler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 0);
}

}  // namespace
