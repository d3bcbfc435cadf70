// Form 2210 in the program: its six screens typed the way a user types them
// on a real return file, the penalty shown on screen 2210F, and a whole
// return through the complete calculation, where the penalty reaches Form
// 1040 line 66 and the amount owed on line 65 (figures worked by hand).
#include <cstring>
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/form2210.h"
#include "schedules_fixture.h"

namespace {

namespace f = f2210;

class Form2210ScreensTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    std::strcpy(g_dateText, "03/01/96");
  }
  // The value shown in the field that starts at (column, row), blanks cut.
  static std::string Shown(int column, int row, int cells) {
    std::string s = Cell(column, row, cells);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  int32_t F2210(int field) { return Stored("2210A", field); }
};

// This year's tax 12,000 with 4,000 withheld and 1,000 of 1994 overpayment
// applied on the return; last year's tax 11,000; payments of 1,700 on
// 06/15/95, 10/15/95 and 02/15/96, the balance paid on 04/15/96.
TEST_F(Form2210ScreensTest, TypedThroughTheScreens) {
  Summary(summary::kTaxAfterCredits) = 12000;
  Summary(summary::kTotalTax) = 12000;
  Summary(summary::kFederalWithheld) = 4000;
  Summary(summary::kAppliedFrom1994) = 1000;
  Summary(summary::kEstimatedPayments) = 5100;
  Summary(summary::kTotalPayments) = 10100;

  ASSERT_TRUE(Run("2210", "y<Enter><PgDn>"));
  ASSERT_TRUE(Run("2210B", "11000<Enter><PgDn>"));
  EXPECT_EQ(Shown(70, 19, 10), "11,000");  // line 13 of the worksheet
  ASSERT_TRUE(Run("2210C", "<PgDn>"));
  EXPECT_EQ(Shown(70, 14, 10), "12,000");  // line 8
  EXPECT_EQ(Shown(59, 15, 10), "10,800");  // line 9
  EXPECT_EQ(Shown(70, 20, 10), "10,800");  // line 13
  // 2210D: the right column's first row, then the left column's rows.
  ASSERT_TRUE(Run("2210D",
                  "<Enter><Enter>061595<Enter>1700<Enter><Enter><Enter>"
                  "101595<Enter>1700<Enter><Enter><Enter>021596<Enter>1700<Enter>"
                  "<Enter><Enter>041596<Enter><PgDn>"));
  EXPECT_EQ(Row(9).substr(31, 8), "04/15/95");
  EXPECT_EQ(Shown(42, 9, 10), "1,000");
  EXPECT_EQ(Row(11).substr(31, 8), "10/15/95");
  EXPECT_EQ(Shown(69, 15, 10), "1,900");  // balance due
  EXPECT_EQ(Shown(15, 12, 10), "1,000");  // withholding on 01/15/96

  EXPECT_FALSE(Run("2210E", ""));
  EXPECT_EQ(Shown(41, 7, 9), "2,700");    // line 21 (a)
  EXPECT_EQ(Shown(71, 10, 9), "1,700");   // paid by 01/15/96 (d)
  EXPECT_EQ(Shown(61, 17, 9), "2,400");   // underpayment (c)
  EXPECT_FALSE(Run("2210F", ""));
  EXPECT_EQ(Shown(43, 6, 6), "61");       // (a) days in period 1
  EXPECT_EQ(Shown(41, 7, 9), "12");
  EXPECT_EQ(Shown(63, 10, 6), "107");     // (c) days to the end of 1995
  EXPECT_EQ(Shown(61, 11, 9), "31");
  EXPECT_EQ(Shown(73, 14, 6), "91");      // (d) to the payment of 04/15/96
  EXPECT_EQ(Shown(71, 15, 9), "29");
  EXPECT_EQ(Shown(70, 17, 10), "91");
  EXPECT_EQ(Shown(70, 18, 10), "91");
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 91);
  EXPECT_EQ(F2210(f::kPenalty), 91);
  GetRec(&g_workRecord2, "2210A");
  EXPECT_EQ(g_workRecord2.text[f::kReasons], 'Y');
}

TEST_F(Form2210ScreensTest, TheAdjustmentIsTypedAsAReduction) {
  Summary(summary::kTaxAfterCredits) = 10000;
  Summary(summary::kTotalTax) = 10000;
  ASSERT_TRUE(Run("2210E", "1000<Enter><PgDn>"));  // (a) by the annualized method
  EXPECT_FALSE(Run("2210F", "50<Enter>"));
  EXPECT_EQ(Shown(70, 17, 10), "92");
  EXPECT_EQ(Shown(59, 18, 10), "50-");
  EXPECT_EQ(Shown(70, 18, 10), "42");
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 42);
}

// No tax on a full-year 1994 return: answered on screen 2210B, kept on file,
// no penalty; the same return without the answer owes one.
TEST_F(Form2210ScreensTest, NoTaxIn1994IsAskedOnTheScreen) {
  Summary(summary::kTaxAfterCredits) = 11980;
  Summary(summary::kTotalTax) = 11980;
  Summary(summary::kFederalWithheld) = 4000;
  ASSERT_TRUE(Run("2210", "y<Enter><PgDn>"));
  ASSERT_TRUE(Run("2210B", "<PgDn>"));
  EXPECT_GT(Summary(summary::kEstimatedTaxPenalty), 0);
  EXPECT_EQ(F2210(f::kRequiredAnnual), 10782);  // 90% of 11,980
  EXPECT_NE(Row(21).find("cover 12 months and show no tax (Y/N)"), std::string::npos);
  ASSERT_TRUE(Run("2210B", "<s-tab>y<Enter><PgDn>"));
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 0);
  EXPECT_EQ(F2210(f::kRequiredAnnual), 0);
  EXPECT_EQ(F2210(f::kPenalty), 0);
  GetRec(&g_workRecord2, "2210A");
  EXPECT_EQ(g_workRecord2.text[f::kNoTax1994], 'Y');
}

class Form2210ReturnTest : public Form2210ScreensTest {
 protected:
  void SetUp() override {
    Form2210ScreensTest::SetUp();
    for (const char* id : {"W2", "W2T", "E", "T"})
      if (!HasHandler(id)) GTEST_SKIP() << "Form 1040 or the W-2 forms are not in the table";
  }
  int32_t B(int field) { return Stored("1040B", field); }
};

// Single, wages 60,000 with 5,000 withheld, 2,000 of 1995 estimated tax on
// line 56: taxable income 53,600 (3,900 standard deduction, one exemption)
// and tax 11,980 from the Tax Table. 1994 tax 9,000: required payment 9,000
// (90% of 11,980 is 10,782), installments of 2,250, withholding 1,250 a
// quarter, the 2,000 paid on 04/15/95 as dated on Form 2210. Columns (c) and (d) are 1,000 and
// 2,000 short: (c) 1,000 x 107/365 x 9% = 26 to the end of 1995 and
// 1,000 x 15/366 x 9% = 4 to 01/15/96; (d) 2,000 x 91/366 x 9% = 45 to the
// balance paid on 04/15/96. Penalty 75.
TEST_F(Form2210ReturnTest, PenaltyReachesLine66AndTheAmountOwed) {
  std::string text = " T";
  Store("W010 A", {{1, 60000 * 62 / 10}, {5, 6000000}, {11, 500000}, {12, 6000000}}, text.c_str());
  Store("1040A", {}, "Y");
  Store("1040B", {{f1040b::kEstimated1995, 2000}});

  // Form 2210 not filled in: the calculation only points the penalty out.
  Calculate();
  EXPECT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagMayOwePenalty);
  EXPECT_EQ(B(f1040b::kTotalTax), 11980);
  EXPECT_EQ(B(f1040b::kPenalty), 0);
  EXPECT_EQ(B(f1040b::kOwed), 4980);

  ASSERT_TRUE(Run("2210B", "9000<Enter><PgDn>"));
  ASSERT_TRUE(Run("2210D", "<s-tab>041596<Enter><PgDn>"));
  // Line 56's estimates count only once dated on the form.
  Calculate();
  EXPECT_TRUE(DiagnosticRaised(kDiag2210PaymentsNotLine56));
  ASSERT_TRUE(Run("2210D", "041595<Enter>2000<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(F2210(f::kRequiredAnnual), 9000);
  EXPECT_EQ(F2210(f::kUnderpayment + 2), 1000);
  EXPECT_EQ(F2210(f::kUnderpayment + 3), 2000);
  EXPECT_EQ(F2210(f::kPeriodFields[1] + 5), 26);
  EXPECT_EQ(F2210(f::kPeriodFields[2] + 5), 4);
  EXPECT_EQ(F2210(f::kPeriodFields[2] + 7), 45);
  EXPECT_EQ(F2210(f::kPenalty), 75);
  EXPECT_EQ(B(f1040b::kPenalty), 75);     // line 66
  EXPECT_EQ(B(f1040b::kOwed), 5055);      // line 65: 11,980 - 7,000 + 75
  EXPECT_EQ(Summary(summary::kAmountOwed), 5055);
  EXPECT_EQ(PresenceBits() & presence::kForm2210, presence::kForm2210);

  // No balance-due date: the calculation asks for one.
  ASSERT_TRUE(Run("2210D", "<s-tab> <Enter><PgDn>"));
  Calculate();
  EXPECT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiag2210NeedsPayDate);
}

}  // namespace
