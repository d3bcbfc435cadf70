// The complete calculation over self-employment, tips, pensions, social
// security and IRAs with the real handlers of the W-2s, Form 4137, Schedule
// SE, the worksheets and Form 1040 page 1: a Schedule SE record made for the
// person with tax, the tips in the spouse's wages and wage base, the taxable
// benefits and the IRA limits from the income Form 1040 figured.
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "schedules_fixture.h"

namespace {

class SeCalcTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    Isolate();
    for (const char* id : {"W2", "W2T", "4137", "SE", "WP", "E", "WS", "WI"})
      SetHandler(id, g_pristineScreens.rows[Index(id)].handler);
  }
};

TEST_F(SeCalcTest, JointReturnWithBusinessTipsPensionBenefitsAndIras) {
  SetStatus(2);
  // Schedule C of the taxpayer as the Schedule C pass posts it.
  Summary(summary::kSchCNet) = 10000;
  Summary(summary::kSchCNetNonStatutory) = 10000;
  Summary(summary::kSchCGross) = 20000;
  Summary(summary::kSchCGrossNonStatutory) = 20000;
  // W-2s in cents (box 1 field 12, box 3 field 5); owner at text 1. The
  // social security wages stand in the summary as the W-2 screens posted them.
  Store("W010 A", {{12, 6000000}, {5, 6000000}}, " T");
  Store("W010 B", {{12, 5900000}, {5, 5900000}}, " S");
  Summary(summary::kSocSecWages) = 60000;
  Summary(summary::kSocSecWages + 1) = 59000;
  Store("4137AS", {{1, 5000}, {2, 1000}}, "S");
  Store("W040", {{0, 12000}, {1, 26000}, {2, 62}, {5, 12}});
  Store("W050", {{0, 6000}});
  Store("W060", {{11, 2000}, {41, 2000}}, "Y");

  Calculate();

  // Form 4137 of the spouse: 4,000 unreported, 2,200 under the wage base.
  EXPECT_EQ(Stored("4137AS", 12), 2200);
  EXPECT_EQ(Summary(summary::k4137SocSecTax + 1), 136);
  EXPECT_EQ(Summary(summary::k4137MedicareTax + 1), 58);
  EXPECT_EQ(Summary(summary::kWages + 1), 63000);
  // Schedule SE of the taxpayer, never opened, is made: 60,000 of wages
  // leave 1,200 of the base.
  ASSERT_TRUE(OnFile("S010 T"));
  EXPECT_EQ(Stored("S010 T", 63), 1200);
  EXPECT_EQ(Stored("S010 T", 70), 417);
  EXPECT_EQ(Summary(summary::kSeTax), 417);
  EXPECT_EQ(Summary(summary::kHalfSeTax), 209);
  EXPECT_FALSE(OnFile("S010 S"));
  EXPECT_EQ(Summary(summary::kSeTax + 1), 0);
  // Pension and benefits: income without benefits 123,000 + 10,000 + 10,700.
  EXPECT_EQ(Stored("W040", 10), 10700);
  EXPECT_EQ(Summary(summary::kIncomeLessSocSec), 143700);
  EXPECT_EQ(Stored("W050", 19), 5100);  // 85% of 6,000
  EXPECT_EQ(Summary(summary::kTotalIncome), 148800);
  // IRAs: both covered, modified AGI 148,591 above $50,000: no deduction.
  EXPECT_EQ(Stored("W060", 60), 148800 - 209);
  EXPECT_EQ(Stored("W060", 0), 0);
  EXPECT_EQ(Summary(summary::kIraDeduction), 0);
  EXPECT_EQ(Summary(summary::kNondeductibleIra), 2000);
  EXPECT_EQ(Summary(summary::kNondeductibleIra + 1), 2000);
  EXPECT_TRUE(DiagnosticRaised(kDiagNeed8606));
  EXPECT_EQ(Summary(summary::kAgi), 148800 - 209);
}

// Joint return, a Schedule C profit of 10,000 for each: each Schedule SE has
// 10,000 x 92.35% = 9,235, 12.4% = 1,145 and 2.9% = 268, tax 1,413, line 13
// 707 (706.5). Form 1040 line 25 adds the two halves: 1,414, AGI 18,586.
TEST_F(SeCalcTest, Line25AddsTheHalfOfEachScheduleSE) {
  SetStatus(2);
  for (int p = 0; p < 2; ++p) {
    Summary(summary::kSchCNet + p) = 10000;
    Summary(summary::kSchCNetNonStatutory + p) = 10000;
    Summary(summary::kSchCGross + p) = 20000;
    Summary(summary::kSchCGrossNonStatutory + p) = 20000;
  }
  Calculate();
  EXPECT_EQ(Stored("S010 T", 70), 1413);
  EXPECT_EQ(Stored("S010 S", 70), 1413);
  EXPECT_EQ(Summary(summary::kHalfSeTax), 707);
  EXPECT_EQ(Summary(summary::kHalfSeTax + 1), 707);
  EXPECT_EQ(Stored("1040A", f1040a::kHalfSeTax), 1414);
  EXPECT_EQ(Summary(summary::kAgi), 18586);
}

TEST_F(SeCalcTest, SingleWorkerWithHalfTaxableBenefitsAndAReducedIra) {
  Store("W010 A", {{12, 3000000}, {5, 3000000}}, " T");
  Store("W050", {{0, 6000}});
  Store("W060", {{11, 2000}}, "Y");
  Calculate();
  EXPECT_EQ(Summary(summary::kWages), 30000);
  // Line 5: 3,000 + 30,000 = 33,000; 8,000 over $25,000, half of it capped
  // at half the benefits.
  EXPECT_EQ(Stored("W050", 17), 8000);
  EXPECT_EQ(Summary(summary::kSocSecTaxable), 3000);
  // Modified AGI 33,000: 2,000 under $35,000 leaves 20% = 400.
  EXPECT_EQ(Stored("W060", 0), 2);
  EXPECT_EQ(Summary(summary::kIraDeduction), 400);
  EXPECT_EQ(Summary(summary::kNondeductibleIra), 1600);
  EXPECT_EQ(Summary(summary::kAgi), 32600);
  EXPECT_EQ(SharedText(shared_text::kIraWorksheetCase), '2');
  EXPECT_FALSE(OnFile("S010 T"));
  EXPECT_FALSE(OnFile("4137AT"));
  // A second calculation changes nothing.
  Calculate();
  EXPECT_EQ(Summary(summary::kSocSecTaxable), 3000);
  EXPECT_EQ(Summary(summary::kIraDeduction), 400);
}

TEST_F(SeCalcTest, BenefitsUnderTheBaseAreNotTaxable) {
  Store("W010 A", {{12, 1500000}, {5, 1500000}}, " T");
  Store("W050", {{0, 10000}});
  Calculate();
  EXPECT_EQ(Stored("W050", 13), 20000);  // line 5
  EXPECT_EQ(Summary(summary::kSocSecTaxable), 0);
  EXPECT_EQ(Summary(summary::kTotalIncome), 15000);
}

}  // namespace
