// The pension and annuity worksheet: months by age, the tax-free part of the
// payments by the simplified general rule, its limit to the cost not yet
// recovered (unless the annuity started before 1987), and the totals with the
// further pensions of page 2 posted to Form 1040.
#include <gtest/gtest.h>

#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "forms_fixture.h"
#include "records/W040.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w040;

using PensionTest = FormsTest;

int32_t F(int i) { return RecordAmount(i); }

// Column c: received, cost, age, payments.
void Column(int c, int32_t received, int32_t cost, int32_t age, int32_t payments) {
  int b = (r::kLine1ColBReceived - r::kLine1ColAReceived) * c;
  RecordAmount(b + r::kLine1ColAReceived) = received;
  RecordAmount(b + r::kLine2ColACost) = cost;
  RecordAmount(b + r::kLine3ColAAge) = age;
  RecordAmount(b + r::kColAPayments) = payments;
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
  EXPECT_EQ(F(r::kColAMonths), 240);
  EXPECT_EQ(F(r::kLine4ColAPerMonth), 10833);  // $108.33 a month, in cents
  EXPECT_EQ(F(r::kLine5ColATaxFree), 1300);   // 12 x 108.33 = 1,299.96
  EXPECT_EQ(F(r::kLine7ColARemainingCost), 26000);
  EXPECT_EQ(F(r::kLine8ColATaxFreeAllowed), 1300);
  EXPECT_EQ(F(r::kLine9ColATaxable), 10700);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 12000);
  EXPECT_EQ(Summary(summary::kPensionsTaxable), 10700);
}

TEST_F(PensionTest, TaxFreePartLimitedToTheCostLeftUnlessStartedBefore1987) {
  Column(1, 12000, 26000, 62, 12);
  RecordAmount(r::kLine6ColBRecovered) = 25500;  // recovered in earlier years
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine7ColBRemainingCost), 500);
  EXPECT_EQ(F(r::kLine8ColBTaxFreeAllowed), 500);
  EXPECT_EQ(F(r::kLine9ColBTaxable), 11500);
  RecordText(r::kColBBefore1987) = 'Y';
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine7ColBRemainingCost), 0);
  EXPECT_EQ(F(r::kLine8ColBTaxFreeAllowed), 1300);
  EXPECT_EQ(F(r::kLine9ColBTaxable), 10700);
}

TEST_F(PensionTest, AgeZeroLeavesEverythingTaxable) {
  Column(2, 9000, 20000, 0, 12);
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(r::kColCMonths), 0);
  EXPECT_EQ(F(r::kLine4ColCPerMonth), 0);
  EXPECT_EQ(F(r::kLine5ColCTaxFree), 0);
  EXPECT_EQ(F(r::kLine9ColCTaxable), 9000);
}

TEST_F(PensionTest, TotalsWithFurtherPensionsAndWithholding) {
  Column(0, 12000, 26000, 62, 12);
  Column(2, 6000, 13000, 56, 6);  // 260 months: $50 a month, 300 tax free
  RecordAmount(r::kOther1Received) = 5000;
  RecordAmount(r::kOther1Taxable) = 5000;
  RecordAmount(r::kOther3Received) = 2000;
  RecordAmount(r::kOther3Taxable) = 1500;
  RecordAmount(r::kWorksheetWithheld) = 1200;
  RecordAmount(r::kOther1Withheld) = 300;
  PensionHandler(kModeCompute);
  EXPECT_EQ(F(r::kWorksheetReceived), 18000);
  EXPECT_EQ(F(r::kWorksheetTaxable), 10700 + 5700);
  EXPECT_EQ(F(r::kTotalReceived), 25000);
  EXPECT_EQ(F(r::kTotalTaxable), 16400 + 6500);
  EXPECT_EQ(F(r::kTotalWithheld), 1500);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 25000);
  EXPECT_EQ(Summary(summary::kPensionsTaxable), 22900);
  EXPECT_EQ(Summary(summary::kPensionWithheld), 1500);
  // Recomputing does not add the worksheet columns twice.
  PensionHandler(kModeCompute);
  EXPECT_EQ(Summary(summary::kPensionsTotal), 25000);
  EXPECT_EQ(PensionHandler(kModeOpen), 1);
}

}  // namespace
