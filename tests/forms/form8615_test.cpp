// Form 8615: the child's net investment income above $1,300, its tax at the
// parent's rate and share among the parent's children, the child's own tax
// on the rest, the larger result posted to the summary, the diagnostics and
// the check of the parent's filing status.
#include <gtest/gtest.h>

#include "forms/credit_amt_screens.h"
#include "forms/diagnostics.h"
#include "forms/tax_table.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "records/8615A.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace r = record_8615a;

class Form8615Test : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    plat::headless::Start([] { FAIL() << "no key expected"; });
    InitScreen();
    g_screenRecord.changed = true;
  }
  void TearDown() override {
    EndCollectingDiagnostics();
    g_errorText = nullptr;
    FormsTest::TearDown();
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t& S(int n) { return Summary(n); }
  static void Compute() {
    BeginCollectingDiagnostics();
    Form8615Handler(kModeCompute);
    EndCollectingDiagnostics();
  }
  // A child with only investment income: total income and taxable income.
  static void Child(int32_t investment, int32_t taxable) {
    S(summary::kTotalIncome) = investment;
    S(summary::kTaxableIncomeUnlimited) = taxable;
  }
};

TEST_F(Form8615Test, InvestmentIncomeTaxedAtTheParentsRate) {
  // Interest 3,000, taxable income 2,000; parents married filing jointly
  // with taxable income 50,000 and tax 8,937.
  Child(3000, 2000);
  F(r::kParentFilingStatus) = 2;
  F(r::kLine6ParentTaxableIncome) = 50000;
  F(r::kLine10ParentTax) = 8937;
  Compute();
  EXPECT_EQ(F(r::kLine1InvestmentIncome), 3000);  // line 1
  EXPECT_EQ(F(r::kLine2Standard), 1300);
  EXPECT_EQ(F(r::kLine2Deduction), 1300);  // line 2
  EXPECT_EQ(F(r::kLine3NetInvestmentIncome), 1700);  // line 3
  EXPECT_EQ(F(r::kLine4ChildTaxableIncome), 2000);  // line 4
  EXPECT_EQ(F(r::kLine5Smaller), 1700);  // line 5
  EXPECT_EQ(F(r::kLine8Total), 51700);  // line 8
  // Joint, 51,700-51,750: 5,850 + 28% of 12,725 = 9,413.
  EXPECT_EQ(F(r::kLine9Tax), 9413);
  EXPECT_EQ(F(r::kLine9Tax), TaxFromTable(2, 51700));
  EXPECT_EQ(F(r::kLine11Difference), 476);
  EXPECT_EQ(F(r::kLine12bPercent), 0);
  EXPECT_EQ(F(r::kLine13TaxShare), 476);   // line 13: no other children
  EXPECT_EQ(F(r::kLine14Difference), 300);   // line 14
  EXPECT_EQ(F(r::kLine15Tax), 47);    // single, 300-325: 15% of 312.50
  EXPECT_EQ(F(r::kLine16Total), 523);
  EXPECT_EQ(F(r::kLine17Tax), 302);   // single, 2,000-2,025: 15% of 2,012.50
  EXPECT_EQ(F(r::kLine18Tax), 523);
  EXPECT_EQ(S(summary::kForm8615Tax), 523);
  EXPECT_EQ(RecordText(r::kLine17WorksheetUsed), ' ');
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form8615Test, ShareAmongTheParentsChildren) {
  Child(3000, 2000);
  F(r::kParentFilingStatus) = 1;
  F(r::kLine6ParentTaxableIncome) = 30000;
  F(r::kLine7OtherChildrenIncome) = 1700;
  F(r::kLine10ParentTax) = 5000;
  Compute();
  EXPECT_EQ(F(r::kLine8Total), 33400);
  EXPECT_EQ(F(r::kLine12aTotal), 3400);
  EXPECT_EQ(F(r::kLine12bPercent), 50);
  // Single, 33,400-33,450: 3,502.50 + 28% of 10,075 = 6,323.50.
  EXPECT_EQ(F(r::kLine9Tax), 6324);
  EXPECT_EQ(F(r::kLine11Difference), 1324);
  EXPECT_EQ(F(r::kLine13TaxShare), 662);
  EXPECT_EQ(F(r::kLine18Tax), 709);

  F(r::kLine7OtherChildrenIncome) = 1000;  // 1,700 of 2,700: 62.96% is 63
  Compute();
  EXPECT_EQ(F(r::kLine12bPercent), 63);
  EXPECT_EQ(F(r::kLine11Difference), 1128);  // 6,128 less 5,000
  EXPECT_EQ(F(r::kLine13TaxShare), 711);   // 63% of 1,128 is 710.64
}

TEST_F(Form8615Test, NegativeParentIncomeIsTakenAsZero) {
  Child(5000, 4000);
  F(r::kParentFilingStatus) = 4;
  F(r::kLine6ParentTaxableIncome) = -20000;
  Compute();
  EXPECT_EQ(F(r::kLine6ParentTaxableIncome), 0);
  EXPECT_EQ(F(r::kLine8Total), 3700);
  EXPECT_EQ(F(r::kLine9Tax), TaxFromTable(4, 3700));
}

TEST_F(Form8615Test, ItemizingChild) {
  SharedText(shared_text::kItemized) = 'Y';
  Child(4000, 1500);
  F(r::kParentFilingStatus) = 1;
  F(r::kItemizedDeductions) = 1000;
  Compute();
  EXPECT_EQ(F(r::kLine2Standard), 0);
  EXPECT_EQ(F(r::kLine2ItemizingFloor), 650);
  EXPECT_EQ(F(r::kLine2Deduction), 1650);
  EXPECT_EQ(F(r::kLine3NetInvestmentIncome), 2350);
  EXPECT_EQ(F(r::kLine5Smaller), 1500);
  EXPECT_EQ(F(r::kLine14Difference), 0);
  F(r::kItemizedDeductions) = 300;  // 650 + 300 is below 1,300
  Compute();
  EXPECT_EQ(F(r::kLine2Deduction), 1300);
}

TEST_F(Form8615Test, EarnedIncomeIsNotInvestmentIncome) {
  Child(4500, 2000);
  S(summary::kWages) = 1000;
  S(summary::kSchCNet) = 300;
  S(summary::kSchFNet) = -100;
  S(summary::kEarlyWithdrawalPenalty) = 50;
  F(r::kEarnedOther) = 250;
  F(r::kParentFilingStatus) = 1;
  Compute();
  EXPECT_EQ(F(r::kEarnedIncomeTotal), 1500);
  EXPECT_EQ(F(r::kLine1InvestmentIncome), 3000);
  EXPECT_EQ(F(r::kLine3NetInvestmentIncome), 1700);
}

TEST_F(Form8615Test, SmallInvestmentIncomeGivesNoTax) {
  SetStatus(2);  // a child's return must be single
  Child(1000, 0);
  F(r::kParentFilingStatus) = 1;
  S(summary::kForm8615Tax) = 77;
  Compute();
  EXPECT_EQ(F(r::kLine3NetInvestmentIncome), 0);
  EXPECT_EQ(F(r::kLine2Deduction), 0);
  EXPECT_EQ(F(r::kLine18Tax), 0);
  EXPECT_EQ(S(summary::kForm8615Tax), 0);
  EXPECT_TRUE(DiagnosticRaised(kDiag8615NeedsSingle));
}

TEST_F(Form8615Test, MissingParentStatusAndNoRecord) {
  Child(3000, 2000);
  Compute();
  EXPECT_TRUE(DiagnosticRaised(kDiag8615NeedsParentStatus));
  EXPECT_FALSE(DiagnosticRaised(kDiag8615NeedsSingle));

  // Neither on file nor changed: nothing is computed, the tax is 0.
  ClearRecord(&g_screenRecord);
  S(summary::kForm8615Tax) = 523;
  Compute();
  EXPECT_EQ(S(summary::kForm8615Tax), 0);
  EXPECT_EQ(F(r::kLine1InvestmentIncome), 0);
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form8615Test, CapitalGainWorksheetForTheChildsOwnTax) {
  // A child with 70,000 of taxable income, 30,000 of it net long-term gain.
  Child(71300, 70000);
  S(summary::kSchDLongTerm) = 30000;
  F(r::kParentFilingStatus) = 1;
  Compute();
  EXPECT_EQ(F(r::kLine5Smaller), 70000);
  EXPECT_EQ(F(r::kLine14Difference), 0);
  EXPECT_EQ(RecordText(r::kLine17WorksheetUsed), 'Y');
  // Single: the tax on 40,000 (8,172) plus 28% of 30,000, below the 16,976
  // of the table on 70,000.
  EXPECT_EQ(F(r::kLine17Tax), 16572);
  EXPECT_EQ(F(r::kLine17Tax), TaxFromTable(1, 40000) + 8400);
  EXPECT_EQ(F(r::kLine18Tax), 16976);  // line 16, the parent's rate being the child's
}

TEST_F(Form8615Test, ParentsFilingStatusChecked) {
  for (int status = 0; status <= 6; ++status) {
    g_errorText = nullptr;
    g_field.check = 1;
    g_enteredNumber = status;
    EXPECT_EQ(Form8615Handler(kModeCheckField), 1);
    if (status >= 1 && status <= 5) {
      EXPECT_EQ(g_errorText, nullptr) << status;
    } else {
      EXPECT_STREQ(g_errorText, "MUST BE 1 thru 5") << status;
    }
  }
  EXPECT_EQ(Form8615Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 8615");
}

}  // namespace
