// Form 2210: the required annual payment and when no penalty is due, the
// installments, last year's tax with the 110% rule, the day numbers, and the
// penalty by the regular method over the three rate periods of 1995-96 with
// payments on, between and after the due dates, worked by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "forms/diagnostics.h"
#include "forms/form2210.h"
#include "forms/form2210_screens.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace f = f2210;

class Form2210Test : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    plat::headless::Start([] {});
    InitScreen();
    std::strcpy(g_dateText, "03/01/96");
    g_screenRecord.onFile = true;  // the user has filled in the form
  }
  void TearDown() override {
    EndCollectingDiagnostics();
    FormsTest::TearDown();
  }
  static int32_t& A(int n) { return RecordAmount(n); }
  static void Date(int pos, const char* text) { std::memcpy(g_screenRecord.text + pos, text, 8); }
  // Payment A(100 + i) with its date.
  static void Pay(int i, int32_t amount, const char* date) {
    A(f::kFirstPayment + i) = amount;
    Date(f::kPaymentDate + 8 * i, date);
  }
  // This year's tax after credits and withholding, last year's tax.
  static void Taxes(int32_t tax, int32_t withheld, int32_t priorTax) {
    Summary(summary::kTaxAfterCredits) = tax;
    Summary(summary::kTotalTax) = tax;
    Summary(summary::kFederalWithheld) = withheld;
    A(f::kPriorTax) = priorTax;
  }
  static void Compute() { Form2210Handler(kModeCompute); }
  static std::vector<int> Diagnostics() {
    std::vector<int> out;
    for (int i = 0; i < DiagnosticCount(); ++i) out.push_back(DiagnosticAt(i));
    return out;
  }
  static int32_t Days(int period, int column) { return A(f::kPeriodFields[period - 1] + 2 * column); }
  static int32_t Penalty(int period, int column) {
    return A(f::kPeriodFields[period - 1] + 2 * column + 1);
  }
};

TEST(Form2210Days, CountFromTheEndOf1979) {
  EXPECT_EQ(DayNumber("01/01/80"), 1);
  EXPECT_EQ(DayNumber("03/01/80"), 61);  // 1980 is a leap year
  EXPECT_EQ(DayNumber("01/01/81"), 367);
  EXPECT_EQ(DayNumber("06/30/95") - DayNumber("04/15/95"), 76);
  EXPECT_EQ(DayNumber("12/31/95") - DayNumber("06/30/95"), 184);
  EXPECT_EQ(DayNumber("04/15/96") - DayNumber("12/31/95"), 106);
  EXPECT_EQ(DayNumber("        "), kNoDate);
  EXPECT_EQ(DayNumber(""), kNoDate);
  EXPECT_EQ(DayNumber("13/01/95"), kNoDate);
  EXPECT_GT(kNoDate, DayNumber("12/31/99"));
}

TEST_F(Form2210Test, EraseTextNamesTheWholeForm) {
  EXPECT_EQ(Form2210Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 2210");
}

// Lines 2 to 13 and whether Section A is reached at all.
TEST_F(Form2210Test, NoPenaltyWhenWithholdingCoversTheRequiredPayment) {
  struct Case {
    const char* what;
    int32_t tax, withheld, priorTax;
    int32_t line12, line13;
  };
  const Case cases[] = {
      {"under $500 after withholding", 10000, 9501, 20000, 0, 0},
      {"90% of this year's tax withheld", 10000, 9000, 12000, 12000, 9000},
      {"100% of last year's tax withheld", 10000, 6000, 5000, 5000, 5000},
      {"no tax last year: 90% rule alone", 10000, 9000, 0, 0, 9000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecord(&g_screenRecord);
    g_screenRecord.onFile = true;
    Taxes(c.tax, c.withheld, c.priorTax);
    A(f::kAdjustment) = 50;
    A(f::kPenalty) = 77;  // left over from an earlier computation
    Summary(summary::kEstimatedTaxPenalty) = 77;
    Compute();
    EXPECT_EQ(A(f::kCurrentTax), c.tax);
    EXPECT_EQ(A(f::kNinetyPercent), c.tax * 9 / 10);
    EXPECT_EQ(A(f::kWithholding), c.withheld);
    EXPECT_EQ(A(f::kPriorYearLine12), c.line12);
    EXPECT_EQ(A(f::kRequiredAnnual), c.line13);
    for (int n = 35; n <= 91; ++n) EXPECT_EQ(A(n), 0) << "field " << n;
    EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 0);
    EXPECT_EQ(Summary(summary::k2210Result), -50);
    EXPECT_EQ(PresenceBits() & presence::kForm2210, presence::kForm2210);
  }
}

TEST_F(Form2210Test, FiveHundredDollarsAfterWithholdingGoesOn) {
  Taxes(10000, 9500, 20000);
  Compute();
  EXPECT_EQ(A(f::kAfterWithholding), 500);
  EXPECT_EQ(A(f::kPriorYearLine12), 20000);
  EXPECT_EQ(A(f::kRequiredAnnual), 9000);
  EXPECT_EQ(A(f::kPenalty), 0);  // 9,500 withheld covers 9,000
}

TEST_F(Form2210Test, CurrentYearTaxFromTheSummary) {
  Summary(summary::kTaxAfterCredits) = 8000;
  Summary(summary::kSeTax) = 700;
  Summary(summary::kSeTax + 1) = 300;
  Summary(summary::kAlternativeMinimumTax) = 200;
  Summary(summary::kRecaptureTaxes) = 100;
  A(13) = 40;
  A(14) = 60;
  Summary(summary::kEarnedIncomeCredit) = 250;
  Summary(summary::kForm4136Credit) = 150;
  Summary(summary::kFederalWithheld) = 2000;
  Summary(summary::kExcessSocSec) = 500;
  A(f::kOtherWithholding) = 100;
  Compute();
  EXPECT_EQ(A(10), 1000);
  EXPECT_EQ(A(f::kOtherTaxes), 1400);
  EXPECT_EQ(A(f::kTaxPlusOther), 9400);
  EXPECT_EQ(A(f::kCredits), 400);
  EXPECT_EQ(A(f::kCurrentTax), 9000);
  EXPECT_EQ(A(f::kNinetyPercent), 8100);
  EXPECT_EQ(A(f::kFederalWithheld), 2500);
  EXPECT_EQ(A(f::kWithholding), 2600);
  EXPECT_EQ(A(f::kAfterWithholding), 6400);
}

TEST_F(Form2210Test, LastYearsTaxAndTheHundredTenPercentRule) {
  struct Case {
    int status;
    int32_t agi;
    int32_t line13;
  };
  const Case cases[] = {{1, 150001, 11000}, {1, 150000, 10000}, {3, 75001, 11000},
                        {3, 75000, 10000}, {2, 100000, 10000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agi);
    ClearRecord(&g_screenRecord);
    SetStatus(c.status);
    A(f::kPriorTax) = 9500;
    A(25) = 400;
    A(26) = 300;
    A(27) = 200;
    A(28) = 150;
    A(29) = 50;
    A(32) = 400;
    A(33) = 200;
    A(f::kPriorAgi) = c.agi;
    Compute();
    EXPECT_EQ(A(f::kPriorAdded), 1100);
    EXPECT_EQ(A(f::kPriorTotal), 10600);
    EXPECT_EQ(A(f::kPriorSubtracted), 600);
    EXPECT_EQ(A(f::kPriorAdjusted), 10000);
    EXPECT_EQ(A(f::kPriorTaxForLine12), c.line13);
  }
}

TEST_F(Form2210Test, EqualInstallmentsOrTheEnteredOnes) {
  Taxes(1112, 0, 2000);  // 90% = 1,001
  Compute();
  EXPECT_EQ(A(f::kRequiredAnnual), 1001);
  EXPECT_EQ(A(39), 250);
  EXPECT_EQ(A(40), 250);
  EXPECT_EQ(A(41), 250);
  EXPECT_EQ(A(42), 251);
  EXPECT_EQ(RecordText(f::kAnnualizedFlag), ' ');

  A(92) = 100;
  A(95) = 901;
  Compute();
  EXPECT_EQ(A(39), 100);
  EXPECT_EQ(A(40), 0);
  EXPECT_EQ(A(42), 901);
  EXPECT_EQ(RecordText(f::kAnnualizedFlag), 'Y');
}

// $1,000 short in column (a) alone (an entered installment), nothing paid.
class Form2210ColumnA : public Form2210Test {
 protected:
  void SetUp() override {
    Form2210Test::SetUp();
    Taxes(10000, 0, 0);
    A(92) = 1000;
  }
};

TEST_F(Form2210ColumnA, RunsToTheEndOfEveryRatePeriod) {
  Compute();
  EXPECT_EQ(A(f::kUnderpayment), 1000);
  EXPECT_EQ(Days(1, 0), 76);
  EXPECT_EQ(Penalty(1, 0), 21);  // 1,000 x 76/365 x 10%
  EXPECT_EQ(Days(2, 0), 184);
  EXPECT_EQ(Penalty(2, 0), 45);  // x 184/365 x 9%
  EXPECT_EQ(Days(3, 0), 106);
  EXPECT_EQ(Penalty(3, 0), 26);  // x 106/366 x 9%
  EXPECT_EQ(A(f::kPenaltyTotal), 92);
  EXPECT_EQ(A(f::kPenalty), 92);
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 92);
  EXPECT_EQ(PenaltyDetailCount(), 3);
}

TEST_F(Form2210ColumnA, APaymentInMayStopsPartOfIt) {
  Pay(1, 400, "05/15/95");
  Compute();
  // Paid after the due date: not in column (a), which stays 1,000 short.
  EXPECT_EQ(A(f::kPaidByDueDate), 0);
  EXPECT_EQ(A(f::kPaidByDueDate + 1), 400);
  EXPECT_EQ(A(f::kUnderpayment), 1000);
  // 400 x 30/365 x 10% = 3 and 600 x 76/365 x 10% = 12.
  EXPECT_EQ(Penalty(1, 0), 15);
  EXPECT_EQ(Days(1, 0), 76);
  ASSERT_GE(PenaltyDetailCount(), 2);
  EXPECT_EQ(PenaltyDetailAt(0).days, 30);
  EXPECT_EQ(PenaltyDetailAt(0).amount, 3);
  EXPECT_EQ(PenaltyDetailAt(1).days, 76);
  EXPECT_EQ(PenaltyDetailAt(1).amount, 12);
  EXPECT_EQ(PenaltyDetailAt(1).column, 0);
  EXPECT_EQ(PenaltyDetailAt(1).period, 1);
  EXPECT_EQ(Penalty(2, 0), 27);  // 600 x 184/365 x 9%
}

TEST_F(Form2210ColumnA, PaymentsOnOneDayAreOneEntry) {
  Pay(1, 150, "05/15/95");
  Pay(5, 250, "05/15/95");
  Compute();
  EXPECT_EQ(Penalty(1, 0), 15);
  EXPECT_EQ(PenaltyDetailAt(0).amount, 3);  // 400 x 30/365 x 10%, not 1 + 2
}

TEST_F(Form2210ColumnA, LateAndUndatedPaymentsDoNotStopIt) {
  Pay(1, 1000, "04/16/96");  // after the last rate period
  Pay(2, 1000, "        ");  // no date
  Compute();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(A(f::kPaidByDueDate + k), 0);
  EXPECT_EQ(A(f::kPenaltyTotal), 92);
}

TEST_F(Form2210ColumnA, TheAdjustmentOnlyLowersIt) {
  A(f::kAdjustment) = 50;
  Compute();
  EXPECT_EQ(A(f::kAdjustment), -50);
  EXPECT_EQ(A(f::kPenalty), 42);
  EXPECT_EQ(Summary(summary::k2210Result), -50);
  A(f::kAdjustment) = -500;
  Compute();
  EXPECT_EQ(A(f::kPenalty), 0);
}

TEST_F(Form2210ColumnA, NotFilledInTheCalculationOnlyPointsItOut) {
  g_screenRecord.onFile = false;
  BeginCollectingDiagnostics();
  Compute();
  EndCollectingDiagnostics();
  EXPECT_EQ(A(f::kPenalty), 92);
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 0);
  EXPECT_EQ(Diagnostics(), std::vector<int>{kDiagMayOwePenalty});
  EXPECT_EQ(PresenceBits() & presence::kForm2210, 0);
}

TEST_F(Form2210ColumnA, TheBalanceDueNeedsADateNotBeforeToday) {
  Summary(summary::kTotalPayments) = 2500;  // tax 10,000: 7,500 due
  BeginCollectingDiagnostics();
  Compute();
  EXPECT_EQ(A(f::kBalanceDue), 7500);
  EXPECT_EQ(Diagnostics(), std::vector<int>{kDiag2210NeedsPayDate});

  BeginCollectingDiagnostics();
  Date(f::kBalanceDueDate, "02/01/96");  // today is 03/01/96
  Compute();
  EXPECT_EQ(Diagnostics(), std::vector<int>{kDiag2210PayDateBeforeToday});

  BeginCollectingDiagnostics();
  Date(f::kBalanceDueDate, "04/15/96");
  Compute();
  EXPECT_TRUE(Diagnostics().empty());
  // The balance paid on 04/15/96 ends the penalty of column (a) then: the
  // same days and amounts as when it runs to the end.
  EXPECT_EQ(A(f::kPenaltyTotal), 92);
}

// Four equal installments of 2,700 (required 10,800: 90% of 12,000), 4,000
// withheld (1,000 a quarter), 1,000 of 1994 overpayment applied (04/15/95),
// estimated payments of 1,700 on 06/15/95, 1,700 on 10/15/95 (late for
// (c)), 1,700 on 02/15/96 (after the last due date) and the balance of
// 1,900 on 04/15/96.
TEST_F(Form2210Test, RegularMethodPaymentsOnAndAfterTheDueDates) {
  Taxes(12000, 4000, 11000);
  Summary(summary::kAppliedFrom1994) = 1000;
  Summary(summary::kEstimatedPayments) = 5100;
  Summary(summary::kTotalPayments) = 10100;
  Pay(1, 1700, "06/15/95");
  Pay(2, 1700, "10/15/95");
  Pay(3, 1700, "02/15/96");
  Date(f::kBalanceDueDate, "04/15/96");
  BeginCollectingDiagnostics();
  Compute();
  EXPECT_TRUE(Diagnostics().empty());

  EXPECT_EQ(A(f::kRequiredAnnual), 10800);
  EXPECT_EQ(A(f::kAppliedPayment), 1000);
  EXPECT_EQ(std::string(g_screenRecord.text + f::kPaymentDate, 8), "04/15/95");
  EXPECT_EQ(A(f::kBalanceDue), 1900);
  const int32_t paid[] = {1000, 1700, 0, 1700};
  const int32_t line26[] = {2000, 2000, 300, 300};
  const int32_t under[] = {700, 700, 2400, 2400};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(A(39 + k), 2700);
    EXPECT_EQ(A(f::kWithheldShare + k), 1000);
    EXPECT_EQ(A(f::kPaidByDueDate + k), paid[k]);
    EXPECT_EQ(A(f::kLine26 + k), line26[k]);
    EXPECT_EQ(A(f::kUnderpayment + k), under[k]);
    EXPECT_EQ(A(f::kOverpayment + k), 0);
  }
  EXPECT_EQ(A(f::kLine24), 2700);   // (b): 1,000 withheld + 1,700 paid
  EXPECT_EQ(A(f::kLine25), 700);    // (b): (a)'s underpayment comes first
  EXPECT_EQ(A(f::kLine24 + 2), 2700);
  EXPECT_EQ(A(f::kLine25 + 2), 2400);

  // (a) 700 is paid on 06/15/95 (61 days); (b) 700 runs from 06/15 to the end
  // of period 1 (15 days) and is paid on 09/15 (77 days); (c) 2,400 gets
  // 1,700 on 10/15 (30 days), 700 runs to 12/31 (107 days) and is paid on
  // 01/15/96 (15 days); (d) 2,400 gets 1,700 on 02/15/96 (31 days) and 700
  // on 04/15/96 (91 days).
  EXPECT_EQ(Days(1, 0), 61);
  EXPECT_EQ(Penalty(1, 0), 12);
  EXPECT_EQ(Days(2, 0), 0);
  EXPECT_EQ(Penalty(2, 0), 0);
  EXPECT_EQ(Days(1, 1), 15);
  EXPECT_EQ(Penalty(1, 1), 3);
  EXPECT_EQ(Days(2, 1), 77);
  EXPECT_EQ(Penalty(2, 1), 13);
  EXPECT_EQ(Days(2, 2), 107);
  EXPECT_EQ(Penalty(2, 2), 31);  // 13 + 18
  EXPECT_EQ(Days(3, 2), 15);
  EXPECT_EQ(Penalty(3, 2), 3);
  EXPECT_EQ(Days(3, 3), 91);
  EXPECT_EQ(Penalty(3, 3), 29);  // 13 + 16
  EXPECT_EQ(A(f::kPenaltyTotal), 91);
  EXPECT_EQ(A(f::kPenalty), 91);
  EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty), 91);

  struct Detail {
    int period, column;
    int32_t days, amount;
  };
  const Detail details[] = {{1, 0, 61, 12}, {1, 1, 15, 3},  {2, 1, 77, 13}, {2, 2, 30, 13},
                            {2, 2, 107, 18}, {3, 2, 15, 3}, {3, 3, 31, 13}, {3, 3, 91, 16}};
  ASSERT_EQ(PenaltyDetailCount(), 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PenaltyDetailAt(i).period, details[i].period);
    EXPECT_EQ(PenaltyDetailAt(i).column, details[i].column);
    EXPECT_EQ(PenaltyDetailAt(i).days, details[i].days);
    EXPECT_EQ(PenaltyDetailAt(i).amount, details[i].amount);
  }
}

// Which payments count: the 1994 overpayment applied is paid on 04/15/95,
// the 1995 estimated tax payments of Form 1040 line 56 only as dated on the
// form. Single, tax 11,980 (wages 60,000), 4,000 withheld, 1994 tax 9,000:
// required payment 9,000 (smaller of 90% of 11,980 = 10,782 and 9,000),
// installments of 2,250, withholding 1,000 a quarter. Worked by hand by the
// 1995 Form 2210 Part IV and the penalty worksheet of its instructions
// (10% to 06/30/95, 9% to 04/15/96).
TEST_F(Form2210Test, WhichPaymentsCount) {
  struct Case {
    const char* what;
    int32_t line56Estimates, appliedFrom1994;
    bool datedLate;
    int32_t penalty;
    bool differs;
  };
  const Case cases[] = {
      // 1,500 on 05/15/95, 07/15/95, 10/15/95 and 02/15/96: underpayments
      // 1,250, 1,000, 750, 500; (a) 1,250 x 30/365 x 10% = 10; (b) 1,000 x
      // 15/365 x 10% = 4 and 1,000 x 15/365 x 9% = 4; (c) 750 x 30/365 x 9%
      // = 6; (d) 500 x 31/366 x 9% = 4.
      {"1995 estimates each a month late", 6000, 0, true, 28, false},
      // 6,000 on 04/15/95 pays every installment in time.
      {"1994 overpayment applied", 0, 6000, false, 0, false},
      // Nothing dated: only the withholding counts. Underpayments 1,250,
      // 2,250, 2,250, 2,250: (a) 17 + 5 + 5, (b) 9 + 14 + 68 + 4 + 13,
      // (c) 59 + 59, (d) 2,250 x 91/366 x 9% = 50.
      {"1995 estimates on line 56 but not dated", 6000, 0, false, 303, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearRecord(&g_screenRecord);
    g_screenRecord.onFile = true;
    Taxes(11980, 4000, 9000);
    Summary(summary::kEstimatedPayments) = c.line56Estimates;
    Summary(summary::kAppliedFrom1994) = c.appliedFrom1994;
    if (c.datedLate) {
      Pay(1, 1500, "05/15/95");
      Pay(2, 1500, "07/15/95");
      Pay(3, 1500, "10/15/95");
      Pay(4, 1500, "02/15/96");
    }
    Date(f::kBalanceDueDate, "04/15/96");
    BeginCollectingDiagnostics();
    Compute();
    EXPECT_EQ(A(f::kRequiredAnnual), 9000);
    EXPECT_EQ(A(f::kAppliedPayment), c.appliedFrom1994);
    EXPECT_EQ(A(f::kPenalty), c.penalty);
    EXPECT_EQ(DiagnosticRaised(kDiag2210PaymentsNotLine56), c.differs);
  }
}

// A 1994 return that covered 12 months and showed no tax: no penalty (1995
// Form 2210 instructions, who must pay the penalty). Without the answer a
// 1994 tax of 0 counts as not entered and the 90% rule alone applies:
// 90% of 11,980 = 10,782.
TEST_F(Form2210Test, NoTaxIn1994AnsweredOnTheForm) {
  struct Case {
    char answer;
    int32_t required;
    bool penalty;
  };
  const Case cases[] = {{'Y', 0, false}, {'N', 10782, true}, {' ', 10782, true}, {0, 10782, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    ClearRecord(&g_screenRecord);
    g_screenRecord.onFile = true;
    Taxes(11980, 4000, 0);
    RecordText(f::kNoTax1994) = c.answer;
    Compute();
    EXPECT_EQ(A(f::kPriorYearLine12), 0);
    EXPECT_EQ(A(f::kRequiredAnnual), c.required);
    EXPECT_EQ(A(f::kPenalty) > 0, c.penalty);
    EXPECT_EQ(Summary(summary::kEstimatedTaxPenalty) > 0, c.penalty);
  }
}

TEST_F(Form2210Test, HugeUnderpaymentsDoNotOverflow) {
  Taxes(2000000000, 0, 0);
  Compute();
  EXPECT_EQ(A(f::kRequiredAnnual), 1800000000);
  // 450,000,000 x 76/365 x 10% for column (a) in period 1.
  EXPECT_EQ(Penalty(1, 0), 9369863);
  EXPECT_GT(A(f::kPenalty), 0);
}

}  // namespace
