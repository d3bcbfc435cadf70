// Form 6251: the 1995 exemption and its phase-out, the 26%/28% tax, the
// additions for married filing separately, the adjustments of Part I, and
// line 28 posted only when the form exists (else a diagnostic).
#include <gtest/gtest.h>

#include "forms/credit_amt_screens.h"
#include "forms/diagnostics.h"
#include "forms/form6251.h"
#include "forms/tax_table.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"
#include "records/6251A.h"

namespace {

namespace r = record_6251a;

class Form6251Test : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    plat::headless::Start([] { FAIL() << "no key expected"; });
    InitScreen();
  }
  void TearDown() override {
    EndCollectingDiagnostics();
    FormsTest::TearDown();
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t& S(int n) { return Summary(n); }
  static void Compute() {
    BeginCollectingDiagnostics();
    Form6251Handler(kModeCompute);
    EndCollectingDiagnostics();
  }
};

TEST_F(Form6251Test, RateByFilingStatusEachTime) {
  struct Case {
    int status;
    int32_t line23, line24;
  };
  const Case cases[] = {
      {1, 175000, 45500}, {1, 200000, 52500}, {3, 100000, 26250}, {3, 87500, 22750},
      {2, 175001, 45500}, {1, 175000, 45500}, {4, 0, 0},
  };
  for (const Case& c : cases) {
    SetStatus(c.status);
    EXPECT_EQ(MinimumTaxRate(c.line23), c.line24) << c.status << " " << c.line23;
  }
}

TEST_F(Form6251Test, ExemptionPhasesOutBy25Percent) {
  const int32_t cases[][3] = {
      {2, 150000, 45000}, {2, 170000, 40000}, {2, 330000, 0},    {1, 112500, 33750},
      {1, 112501, 33750}, {1, 112502, 33749}, {1, 112503, 33749}, {3, 95000, 17500},
      {4, 50000, 33750},  {5, 160000, 42500},
  };
  for (const auto& c : cases) {
    SetStatus(c[0]);
    EXPECT_EQ(ExemptionAfterPhaseOut(c[1]), c[2]) << c[0] << " " << c[1];
  }
}

TEST_F(Form6251Test, AmtFromLargeIncentiveStockOptions) {
  // Single, standard deduction 3,900, Form 1040 line 35 80,000, taxable
  // income 77,500; 150,000 of incentive stock options.
  SharedText(shared_text::kItemized) = 'N';
  S(summary::kStandardDeduction) = 3900;
  S(summary::kLine35) = 80000;
  S(summary::kAgi) = 83900;
  S(summary::kLine38Tax) = TaxFromTable(1, 77500);
  ASSERT_EQ(S(summary::kLine38Tax), 19301);
  F(r::kLine10IncentiveStockOptions) = 150000;
  g_screenRecord.changed = true;
  Compute();
  EXPECT_EQ(F(r::kLine1StandardDeduction), 3900);
  EXPECT_EQ(F(r::kLine15AdjustmentsPreferences), 153900);
  EXPECT_EQ(F(r::kLine16TaxableIncome), 80000);
  EXPECT_EQ(F(r::kLine19Combined), 233900);
  EXPECT_EQ(F(r::kLine21Amti), 233900);
  EXPECT_EQ(F(r::kLine22Exemption), 3400);    // 33,750 - 25% of 121,400
  EXPECT_EQ(F(r::kLine23Net), 230500);
  EXPECT_EQ(F(r::kLine24TentativeTaxBeforeCredit), 61040);   // 28% of 230,500 less 3,500
  EXPECT_EQ(F(r::kLine26TentativeMinimumTax), 61040);
  EXPECT_EQ(F(r::kLine27RegularTax), 19301);
  EXPECT_EQ(F(r::kLine28AlternativeMinimumTax), 41739);
  EXPECT_EQ(S(summary::kAlternativeMinimumTax), 41739);
  EXPECT_EQ(S(summary::k6251Line24), 61040);
  EXPECT_TRUE(PresenceBits() & presence::kForm6251);
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form6251Test, WithoutTheFormOnlyADiagnostic) {
  S(summary::kStandardDeduction) = 3900;
  S(summary::kLine35) = 80000;
  S(summary::kLine38Tax) = 19301;
  S(summary::kAlternativeMinimumTax) = 5;
  PresenceBits() = presence::kForm6251 | presence::kScheduleDShortTerm;
  F(r::kLine10IncentiveStockOptions) = 150000;
  Compute();
  EXPECT_EQ(F(r::kLine28AlternativeMinimumTax), 41739);
  EXPECT_EQ(S(summary::kAlternativeMinimumTax), 0);
  EXPECT_TRUE(DiagnosticRaised(kDiagMayNeed6251));
  EXPECT_EQ(PresenceBits(), presence::kScheduleDShortTerm);

  F(r::kLine10IncentiveStockOptions) = 0;  // no tax: no diagnostic either
  Compute();
  EXPECT_EQ(F(r::kLine28AlternativeMinimumTax), 0);
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form6251Test, ItemizedDeductionsAddedBack) {
  SharedText(shared_text::kItemized) = 'Y';
  S(summary::kStandardDeduction) = 3900;  // not used when itemizing
  S(summary::kAgi) = 120000;
  S(summary::kSchAMedical) = 5000;
  S(summary::kSchATaxes) = 8000;
  S(summary::kSchAMortgageInterest) = 12000;
  F(r::kLine4InterestNotAddedBack) = 10000;  // on the home bought
  S(summary::kSchAMiscAfterFloor) = 1000;
  S(summary::kTaxableRefunds) = 500;
  F(r::kLine6OtherRefunds) = 100;
  S(summary::kSchAReduction) = 159;
  F(r::kLine14aCharitableContributions) = 700;
  F(r::kLine14nRelatedAdjustments) = -200;
  F(r::kLine13PrivateActivityBondInterest) = 4000;  // private activity bond interest
  F(r::kLine17NetOperatingLoss) = 2500;
  S(summary::kLine35) = 95000;
  F(r::kLine16Adjustment) = 300;
  S(summary::kLine38Tax) = 22000;
  S(summary::kForm4970Tax) = 100;
  S(summary::kForeignTaxCredit) = 400;
  Compute();
  EXPECT_EQ(F(r::kLine1StandardDeduction), 0);
  EXPECT_EQ(F(r::kLine2Medical), 3000);  // 2.5% of 120,000 is below 5,000
  EXPECT_EQ(F(r::kLine3Taxes), 8000);
  EXPECT_EQ(F(r::kLine4ScheduleAInterest), 12000);
  EXPECT_EQ(F(r::kLine4MortgageInterest), 2000);
  EXPECT_EQ(F(r::kLine5Miscellaneous), 1000);
  EXPECT_EQ(F(r::kLine6TaxableRefunds), 500);
  EXPECT_EQ(F(r::kLine6RefundOfTaxes), -600);
  EXPECT_EQ(F(r::kLine14Total), 500);
  // 3,000 + 8,000 + 2,000 + 1,000 - 600 + 4,000 + 500
  EXPECT_EQ(F(r::kLine15AdjustmentsPreferences), 17900);
  EXPECT_EQ(F(r::kLine16TaxableIncome), 95300);
  EXPECT_EQ(F(r::kLine18ItemizedLimitation), -159);
  EXPECT_EQ(F(r::kLine19Combined), 115541);
  EXPECT_EQ(F(r::kLine21Amti), 115541);
  EXPECT_EQ(F(r::kLine22Exemption), 32990);  // 33,750 - 25% of 3,041 (760.25)
  EXPECT_EQ(F(r::kLine27ForeignTaxCredit), -400);
  EXPECT_EQ(F(r::kLine27RegularTax), 21700);
  EXPECT_EQ(S(summary::k6251Nol), 2500);
  EXPECT_EQ(S(summary::k6251PrivateBondInterest), 4000);

  // Standard deduction: Part I's Schedule A lines are cleared.
  SharedText(shared_text::kItemized) = 'N';
  Compute();
  EXPECT_EQ(F(r::kLine1StandardDeduction), 3900);
  EXPECT_EQ(F(r::kLine2Medical) | F(r::kLine3Taxes) | F(r::kLine4MortgageInterest) |
                F(r::kLine5Miscellaneous) | F(r::kLine4ScheduleAInterest),
            0);
  EXPECT_EQ(F(r::kLine4InterestNotAddedBack), 10000);  // the entry stays
}

TEST_F(Form6251Test, ItemizedLimitationOnlyAboveTheAgiThreshold) {
  SharedText(shared_text::kItemized) = 'Y';
  S(summary::kSchAReduction) = 300;
  const int32_t cases[][3] = {{1, 114700, 0}, {1, 114701, -300}, {3, 57350, 0}, {3, 57351, -300}};
  for (const auto& c : cases) {
    SetStatus(c[0]);
    S(summary::kAgi) = c[1];
    Compute();
    EXPECT_EQ(F(r::kLine18ItemizedLimitation), c[2]) << c[0] << " " << c[1];
  }
}

// Single, wages 200,000, standard deduction 3,900 (line 35 196,100), 150,000
// of incentive stock options, and a Schedule A of 5,000 real estate tax that
// the return does not use: its overall limitation (3% of 200,000 - 114,700
// = 2,559) belongs to itemizers only. 1995 Form 6251: line 19 = 153,900 +
// 196,100 = 350,000, no exemption above 247,500, line 24 = 28% of 350,000
// - 3,500 = 94,500 (93,783 if line 18 took the 2,559).
TEST_F(Form6251Test, NoItemizedLimitationWithTheStandardDeduction) {
  SharedText(shared_text::kItemized) = 'N';
  S(summary::kStandardDeduction) = 3900;
  S(summary::kAgi) = 200000;
  S(summary::kLine35) = 196100;
  S(summary::kSchATaxes) = 5000;
  S(summary::kSchAReduction) = 2559;
  F(r::kLine10IncentiveStockOptions) = 150000;
  g_screenRecord.changed = true;
  Compute();
  EXPECT_EQ(F(r::kLine18ItemizedLimitation), 0);
  EXPECT_EQ(F(r::kLine19Combined), 350000);
  EXPECT_EQ(F(r::kLine22Exemption), 0);
  EXPECT_EQ(F(r::kLine24TentativeTaxBeforeCredit), 94500);
}

TEST_F(Form6251Test, SeparateReturnsAddToLine21) {
  SetStatus(3);
  const int32_t cases[][2] = {{165000, 165000}, {185000, 190000}, {254999, 277499},
                              {255000, 277500}, {300000, 322500}};
  for (const auto& c : cases) {
    S(summary::kLine35) = c[0];
    Compute();
    EXPECT_EQ(F(r::kLine21Amti), c[1]) << c[0];
  }
}

TEST_F(Form6251Test, ChildWithForm8615Tax) {
  S(summary::kLine35) = 5000;
  S(summary::kForm8615Tax) = 400;
  Compute();
  EXPECT_TRUE(DiagnosticRaised(kDiag6251NotForChildren));
  S(summary::kLine35) = -100;
  Compute();
  EXPECT_FALSE(DiagnosticRaised(kDiag6251NotForChildren));
}

TEST_F(Form6251Test, HandlerModes) {
  EXPECT_EQ(Form6251Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 6251");
  for (int mode : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(Form6251Handler(mode), 1);
}

}  // namespace
