// Form 2441: the credit percentage by AGI, qualified expenses against the
// 1995 limits and the earned incomes, the exclusion of dependent care
// benefits, the 1994 expenses, and the credit limit worksheet.
#include <gtest/gtest.h>

#include "forms/credit_amt_screens.h"
#include "forms/diagnostics.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "records/2441A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace r = record_2441a;

class Form2441Test : public FormsTest {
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
    Form2441Handler(kModeCompute);
    EndCollectingDiagnostics();
  }
  // Qualifying persons, the amount paid to the first provider, AGI and the
  // total income, wages of the taxpayer and of the spouse.
  static void Return(int persons, int32_t paid, int32_t agi, int32_t wages, int32_t spouseWages) {
    F(r::kLine3Persons) = persons;
    F(r::kLine1Provider1Amount) = paid;
    S(summary::kAgi) = agi;
    S(summary::kTotalIncome) = agi;
    S(summary::kWages) = wages;
    S(summary::kWages + 1) = spouseWages;
  }
};

TEST_F(Form2441Test, CarePercentageByAgi) {
  const int32_t cases[][2] = {{10000, 30}, {10001, 29}, {12000, 29}, {12001, 28}, {20000, 25},
                              {28000, 21}, {28001, 20}, {90000, 20}, {1, 30},     {0, 0},
                              {-500, 0}};
  for (const auto& c : cases) EXPECT_EQ(CarePercentage(c[0]), c[1]) << c[0];
}

TEST_F(Form2441Test, OnePersonLimitedTo2400) {
  Return(1, 3000, 25000, 30000, 0);
  Compute();
  EXPECT_EQ(F(r::kLine2Total), 3000);
  EXPECT_EQ(F(r::kQualifiedExpenses), 3000);
  EXPECT_EQ(F(r::kLine4ExpenseLimit), 2400);
  EXPECT_EQ(F(r::kLine4Smaller), 2400);
  EXPECT_EQ(F(r::kLine6SpouseEarnedIncome),
            F(r::kLine5YourEarnedIncome));  // single: the spouse's line is your own
  EXPECT_EQ(F(r::kLine7Smallest), 2400);
  EXPECT_EQ(F(r::kLine9Decimal), 22);
  EXPECT_EQ(F(r::kLine10Credit), 528);
  EXPECT_EQ(F(r::kLine11Credit), 528);
  EXPECT_EQ(S(summary::kDependentCareCredit), 528);
  EXPECT_EQ(S(summary::kTaxableCareBenefits), 0);
  EXPECT_EQ(std::string(&RecordText(r::kBusinessSchedules), 3), "NO ");
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form2441Test, TwoChildrenLimitedByTheLowerEarnedIncome) {
  // Joint: 6,500 paid for two children, limit 4,800; the spouse earned
  // 3,000 in wages less one-half of 200 of self-employment tax plus 400 of
  // Schedule SE earnings, 3,100, plus 100 entered.
  SetStatus(2);
  Return(2, 6500, 43000, 39900, 3000);
  F(r::kNot1995Expenses) = 500;  // not a 1995 expense
  S(summary::kHalfSeTax + 1) = 200;
  S(summary::kSeLine3Plus4b + 1) = 400;
  F(r::kLine6SpouseAddition) = 100;
  Compute();
  EXPECT_EQ(F(r::kIncurredIn1995), 6000);
  EXPECT_EQ(F(r::kQualifiedExpenses), 6000);
  EXPECT_EQ(F(r::kLine4Smaller), 4800);
  EXPECT_EQ(F(r::kLine5EarnedIncome), 39900);
  EXPECT_EQ(F(r::kLine6SpouseEarnedIncome), 3200);
  EXPECT_EQ(F(r::kLine6SpouseTotal), 3300);
  EXPECT_EQ(F(r::kLine7Smallest), 3300);
  EXPECT_EQ(F(r::kLine9Decimal), 20);
  EXPECT_EQ(F(r::kLine10Credit), 660);
  EXPECT_EQ(S(summary::kDependentCareCredit), 660);

  // Married filing separately and not treated as unmarried: own figures.
  SetStatus(3);
  Compute();
  EXPECT_EQ(F(r::kLine6SpouseEarnedIncome), 3200);
  RecordText(r::kTreatedAsUnmarried) = 'Y';  // treated as unmarried: your own income counts twice
  Compute();
  EXPECT_EQ(F(r::kLine6SpouseEarnedIncome), 39900);
  EXPECT_EQ(F(r::kLine7Smallest), 4800);
}

TEST_F(Form2441Test, TwoChildrenLimitedByTaxThroughTheWorksheet) {
  // Single parent with a Schedule C: 4,800 of expenses at 20% is 960, but
  // the tax of 3,000 less the tentative minimum tax of 2,500 leaves 500.
  Return(2, 5000, 30000, 29000, 0);
  S(summary::kSchCNet) = 1000;
  S(summary::kLine40) = 3000;
  S(summary::k6251Line24) = 2500;
  Compute();
  EXPECT_EQ(F(r::kLine10Credit), 960);
  EXPECT_EQ(std::string(&RecordText(r::kBusinessSchedules), 3), "YES");
  EXPECT_EQ(F(r::kWorksheetThreshold), 112500);
  EXPECT_EQ(F(r::kWorksheetLine4Total), 30000);
  EXPECT_EQ(F(r::kWorksheetLine5Exemption), 0);  // the limit applies at once: no exemption test
  EXPECT_EQ(F(r::kWorksheetLine7Tax), 3000);
  EXPECT_EQ(F(r::kWorksheetLine11TentativeMinimumTax), 2500);
  EXPECT_EQ(F(r::kWorksheetLine12Limit), 500);
  EXPECT_EQ(F(r::kWorksheetLine13CreditAllowed), 500);
  EXPECT_EQ(F(r::kCreditLimitReduction), 460);
  EXPECT_EQ(F(r::kTotalCredit), 960);
  EXPECT_EQ(F(r::kLine11Credit), 500);
  EXPECT_EQ(S(summary::kDependentCareCredit), 500);
  EXPECT_EQ(SharedText(shared_text::kCareCreditLimitedByAmt), 'Y');
  EXPECT_FALSE(DiagnosticRaised(kDiagNeed6251For2441));

  g_screenRecord.onFile = true;  // a form in use and no Form 6251
  Compute();
  EXPECT_TRUE(DiagnosticRaised(kDiagNeed6251For2441));

  // A tentative minimum tax above the tax takes the whole credit: no marker.
  S(summary::k6251Line24) = 3200;
  Compute();
  EXPECT_EQ(F(r::kLine11Credit), 0);
  EXPECT_EQ(SharedText(shared_text::kCareCreditLimitedByAmt), ' ');
}

TEST_F(Form2441Test, WorksheetByTheExemptionWithoutBusinessSchedules) {
  // Total income 40,000, tax 4,000, credit 480: 26% of 6,250 is 1,625 and
  // 2,375 is not below 480, so nothing is limited.
  Return(1, 2400, 40000, 40000, 0);
  S(summary::kLine40) = 4000;
  g_screenRecord.changed = true;
  Compute();
  EXPECT_EQ(F(r::kLine10Credit), 480);
  EXPECT_EQ(F(r::kWorksheetLine5Exemption), 33750);
  EXPECT_EQ(F(r::kWorksheetLine6Excess), 6250);
  EXPECT_EQ(F(r::kWorksheetLine8Share), 1625);
  EXPECT_EQ(F(r::kWorksheetLine9Difference), 2375);
  EXPECT_EQ(F(r::kCreditLimitReduction), 0);
  EXPECT_EQ(F(r::kLine11Credit), 480);
  EXPECT_EQ(DiagnosticCount(), 0);

  // Total income 60,000 and tax 7,000: 7,000 - 6,825 = 175 is below 480.
  S(summary::kTotalIncome) = 60000;
  S(summary::kLine40) = 7000;
  S(summary::k6251Line24) = 6900;
  Compute();
  EXPECT_EQ(F(r::kWorksheetLine9Difference), 175);
  EXPECT_EQ(F(r::kWorksheetLine12Limit), 100);
  EXPECT_EQ(F(r::kCreditLimitReduction), 380);
  EXPECT_EQ(F(r::kLine11Credit), 100);
  EXPECT_TRUE(DiagnosticRaised(kDiagNeed6251For2441));
}

TEST_F(Form2441Test, DependentCareBenefitsExcludedUpTo5000) {
  SetStatus(2);
  Return(1, 6000, 50000, 30000, 20000);
  F(r::kLine12Benefits) = 6000;
  Compute();
  EXPECT_EQ(F(r::kLine14Difference), 6000);
  EXPECT_EQ(F(r::kLine16Smaller), 6000);
  EXPECT_EQ(F(r::kLine19Smallest), 6000);
  EXPECT_EQ(F(r::kLine20ExcludableLimit), 5000);
  EXPECT_EQ(F(r::kLine21TaxableBenefits), 1000);
  EXPECT_EQ(S(summary::kTaxableCareBenefits), 1000);
  EXPECT_EQ(F(r::kExpensesLessBenefits), 1000);
  EXPECT_EQ(F(r::kLine22Limit), 2400);
  EXPECT_EQ(F(r::kLine24Difference), 0);
  EXPECT_EQ(F(r::kLine25Limit), 0);
  EXPECT_EQ(F(r::kLine4Smaller), 0);
  EXPECT_EQ(F(r::kLine7Smallest), 0);
  EXPECT_EQ(F(r::kLine11Credit), 0);

  F(r::kLine1Provider1Amount) = 3000;  // expenses 3,000: only they are excluded
  Compute();
  EXPECT_EQ(F(r::kLine20ExcludableLimit), 3000);
  EXPECT_EQ(F(r::kLine21TaxableBenefits), 3000);
  EXPECT_EQ(F(r::kLine25Limit), 0);

  // Married filing separately (not unmarried): at most 2,500 excluded.
  SetStatus(3);
  F(r::kLine1Provider1Amount) = 6000;
  Compute();
  EXPECT_EQ(F(r::kLine20ExcludableLimit), 2500);
  EXPECT_EQ(F(r::kLine21TaxableBenefits), 3500);
  EXPECT_EQ(F(r::kExpensesLessBenefits), 3500);
  EXPECT_EQ(F(r::kLine25Limit), 0);  // 2,400 - 2,500

  // Two persons, benefits 1,000: the limit after them is 3,800.
  SetStatus(2);
  F(r::kLine3Persons) = 2;
  F(r::kLine12Benefits) = 1000;
  Compute();
  EXPECT_EQ(F(r::kLine20ExcludableLimit), 1000);
  EXPECT_EQ(F(r::kLine25Limit), 3800);
  EXPECT_EQ(F(r::kLine4LimitAfterBenefits), 3800);
  EXPECT_EQ(F(r::kLine4Smaller), 3800);
  EXPECT_EQ(F(r::kLine10Credit), 760);
}

TEST_F(Form2441Test, Prior1994ExpensesAtMost30Percent) {
  Return(1, 1000, 50000, 50000, 0);
  S(summary::kLine40) = 10000;
  F(r::kPriorYearExpenses) = 1000;
  F(r::kPriorYearPercentage) = 35;
  Compute();
  EXPECT_EQ(F(r::kPriorYearPercentage), 30);
  EXPECT_EQ(F(r::kPriorYearCredit), 300);
  EXPECT_EQ(F(r::kLine10Credit), 200);
  EXPECT_EQ(F(r::kTotalCredit), 500);
  EXPECT_EQ(F(r::kLine11Credit), 500);
}

TEST_F(Form2441Test, HandlerModes) {
  EXPECT_EQ(Form2441Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 2441");
  for (int mode : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(Form2441Handler(mode), 1);
}

}  // namespace
