// Schedule R, Form 2441, Form 6251 and Form 8615 in a real return: typed
// through their screens, shown computed, and brought into Form 1040 by the
// complete calculation, each result checked against figures worked by hand
// from the 1995 forms, instructions and tax table.
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "records/6251A.h"
#include "schedules_fixture.h"

namespace {

namespace r = record_6251a;

class CreditsAmtTest : public ReturnFixture {
 protected:
  static std::string Amount(int column, int row, int cells = 10) {
    std::string s = Cell(column, row, cells);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  static bool ScreenHas(const std::string& text) {
    for (const std::string& row : plat::headless::Screen())
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(CreditsAmtTest, ScheduleRTypedAndShown) {
  Summary(summary::kAgi) = 9000;
  Summary(summary::kSocSecTotal) = 3000;
  ASSERT_TRUE(Run("RQ", "y<Enter><PgDn>"));
  EXPECT_EQ(Amount(76, 13, 2), "1");  // box 1
  EXPECT_EQ(Stored("R010", 16), 188);
  EXPECT_EQ(Summary(summary::kElderlyCredit), 188);
  EXPECT_FALSE(Run("RC", ""));
  EXPECT_EQ(Amount(70, 4), "5,000");  // line 10
  EXPECT_EQ(Amount(53, 9), "3,000");  // 13a
  EXPECT_EQ(Amount(53, 15), "750");   // 17
  EXPECT_EQ(Amount(70, 17), "1,250"); // 19
  EXPECT_EQ(Amount(70, 19), "188");   // the credit
  EXPECT_FALSE(Run("RW", ""));
  EXPECT_EQ(Cell(77, 4, 3), "NO ");
  EXPECT_EQ(Amount(70, 13), "33,750");
}

TEST_F(CreditsAmtTest, Form2441TypedAndShown) {
  Summary(summary::kWages) = 30000;
  Summary(summary::kAgi) = 30000;
  ASSERT_TRUE(Run("2441", "Little Ones Care<Enter>12 Main St<Enter>12-3456789<Enter>5000<Enter>"
                          "Springfield IL<Enter><Enter><Enter><Enter><Enter><Enter>"
                          "<Enter><Enter>2<Enter><PgDn>"));
  EXPECT_EQ(Stored("2441A", 10), 5000);
  EXPECT_EQ(Stored("2441A", 1), 2);
  EXPECT_EQ(Stored("2441A", 49), 960);
  GetRec(&g_workRecord2, "2441A");
  EXPECT_EQ(std::string(g_workRecord2.text + 10, 16), "Little Ones Care");
  EXPECT_EQ(std::string(g_workRecord2.text + 60, 14), "Springfield IL");
  EXPECT_EQ(Summary(summary::kDependentCareCredit), 960);
  EXPECT_FALSE(Run("2441B", ""));
  EXPECT_EQ(Amount(70, 7), "4,800");    // line 4
  EXPECT_EQ(Amount(70, 8), "30,000");   // line 5
  EXPECT_EQ(Amount(70, 10), "30,000");  // line 6, a single parent's own
  EXPECT_EQ(Amount(75, 14, 3), "20");   // line 9
  EXPECT_EQ(Amount(70, 20), "960");     // line 11
}

TEST_F(CreditsAmtTest, ParentsFilingStatusRefusedOutside1To5) {
  EXPECT_FALSE(Run("8615", "<Enter><Enter>6<Enter>"));
  EXPECT_TRUE(ScreenHas("MUST BE 1 thru 5"));
  ASSERT_TRUE(Run("8615", "<Enter><Enter>3<Enter><PgDn>"));
  EXPECT_EQ(Stored("8615A", 0), 3);
}

// Whole returns through the forms that exist.
class CreditsAmtReturnTest : public CreditsAmtTest {
 protected:
  void SetUp() override {
    CreditsAmtTest::SetUp();
    for (const char* id : {"W2", "W2T", "E", "T", "BI"})
      if (!HasHandler(id)) GTEST_SKIP() << "Form 1040, the W-2s or Schedule B are not in the table";
  }
  // A W-2 of the taxpayer as its screen stores it (cents): wages, federal tax.
  void W2(int32_t wages, int32_t federal) {
    Store("W010 A", {{1, wages * 62 / 10}, {5, wages * 100}, {11, federal * 100}, {12, wages * 100}},
          " T");
  }
  int32_t B(int field) { return Stored("1040B", field); }
};

TEST_F(CreditsAmtReturnTest, SingleParentWithTwoChildrenInDayCare) {
  W2(30000, 3000);
  Store("1040A", {{f1040a::kChildrenWithYou, 2}}, "Y");
  ASSERT_TRUE(Run("2441", "Little Ones Care<Enter><Enter><Enter>5000<Enter><Enter><Enter><Enter>"
                          "<Enter><Enter><Enter><Enter><Enter>2<Enter><PgDn>"));
  Calculate();
  EXPECT_FALSE(DiagnosticRaised(kDiagNeed6251For2441));
  // AGI 30,000 less 3,900 and three exemptions of 2,500: 18,600; the tax
  // table's 18,600-18,650 row is 2,794. Credit: 20% of 4,800.
  EXPECT_EQ(B(f1040b::kTaxableIncome), 18600);
  EXPECT_EQ(B(f1040b::kTax), 2794);
  EXPECT_EQ(B(f1040b::kCareCredit), 960);
  EXPECT_EQ(B(f1040b::kLine46), 1834);
  EXPECT_EQ(Summary(summary::kTaxableCareBenefits), 0);
}

TEST_F(CreditsAmtReturnTest, AlternativeMinimumTaxOnIncentiveStockOptions) {
  W2(80000, 15000);
  Store("1040A", {}, "Y");
  ASSERT_TRUE(Run("6251", "<Enter><Enter><Enter><Enter><Enter>150000<Enter><PgDn>"));
  Calculate();
  // Taxable income 73,600: 12,798.50 + 31% of 17,075 = 18,091.75.
  EXPECT_EQ(B(f1040b::kTax), 18092);
  // Line 21 = 3,900 + 150,000 + 76,100 = 230,000; exemption 33,750 less 25%
  // of 117,500 is 4,375; 28% of 225,625 less 3,500 is 59,675.
  EXPECT_EQ(Stored("6251A", r::kLine21Amti), 230000);
  EXPECT_EQ(Stored("6251A", r::kLine22Exemption), 4375);
  EXPECT_EQ(Stored("6251A", r::kLine24TentativeTaxBeforeCredit), 59675);
  EXPECT_EQ(Stored("6251A", r::kLine28AlternativeMinimumTax), 41583);
  EXPECT_EQ(B(f1040b::kAmt), 41583);
  EXPECT_FALSE(DiagnosticRaised(kDiagMayNeed6251));
}

TEST_F(CreditsAmtReturnTest, WithoutForm6251TheTaxIsOnlyDiagnosed) {
  if (!HasHandler("AT")) GTEST_SKIP() << "Schedule A is not in the table";
  W2(200000, 50000);
  Store("1040A", {}, "Y");
  ASSERT_TRUE(Run("AT", "60000<Enter><PgDn>"));  // state and local taxes
  Calculate();
  // Itemized 60,000 less 3% of 85,300 (2,559); the exemption of 2,500 less
  // 70% (35 steps of 2,500 over 114,700): taxable income 141,809, taxed
  // 31,832.50 + 36% of 23,859 = 40,421.74.
  EXPECT_EQ(B(f1040b::kLine35), 142559);
  EXPECT_EQ(B(f1040b::kTaxableIncome), 141809);
  EXPECT_EQ(B(f1040b::kTax), 40422);
  // Form 6251 would add back the taxes: 200,000 less an exemption of 11,875
  // at 28% less 3,500 is 49,175, so 8,753 of minimum tax; not on file, it is
  // only diagnosed.
  EXPECT_TRUE(DiagnosticRaised(kDiagMayNeed6251));
  EXPECT_EQ(B(f1040b::kAmt), 0);
  EXPECT_FALSE(OnFile("6251A"));

  ASSERT_TRUE(Run("6251", "0<Enter><PgDn>"));  // the form is filled in
  Calculate();
  EXPECT_FALSE(DiagnosticRaised(kDiagMayNeed6251));
  EXPECT_EQ(Stored("6251A", r::kLine21Amti), 200000);
  EXPECT_EQ(Stored("6251A", r::kLine22Exemption), 11875);
  EXPECT_EQ(Stored("6251A", r::kLine24TentativeTaxBeforeCredit), 49175);
  EXPECT_EQ(B(f1040b::kAmt), 8753);
}

TEST_F(CreditsAmtReturnTest, ChildsInterestTaxedAtTheParentsRate) {
  Store("1040B", {}, "    Y");  // 33b: someone can claim the child
  ASSERT_TRUE(Run("BI", "First Savings<Enter>3000<Enter><PgDn>"));
  ASSERT_TRUE(Run("8615", "Pat Parent<Enter>123-45-6789<Enter>2<Enter><PgDn>"));
  ASSERT_TRUE(Run("8615B", "50000<Enter><Enter><Enter><Enter>8937<Enter><PgDn>"));
  Calculate();
  // Standard deduction 650, no exemption: taxable income 2,350. Line 5 is
  // 1,700; joint tax on 51,700 is 9,413, less the parent's 8,937 = 476; the
  // child's tax on 650 is 99: 575, above the 354 on 2,350.
  EXPECT_EQ(B(f1040b::kTaxableIncome), 2350);
  EXPECT_EQ(Stored("8615A", 51), 1700);
  EXPECT_EQ(Stored("8615A", 54), 9413);
  EXPECT_EQ(Stored("8615A", 59), 476);
  EXPECT_EQ(Stored("8615A", 61), 99);
  EXPECT_EQ(Stored("8615A", 66), 354);
  EXPECT_EQ(Stored("8615A", 69), 575);
  EXPECT_EQ(B(f1040b::kForm8615Tax), 575);
  EXPECT_EQ(B(f1040b::kTax), 575);
  EXPECT_FALSE(DiagnosticRaised(kDiag8615NeedsSingle));
  EXPECT_FALSE(DiagnosticRaised(kDiag8615NeedsParentStatus));
  EXPECT_TRUE(DiagnosticRaised(kDiag6251NotForChildren));
}

TEST_F(CreditsAmtReturnTest, ElderlyCreditOfASingleTaxpayerOver65) {
  W2(9000, 300);
  Store("1040A", {}, "Y");
  Store("1040B", {}, "Y");  // 33a: you were 65 or older
  ASSERT_TRUE(Run("RQ", "y<Enter><PgDn>"));
  Calculate();
  // Standard deduction 3,900 + 950, one exemption: 1,650, tax 249. Schedule
  // R: 5,000 less one-half of 1,500 is 4,250, 15% is 637.50.
  EXPECT_EQ(B(f1040b::kTax), 249);
  EXPECT_EQ(Stored("R010", 14), 638);
  EXPECT_EQ(B(f1040b::kElderlyCredit), 638);
  EXPECT_EQ(B(f1040b::kLine46), 0);
  EXPECT_FALSE(DiagnosticRaised(kDiagNeed6251ForScheduleR));
}

}  // namespace
