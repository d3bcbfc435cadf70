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
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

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
  F(0) = 2;
  F(30) = 50000;
  F(32) = 8937;
  Compute();
  EXPECT_EQ(F(20), 3000);  // line 1
  EXPECT_EQ(F(21), 1300);
  EXPECT_EQ(F(24), 1300);  // line 2
  EXPECT_EQ(F(26), 1700);  // line 3
  EXPECT_EQ(F(50), 2000);  // line 4
  EXPECT_EQ(F(51), 1700);  // line 5
  EXPECT_EQ(F(53), 51700);  // line 8
  // Joint, 51,700-51,750: 5,850 + 28% of 12,725 = 9,413.
  EXPECT_EQ(F(54), 9413);
  EXPECT_EQ(F(54), TaxFromTable(2, 51700));
  EXPECT_EQ(F(56), 476);
  EXPECT_EQ(F(58), 0);
  EXPECT_EQ(F(59), 476);   // line 13: no other children
  EXPECT_EQ(F(60), 300);   // line 14
  EXPECT_EQ(F(61), 47);    // single, 300-325: 15% of 312.50
  EXPECT_EQ(F(65), 523);
  EXPECT_EQ(F(66), 302);   // single, 2,000-2,025: 15% of 2,012.50
  EXPECT_EQ(F(69), 523);
  EXPECT_EQ(S(summary::kForm8615Tax), 523);
  EXPECT_EQ(RecordText(0), ' ');
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form8615Test, ShareAmongTheParentsChildren) {
  Child(3000, 2000);
  F(0) = 1;
  F(30) = 30000;
  F(31) = 1700;
  F(32) = 5000;
  Compute();
  EXPECT_EQ(F(53), 33400);
  EXPECT_EQ(F(57), 3400);
  EXPECT_EQ(F(58), 50);
  // Single, 33,400-33,450: 3,502.50 + 28% of 10,075 = 6,323.50.
  EXPECT_EQ(F(54), 6324);
  EXPECT_EQ(F(56), 1324);
  EXPECT_EQ(F(59), 662);
  EXPECT_EQ(F(69), 709);

  F(31) = 1000;  // 1,700 of 2,700: 62.96% is 63
  Compute();
  EXPECT_EQ(F(58), 63);
  EXPECT_EQ(F(56), 1128);  // 6,128 less 5,000
  EXPECT_EQ(F(59), 711);   // 63% of 1,128 is 710.64
}

TEST_F(Form8615Test, NegativeParentIncomeIsTakenAsZero) {
  Child(5000, 4000);
  F(0) = 4;
  F(30) = -20000;
  Compute();
  EXPECT_EQ(F(30), 0);
  EXPECT_EQ(F(53), 3700);
  EXPECT_EQ(F(54), TaxFromTable(4, 3700));
}

TEST_F(Form8615Test, ItemizingChild) {
  SharedText(shared_text::kItemized) = 'Y';
  Child(4000, 1500);
  F(0) = 1;
  F(22) = 1000;
  Compute();
  EXPECT_EQ(F(21), 0);
  EXPECT_EQ(F(23), 650);
  EXPECT_EQ(F(24), 1650);
  EXPECT_EQ(F(26), 2350);
  EXPECT_EQ(F(51), 1500);
  EXPECT_EQ(F(60), 0);
  F(22) = 300;  // 650 + 300 is below 1,300
  Compute();
  EXPECT_EQ(F(24), 1300);
}

TEST_F(Form8615Test, EarnedIncomeIsNotInvestmentIncome) {
  Child(4500, 2000);
  S(summary::kWages) = 1000;
  S(summary::kSchCNet) = 300;
  S(summary::kSchFNet) = -100;
  S(summary::kEarlyWithdrawalPenalty) = 50;
  F(14) = 250;
  F(0) = 1;
  Compute();
  EXPECT_EQ(F(15), 1500);
  EXPECT_EQ(F(20), 3000);
  EXPECT_EQ(F(26), 1700);
}

TEST_F(Form8615Test, SmallInvestmentIncomeGivesNoTax) {
  SetStatus(2);  // a child's return must be single
  Child(1000, 0);
  F(0) = 1;
  S(summary::kForm8615Tax) = 77;
  Compute();
  EXPECT_EQ(F(26), 0);
  EXPECT_EQ(F(24), 0);
  EXPECT_EQ(F(69), 0);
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
  EXPECT_EQ(F(20), 0);
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(Form8615Test, CapitalGainWorksheetForTheChildsOwnTax) {
  // A child with 70,000 of taxable income, 30,000 of it net long-term gain.
  Child(71300, 70000);
  S(summary::kSchDLongTerm) = 30000;
  F(0) = 1;
  Compute();
  EXPECT_EQ(F(51), 70000);
  EXPECT_EQ(F(60), 0);
  EXPECT_EQ(RecordText(0), 'Y');
  // Single: the tax on 40,000 (8,172) plus 28% of 30,000, below the 16,976
  // of the table on 70,000.
  EXPECT_EQ(F(66), 16572);
  EXPECT_EQ(F(66), TaxFromTable(1, 40000) + 8400);
  EXPECT_EQ(F(69), 16976);  // line 16, the parent's rate being the child's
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
