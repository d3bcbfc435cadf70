// Whole returns with Form 2210, typed through the screens and brought up to
// date by the complete calculation: the penalty of each reaches Form 1040
// line 66 and the amount owed on line 65. Figures worked by hand from the
// 1995 Form 2210 (Parts II and IV) and its penalty worksheet: 10% a year to
// 06/30/95, 9% to 04/15/96.
//
// Every return: single, wages 60,000 with 4,000 withheld, taxable income
// 53,600 (3,900 standard deduction, one exemption), tax 11,980 from the Tax
// Table; 1994 tax 9,000, so the required annual payment is 9,000 (90% of
// 11,980 is 10,782), installments 2,250 and withholding 1,000 a quarter.
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/form2210.h"
#include "schedules_fixture.h"

namespace {

namespace f = f2210;

class Form2210WholeReturnTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    std::strcpy(g_dateText, "03/01/96");
    for (const char* id : {"W2", "W2T", "E", "T", "P"})
      if (!HasHandler(id)) GTEST_SKIP() << "Form 1040 or the W-2 forms are not in the table";
    // W-2 in cents: social security tax, social security wages, federal
    // income tax withheld, wages; the taxpayer's; line 6a checked.
    Store("W010 A", {{1, 372000}, {5, 6000000}, {11, 400000}, {12, 6000000}}, " T");
    Store("1040A", {}, "Y");
  }
  int32_t B(int field) { return Stored("1040B", field); }
  int32_t F2210(int field) { return Stored("2210A", field); }
  // Line 56 on the payments page: the 1995 estimates, then the amount
  // applied from 1994.
  void Line56(int32_t estimates, int32_t applied) {
    ASSERT_TRUE(Run("P", "<Enter><Enter>" + std::to_string(estimates) + "<Enter>" +
                             std::to_string(applied) + "<Enter><PgDn>"));
    ASSERT_EQ(B(f1040b::kEstimated1995), estimates);
    ASSERT_EQ(B(f1040b::kAppliedFrom1994), applied);
  }
  void PriorYearTax() { ASSERT_TRUE(Run("2210B", "9000<Enter><PgDn>")); }
};

// 6,000 of 1995 estimates, 1,500 each paid a month late: 05/15/95,
// 07/15/95, 10/15/95 and 02/15/96. Underpayments 1,250, 1,000, 750 and 500:
// (a) 1,250 x 30/365 x 10% = 10; (b) 1,000 x 15/365 x 10% = 4 and
// 1,000 x 15/365 x 9% = 4; (c) 750 x 30/365 x 9% = 6; (d) 500 x 31/366 x
// 9% = 4. Penalty 28; owed 11,980 - 10,000 + 28 = 2,008.
TEST_F(Form2210WholeReturnTest, EstimatesPaidLateAndDatedOnTheForm) {
  Line56(6000, 0);
  PriorYearTax();
  ASSERT_TRUE(Run("2210D", "051595<Enter>1500<Enter>071595<Enter>1500<Enter>101595<Enter>1500<Enter>"
                           "021596<Enter>1500<Enter><Enter><Enter><Enter><Enter><Enter><Enter>"
                           "041596<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(B(f1040b::kTotalTax), 11980);
  EXPECT_EQ(F2210(f::kRequiredAnnual), 9000);
  const int32_t under[] = {1250, 1000, 750, 500};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(F2210(f::kUnderpayment + k), under[k]) << k;
  EXPECT_EQ(F2210(f::kBalanceDue), 1980);
  EXPECT_EQ(F2210(f::kPenalty), 28);
  EXPECT_EQ(B(f1040b::kPenalty), 28);   // line 66
  EXPECT_EQ(B(f1040b::kOwed), 2008);    // line 65
}

// The same 6,000 on line 56 but no date on Form 2210: only the withholding
// counts. Underpayments 1,250, 2,250, 2,250, 2,250: (a) 17 + 5 + 5,
// (b) 9 + 14 + 68 + 4 + 13, (c) 59 + 59, (d) 2,250 x 91/366 x 9% = 50.
// Penalty 303, and the calculation says the dates are missing.
TEST_F(Form2210WholeReturnTest, EstimatesOnLine56WithoutDates) {
  Line56(6000, 0);
  PriorYearTax();
  ASSERT_TRUE(Run("2210D", "<s-tab>041596<Enter><PgDn>"));
  Calculate();
  EXPECT_TRUE(DiagnosticRaised(kDiag2210PaymentsNotLine56));
  EXPECT_EQ(F2210(f::kPenalty), 303);
  EXPECT_EQ(B(f1040b::kPenalty), 303);
  EXPECT_EQ(B(f1040b::kOwed), 1980 + 303);
}

// A 1994 overpayment of 6,000 applied to 1995 is paid on 04/15/95: 7,000
// with the first quarter's withholding covers every installment. No penalty.
TEST_F(Form2210WholeReturnTest, OverpaymentAppliedFrom1994) {
  Line56(0, 6000);
  PriorYearTax();
  ASSERT_TRUE(Run("2210D", "<s-tab>041596<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(F2210(f::kAppliedPayment), 6000);
  EXPECT_EQ(F2210(f::kPaidByDueDate), 6000);
  EXPECT_EQ(F2210(f::kOverpayment), 4750);
  EXPECT_EQ(F2210(f::kPenalty), 0);
  EXPECT_EQ(B(f1040b::kPenalty), 0);
  EXPECT_EQ(B(f1040b::kOwed), 1980);
}

// No tax on a 12-month 1994 return, answered on screen 2210B: no payment is
// required and there is no penalty, although nothing was paid but the
// withholding. Without the answer the 90% rule asks for 10,782.
TEST_F(Form2210WholeReturnTest, NoTaxIn1994) {
  ASSERT_TRUE(Run("2210B", "<s-tab>y<Enter><PgDn>"));
  ASSERT_TRUE(Run("2210D", "<s-tab>041596<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(F2210(f::kRequiredAnnual), 0);
  EXPECT_EQ(F2210(f::kPenalty), 0);
  EXPECT_EQ(B(f1040b::kPenalty), 0);
  EXPECT_EQ(B(f1040b::kOwed), 7980);

  ASSERT_TRUE(Run("2210B", "<s-tab>n<Enter><PgDn>"));
  Calculate();
  EXPECT_EQ(F2210(f::kRequiredAnnual), 10782);
  EXPECT_GT(B(f1040b::kPenalty), 0);
}

}  // namespace
