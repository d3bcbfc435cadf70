// The pension and annuity worksheet: months by age, the tax-free part of the
// payments by the simplified general rule, its limit to the cost not yet
// recovered (unless the annuity started before 1987), and the totals with the
// further pensions of page 2 posted to Form 1040.
#include <gtest/gtest.h>

#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "forms_fixture.h"
#include "screens/screen_table.h"

namespace {

using PensionTest = FormsTest;

int32_t F(int i) { return RecordAmount(i); }

// Column c: received, cost, age, payments.
void Column(int c, int32_t received, int32_t cost, int32_t age, int32_t payments) {
  int b = 20 * c;
  RecordAmount(b) = received;
  RecordAmount(b + 1) = cost;
  RecordAmount(b + 2) = age;
  RecordAmount(b + 5) = payments;
}

TEST(PensionMonths, TableByAge) {
  struct Case {
    int32_t age, months;
  } cases[] = {{0, 0},   {-3, 300}, {40, 300}, {55, 300}, {56, 260}, {60, 260}, {61, 240},
               {65, 240}, {66, 170}, {70, 170}, {71, 120}, {95, 120}};
  for (const Case& c : cases) EXPECT_EQ(PensionMonthsByAge(c.age), c.months) << c.age;
}

TEST_F(PensionTest, SimplifiedMethodColumn) {
  Column(0, 12000, 26000, 62, 12);
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(3), 240);
  EXPECT_EQ(F(4), 10833);  // $108.33 a month, in cents
  EXPECT_EQ(F(6), 1300);   // 12 x 108.33 = 1,299.96
  EXPECT_EQ(F(8), 26000);
  EXPECT_EQ(F(9), 1300);
  EXPECT_EQ(F(10), 10700);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 12000);
  EXPECT_EQ(Summary(summary::kPensionsTaxable), 10700);
}

TEST_F(PensionTest, TaxFreePartLimitedToTheCostLeftUnlessStartedBefore1987) {
  Column(1, 12000, 26000, 62, 12);
  RecordAmount(27) = 25500;  // recovered in earlier years
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(28), 500);
  EXPECT_EQ(F(29), 500);
  EXPECT_EQ(F(30), 11500);
  RecordText(1) = 'Y';
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(28), 0);
  EXPECT_EQ(F(29), 1300);
  EXPECT_EQ(F(30), 10700);
}

TEST_F(PensionTest, AgeZeroLeavesEverythingTaxable) {
  Column(2, 9000, 20000, 0, 12);
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(43), 0);
  EXPECT_EQ(F(44), 0);
  EXPECT_EQ(F(46), 0);
  EXPECT_EQ(F(50), 9000);
}

TEST_F(PensionTest, TotalsWithFurtherPensionsAndWithholding) {
  Column(0, 12000, 26000, 62, 12);
  Column(2, 6000, 13000, 56, 6);  // 260 months: $50 a month, 300 tax free
  RecordAmount(61) = 5000;
  RecordAmount(71) = 5000;
  RecordAmount(63) = 2000;
  RecordAmount(73) = 1500;
  RecordAmount(80) = 1200;
  RecordAmount(81) = 300;
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(60), 18000);
  EXPECT_EQ(F(70), 10700 + 5700);
  EXPECT_EQ(F(69), 25000);
  EXPECT_EQ(F(79), 16400 + 6500);
  EXPECT_EQ(F(89), 1500);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 25000);
  EXPECT_EQ(Summary(summary::kPensionsTaxable), 22900);
  EXPECT_EQ(Summary(summary::kPensionWithheld), 1500);
  // Recomputing does not add the worksheet columns twice.
  PensionHandler(kModeCompute);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 25000);
  EXPECT_EQ(PensionHandler(kModeOpen), 1);
}

}  // namespace
