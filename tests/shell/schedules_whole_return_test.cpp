// Whole returns through every form that exists: the W-2 as stored by its
// screen, Form 1040's boxes, and Schedules A and B typed on their screens;
// one complete calculation, then Form 1040 checked line by line against
// figures worked by hand from the 1995 forms and instructions.
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "schedules_fixture.h"

namespace {

class WholeReturnTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    for (const char* id : {"W2", "W2T", "E", "T", "G"})
      if (!HasHandler(id)) GTEST_SKIP() << "Form 1040 or the W-2 forms are not in the table";
  }
  // A W-2 of the taxpayer ("T") or spouse ("S") as its screen stores it
  // (cents): box 1 wages, 2 federal tax, 3 and 4 social security wages and
  // tax, 17 state tax; amounts given in dollars.
  void W2(const char* key, const char* owner, int32_t wages, int32_t federal, int32_t state) {
    std::string text = std::string(" ") + owner;
    Store(key, {{1, wages * 62 / 10}, {5, wages * 100}, {11, federal * 100}, {12, wages * 100},
                {18, state * 100}},
          text.c_str());
  }
  int32_t A(int field) { return Stored("1040A", field); }
  int32_t B(int field) { return Stored("1040B", field); }
  std::string MarkerOn13() {
    GetRec(&g_workRecord2, "1040A");
    return std::string(g_workRecord2.text + f1040a::kGainMarker, 3);
  }
};

TEST_F(WholeReturnTest, WageEarnerWithInterestDividendsAndItemizedDeductions) {
  W2("W010 A", "T", 48000, 6000, 2100);
  Store("1040A", {}, "Y");  // line 6a: yourself
  ASSERT_TRUE(Run("BI", "First Savings<Enter>300<Enter><Enter>Credit Union<Enter>250<Enter><PgDn>"));
  ASSERT_TRUE(Run("BD", "Index Fund<Enter>1000<Enter><PgDn>"));
  ASSERT_TRUE(Run("BD", "<s-tab>400<Enter><PgDn>"));
  ASSERT_TRUE(Run("BF", "n<Enter><Enter>n<Enter><PgDn>"));
  ASSERT_TRUE(Run("AM", "Doctors<Enter>5000<Enter><PgDn>"));
  ASSERT_TRUE(Run("AT", "<Enter><Enter>2400<Enter><PgDn>"));
  ASSERT_TRUE(Run("AI", "7500<Enter><PgDn>"));
  ASSERT_TRUE(Run("AC", "1<Enter>50<Enter>Church<Enter>1200<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);

  EXPECT_EQ(A(f1040a::kWages), 48000);          // line 7
  EXPECT_EQ(A(f1040a::kTaxableInterest), 550);  // 8a
  EXPECT_EQ(A(f1040a::kDividends), 600);        // 9
  EXPECT_EQ(A(f1040a::kCapitalGain), 400);      // 13, no Schedule D
  EXPECT_EQ(MarkerOn13(), "CGD");
  EXPECT_EQ(A(f1040a::kAgi), 49550);            // 31
  // Schedule A: medical 5,000 - 3,716 (7.5% of 49,550); taxes 2,100 from
  // the W-2 and 2,400; interest 7,500; gifts 1,200.
  EXPECT_EQ(Stored("A010", 6), 3716);
  EXPECT_EQ(Stored("A010", 7), 1284);
  EXPECT_EQ(Stored("A010", 11), 4500);
  EXPECT_EQ(Stored("A010", 50), 14484);
  EXPECT_EQ(B(f1040b::kDeductionUsed), 14484);  // 34, above the 3,900
  EXPECT_EQ(B(f1040b::kLine35), 35066);
  EXPECT_EQ(B(f1040b::kExemptionAmount), 2500);
  EXPECT_EQ(B(f1040b::kTaxableIncome), 32566);
  // Tax Table, Single, 32,550-32,600: 3,502.50 + 28% of 9,225 = 6,085.50.
  EXPECT_EQ(B(f1040b::kTax), 6086);
  EXPECT_EQ(B(f1040b::kWithheld), 6000);        // 55
  EXPECT_EQ(SharedText(shared_text::kItemized), 'Y');
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), ' ');

  // Nothing left to change for a second calculation.
  std::string once = FileBytes();
  Calculate();
  EXPECT_EQ(FileBytes(), once);
}

TEST_F(WholeReturnTest, CapitalGainDistributionsTaxedByTheWorksheet) {
  W2("W010 A", "T", 80000, 15000, 0);
  Store("1040A", {}, "Y");
  ASSERT_TRUE(Run("BD", "Growth Fund<Enter>6000<Enter><PgDn>"));
  ASSERT_TRUE(Run("BD", "<s-tab>5000<Enter><PgDn>"));
  ASSERT_TRUE(Run("BF", "n<Enter><Enter>n<Enter><PgDn>"));
  Calculate();
  EXPECT_EQ(A(f1040a::kDividends), 1000);
  EXPECT_EQ(A(f1040a::kCapitalGain), 5000);
  EXPECT_EQ(MarkerOn13(), "CGD");
  EXPECT_EQ(A(f1040a::kAgi), 86000);
  EXPECT_EQ(B(f1040b::kTaxableIncome), 79600);  // standard deduction 3,900
  // Worksheet: tax on 74,600 (18,402) + 28% of 5,000 (1,400) = 19,802,
  // below the regular tax on 79,600 (19,952).
  EXPECT_EQ(Summary(summary::kCapitalGainWorksheetTax), 19802);
  EXPECT_EQ(B(f1040b::kTax), 19802);
  EXPECT_EQ(SharedText(shared_text::kItemized), 'N');
}

TEST_F(WholeReturnTest, SeparateReturnWhoseSpouseItemizes) {
  SetStatus(3);
  W2("W010 A", "T", 30000, 3000, 0);
  Store("1040A", {}, "Y");
  Store("1040B", {}, "     Y");  // line 33c
  ASSERT_TRUE(Run("AT", "<Enter>600<Enter><PgDn>"));  // 600 of state tax
  Calculate();
  EXPECT_EQ(A(f1040a::kAgi), 30000);
  // Itemized 600, below the 3,275 standard deduction, which line 33c denies.
  EXPECT_EQ(Summary(summary::kStandardDeduction), 0);
  EXPECT_EQ(B(f1040b::kDeductionUsed), 600);
  EXPECT_EQ(B(f1040b::kTaxableIncome), 30000 - 600 - 2500);
}

TEST_F(WholeReturnTest, DiagnosticsOfTheWagesAndForm1040) {
  // A spouse's W-2 on a single return, 3,800 of social security tax by one
  // employer, and neither line 6a nor 33b checked.
  Store("W010 A", {{1, 380000}, {5, 6000000}, {12, 6000000}}, " S");
  Calculate();
  bool excess = false, spouse = false, neither = false;
  for (int i = 0; i < DiagnosticCount(); ++i) {
    excess = excess || DiagnosticAt(i) == kDiagExcessFicaOneEmployer;
    spouse = spouse || DiagnosticAt(i) == kDiagSpouseW2NotJoint;
    neither = neither || DiagnosticAt(i) == kDiagNeither6aNor33b;
  }
  EXPECT_TRUE(excess);
  EXPECT_TRUE(spouse);
  EXPECT_TRUE(neither);
  for (int i = 0; i < DiagnosticCount(); ++i)
    EXPECT_EQ(Trimmed(3 + i), DiagnosticMessage(DiagnosticAt(i)));
  Reopen();
  for (int i = 0; i < DiagnosticCount(); ++i) EXPECT_EQ(Stored("CALC", i), DiagnosticAt(i));
}

}  // namespace
