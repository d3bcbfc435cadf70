// Form 1040's pages computed directly, record by record: the exemption
// phase-out, the standard deduction with its boxes and the dependent's
// worksheet, the line 38 choice, refund and amount owed, the front page's
// lines and markers, the voucher, and the same results on the work record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/form1040_screens.h"
#include "forms/tax_table.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace a = f1040a;
namespace b = f1040b;
namespace v = f1040v;
namespace s = summary;

class Form1040Test : public FormsTest {
 protected:
  static int32_t& F(int i) { return RecordAmount(i); }
  static void SetText(int pos, const char* text) {
    for (size_t k = 0; k < std::strlen(text); ++k) RecordText(pos + int(k)) = text[k];
  }
  static std::string Text(int pos, int length) {
    std::string out;
    for (int k = 0; k < length; ++k) out += RecordText(pos + k);
    return out;
  }
  static void Back() { Form1040BackHandler(kModeCompute); }
};

TEST_F(Form1040Test, ExemptionPhaseOut) {
  struct Case {
    int status;
    int32_t exemptions, agi, expected;
  } cases[] = {
      {1, 1, 114700, 2500},    // at the threshold: the full amount
      {1, 1, 114701, 2450},    // one dollar over: one step, 2%
      {1, 1, 117200, 2450},    // exactly one step
      {1, 1, 117201, 2400},    // part of a second step
      {3, 2, 86025 + 1251, 4800},  // separate: $1,250 steps, two of them, 4%
      {2, 4, 172050 + 25000, 8000},  // ten steps, 20% of 10,000
      {4, 3, 143350 + 122501, 0},  // fifty-one steps: more than 100% leaves 0
      {5, 2, 172050, 5000},
  };
  for (const Case& c : cases) {
    SetStatus(c.status);
    Summary(s::kTotalExemptions) = c.exemptions;
    Summary(s::kAgi) = c.agi;
    EXPECT_EQ(ExemptionAmount(), c.expected) << "status " << c.status << " agi " << c.agi;
  }
}

TEST_F(Form1040Test, StandardDeductionTable) {
  struct Case {
    int statusIndex, boxes;
    bool dependent;
    int32_t earned, expected;
  } cases[] = {
      {0, 0, false, 0, 3900}, {1, 0, false, 0, 6550}, {2, 0, false, 0, 3275},
      {3, 0, false, 0, 5750}, {4, 0, false, 0, 6550}, {1, 3, false, 0, 8800},
      {0, 2, false, 0, 5800}, {3, 1, false, 0, 6700}, {2, 4, false, 0, 6275},
      {0, 0, true, 400, 650},    // the dependent's minimum
      {0, 0, true, 2500, 2500},  // earned income between the two
      {0, 0, true, 9000, 3900},  // held at the status's amount
      {0, 1, true, 400, 1600},   // minimum plus one box
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandardDeduction(c.statusIndex, c.boxes, c.dependent, c.earned), c.expected)
        << c.statusIndex << " " << c.boxes << " " << c.dependent << " " << c.earned;
}

// Which line 33a boxes count: the spouse's two only on joint and separate
// returns (a qualifying widow(er) has no spouse on the return).
TEST_F(Form1040Test, Line33aBoxesByStatus) {
  struct Case {
    int status;
    int32_t boxes, deduction;
  } cases[] = {{1, 1, 4850}, {2, 3, 8800}, {3, 3, 5525}, {4, 1, 6700}, {5, 1, 7300}};
  for (const Case& c : cases) {
    SetStatus(c.status);
    SharedText(shared_text::kBox6a) = 'Y';
    SetText(b::kYou65, "YNYY");  // you 65, not blind; spouse 65 and blind
    Back();
    EXPECT_EQ(F(b::kBoxes33a), c.boxes) << "status " << c.status;
    EXPECT_EQ(F(b::kStandardDeduction), c.deduction) << "status " << c.status;
    EXPECT_EQ(Summary(s::kStandardDeduction), c.deduction);
  }
}

TEST_F(Form1040Test, DependentWorksheetUsesEarnedIncomeLessHalfSeTax) {
  SetText(b::kDependentBox, "Y");
  Summary(s::kLine7Wages) = 400;
  Back();
  EXPECT_EQ(F(b::kDependentEarned), 400);
  EXPECT_EQ(F(b::kStandardDeduction), 650);
  // Schedule C profit 1,000 and self-employment tax 141 (half is 71 rounded
  // from 70.5), plus an entered addition of 100.
  Summary(s::kSchCNet) = 1000;
  Summary(s::kSeTax) = 141;
  Summary(s::kHalfSeTax) = 71;
  F(b::kEarnedAddition) = 100;
  Back();
  EXPECT_EQ(F(b::kDependentEarned), 400 + 1000 - 71);
  EXPECT_EQ(F(b::kEarnedTotal), 1429);
  EXPECT_EQ(F(b::kStandardDeduction), 1429);
}

TEST_F(Form1040Test, Line34ItemizesOnlyWhenLargerOrElected) {
  Summary(s::kAgi) = 50000;
  Summary(s::kSchATotal) = 3900;  // equal to the standard deduction
  Back();
  EXPECT_EQ(F(b::kDeductionUsed), 3900);
  EXPECT_EQ(SharedText(shared_text::kItemized), 'N');
  EXPECT_EQ(RecordText(b::kItemizingShown), 'N');
  SetText(b::kElectItemized, "Y");
  Summary(s::kSchATotal) = 1000;
  Back();
  EXPECT_EQ(F(b::kDeductionUsed), 1000);
  EXPECT_EQ(SharedText(shared_text::kItemized), 'Y');
  // Line 33c: no standard deduction at all.
  SetText(b::kElectItemized, " ");
  SetText(b::kNoStandardBox, "Y");
  Back();
  EXPECT_EQ(F(b::kStandardDeduction), 0);
  EXPECT_EQ(Summary(s::kStandardDeduction), 0);
  EXPECT_EQ(F(b::kDeductionUsed), 1000);
  EXPECT_EQ(F(b::kLine35), 49000);
}

TEST_F(Form1040Test, Line38Choice) {
  Summary(s::kTotalExemptions) = 1;
  // Tax Table below $100,000.
  Summary(s::kAgi) = 50000;
  Back();
  EXPECT_EQ(F(b::kTaxableIncome), 43600);
  EXPECT_EQ(F(b::kTax), TaxFromTable(1, 43600));
  EXPECT_EQ(Text(b::kTaxFromBoxes, 4), "Y   ");
  // Tax Rate Schedules from $100,000.
  Summary(s::kAgi) = 106400;
  Back();
  EXPECT_EQ(F(b::kTaxableIncome), 100000);
  EXPECT_EQ(Text(b::kTaxFromBoxes, 4), " Y  ");
  // Capital gain distributions of 30,000 without Schedule D: the worksheet.
  Summary(s::kCapitalGainDistributions) = 30000;
  Back();
  int32_t worksheet = TaxFromTable(1, 70000) + 8400;
  EXPECT_EQ(Summary(s::kCapitalGainWorksheetTax), worksheet);
  EXPECT_EQ(F(b::kTax), worksheet);
  EXPECT_EQ(Text(b::kTaxFromBoxes, 4), "  Y ");
  // A Form 8615 tax wins; the Form 8814 amount is added on line 38.
  Summary(s::kForm8615Tax) = 1234;
  F(b::kForm8814) = 66;
  F(b::kForm4970) = 10;
  Back();
  EXPECT_EQ(F(b::kTax), 1234);
  EXPECT_EQ(Text(b::kTaxFromBoxes, 4), "   Y");
  EXPECT_EQ(Summary(s::kLine38Tax), 1300);
  EXPECT_EQ(F(b::kLine40), 1310);
  EXPECT_EQ(Summary(s::kForm4970Tax), 10);
}

TEST_F(Form1040Test, CreditsOtherTaxesAndPayments) {
  Summary(s::kAgi) = 30000;
  Summary(s::kTotalExemptions) = 1;  // taxable 23,600, tax 3,580
  Summary(s::kDependentCareCredit) = 480;
  Summary(s::kElderlyCredit) = 100;
  SharedText(shared_text::kCareCreditLimitedByAmt) = 'Y';
  F(b::kForeignTaxCredit) = 20;
  F(b::kForm3800) = 5;
  F(b::kOtherCreditForm) = 7;
  Summary(s::kSeTax) = 300;
  Summary(s::kSeTax + 1) = 200;
  Summary(s::kAlternativeMinimumTax) = 11;
  F(b::kForm4255) = 1;
  F(b::kForm8828) = 2;
  Summary(s::k4137SocSecTax) = 30;
  Summary(s::k4137MedicareTax + 1) = 8;
  F(b::kRailroadTips) = 4;
  F(b::kRetirementPlanTax) = 50;
  Summary(s::kAdvanceEic) = 60;
  F(b::kHouseholdTaxes) = 70;
  F(b::kOtherTaxes) = 1500;
  SetText(b::kOtherTaxesText, "SEC. 72(M)(5)");
  Summary(s::kW2FederalWithheld) = 1000;
  Summary(s::kW2FederalWithheld + 1) = 500;
  Summary(s::kPensionWithheld) = 100;
  F(b::kOtherWithheld) = 25;
  F(b::kEstimated1995) = 400;
  F(b::kAppliedFrom1994) = 100;
  Summary(s::kEarnedIncomeCredit) = 90;
  F(b::kForm4868) = 200;
  Summary(s::kExcessSocSec) = 33;
  F(b::kForm2439) = 3;
  F(b::kForm4136) = 4;
  Back();
  EXPECT_EQ(F(b::kTax), 3580);
  EXPECT_EQ(Text(b::kCareAmtMarker, 6), "AMT   ");
  EXPECT_EQ(F(b::kOtherCredits), 12);
  EXPECT_EQ(F(b::kTotalCredits), 480 + 100 + 20 + 12);
  EXPECT_EQ(F(b::kLine46), 3580 - 612);
  EXPECT_EQ(Summary(s::kForeignTaxCredit), 20);
  EXPECT_EQ(F(b::kSeTax), 500);
  EXPECT_EQ(F(b::kRecapture), 3);
  EXPECT_EQ(Summary(s::kRecaptureTaxes), 3);
  EXPECT_EQ(F(b::kTips4137), 38);
  EXPECT_EQ(F(b::kTipsTax), 42);
  EXPECT_EQ(F(b::kTotalTax), 2968 + 500 + 11 + 3 + 42 + 50 + 60 + 70 + 1500);
  EXPECT_EQ(Text(b::kOtherTaxesText, 23), "SEC. 72(M)(5)    1,500.");
  EXPECT_EQ(F(b::kWithheld), 1625);
  EXPECT_EQ(Summary(s::kFederalWithheld), 1625);
  EXPECT_EQ(F(b::kEstimatedPayments), 500);
  EXPECT_EQ(Summary(s::kEstimatedPayments), 400);
  EXPECT_EQ(Summary(s::kAppliedFrom1994), 100);  // for Form 2210, as of 04/15/95
  EXPECT_EQ(F(b::kOtherPayments), 7);
  EXPECT_EQ(Summary(s::kForm4136Credit), 4);
  EXPECT_EQ(F(b::kTotalPayments), 1625 + 500 + 90 + 200 + 33 + 7);
  EXPECT_EQ(F(b::kOwed), 5204 - 2455);
  EXPECT_EQ(Summary(s::kAmountOwed), 2749);
}

TEST_F(Form1040Test, RefundAppliedToNextYearAsAsked) {
  struct Case {
    int32_t withheld, request, penalty, overpaid, refund, applied, owed;
  } cases[] = {
      {500, 800, 0, 500, 0, 500, 0},      // a request beyond the overpayment
      {1000, -200, 0, 1000, 800, 200, 0}, // a negative request counts as positive
      {1000, 0, 0, 1000, 1000, 0, 0},
      {1000, 0, 40, 960, 960, 0, 0},      // the penalty reduces the overpayment
      {0, 300, 25, 0, 0, 0, 25},          // owed: the penalty alone
  };
  for (const Case& c : cases) {
    Summary(s::kW2FederalWithheld) = c.withheld;
    Summary(s::kEstimatedTaxPenalty) = c.penalty;
    F(b::kApplyRequest) = c.request;
    Back();  // no income: no tax
    EXPECT_EQ(F(b::kOverpaid), c.overpaid) << c.withheld << " " << c.request;
    EXPECT_EQ(F(b::kRefund), c.refund);
    EXPECT_EQ(F(b::kApplied), c.applied);
    EXPECT_EQ(Summary(s::kAppliedToEstimate), c.applied);
    EXPECT_EQ(F(b::kOwed), c.owed);
    EXPECT_EQ(F(b::kPenalty), c.penalty);
    EXPECT_EQ(Summary(s::kAmountOwed), c.owed - c.refund);
  }
}

TEST_F(Form1040Test, FrontPageLinesAndPostings) {
  RecordText(a::kBox6a) = 'Y';
  F(a::kChildrenWithYou) = 2;
  F(a::kOtherDependents) = 1;
  Summary(s::kWages) = 30000;
  Summary(s::kWages + 1) = 12000;
  Summary(s::kTaxableCareBenefits) = 100;
  Summary(s::kMovingExcessReimbursement) = 50;
  Summary(s::kTaxableInterest) = 300;
  Summary(s::kTaxExemptInterest) = 999;  // shown, not added
  Summary(s::kOrdinaryDividends) = 200;
  F(a::kTaxableRefunds) = 75;
  F(a::kUnemployment) = 1000;
  Summary(s::kSchCNet) = 5000;
  Summary(s::kSocSecTotal) = 8000;    // received, but none taxable
  Summary(s::kTaxableIraDistributions) = 700;
  Summary(s::kIraDistributions) = 900;
  Summary(s::kOtherIncome) = 40;
  SetSharedTextRun(shared_text::kOtherIncomeDescription, 21, "JURY DUTY");
  Summary(s::kIraDeduction) = 2000;
  Summary(s::kSeTax) = 707;
  Summary(s::kHalfSeTax) = 354;  // Schedule SE line 13: 353.5 rounded
  F(a::kHealthInsurance) = 100;
  F(a::kKeogh) = 300;
  F(a::kSep) = 200;
  F(a::kEarlyWithdrawal) = 10;
  F(a::kAlimonyPaid) = 1200;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kBoxesChecked), 1);
  EXPECT_EQ(F(a::kExemptions), 4);
  EXPECT_EQ(Summary(s::kTotalExemptions), 4);
  EXPECT_EQ(SharedText(shared_text::kBox6a), 'Y');
  EXPECT_EQ(F(a::kWages), 42150);
  EXPECT_EQ(Summary(s::kLine7Wages), 42150);
  EXPECT_EQ(F(a::kSocSecBenefits), 0);
  EXPECT_EQ(Summary(s::kTaxableRefunds), 75);
  int32_t total = 42150 + 300 + 200 + 75 + 5000 + 1000 + 40 + 700;
  EXPECT_EQ(F(a::kTotalIncome), total);
  EXPECT_EQ(Summary(s::kTotalIncome), total);
  EXPECT_EQ(Summary(s::kIncomeLessSocSec), total);
  EXPECT_EQ(Text(a::kOtherIncomeText, 21), "JURY DUTY            ");
  EXPECT_EQ(F(a::kHalfSeTax), 354);
  EXPECT_EQ(F(a::kKeoghSep), 500);
  EXPECT_EQ(Summary(s::kKeoghDeduction), 300);
  EXPECT_EQ(Summary(s::kSepDeduction), 200);
  EXPECT_EQ(Summary(s::kEarlyWithdrawalPenalty), 10);
  int32_t adjustments = 2000 + 354 + 100 + 500 + 10 + 1200;
  EXPECT_EQ(F(a::kTotalAdjustments), adjustments);
  EXPECT_EQ(Summary(s::kAdjustmentsLessIra), adjustments - 2000);
  EXPECT_EQ(F(a::kAgi), total - adjustments);
  EXPECT_EQ(Summary(s::kAgi), total - adjustments);
  // Taxable social security benefits bring line 20a along.
  Summary(s::kSocSecTaxable) = 1500;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kSocSecBenefits), 8000);
  EXPECT_EQ(F(a::kTotalIncome), total + 1500);
  EXPECT_EQ(Summary(s::kIncomeLessSocSec), total);
}

TEST_F(Form1040Test, Line13FromScheduleDOrMarkedDistributions) {
  Summary(s::kCapitalGainDistributions) = 300;
  Summary(s::kSchDResult) = -3000;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kCapitalGain), 300);
  EXPECT_EQ(Text(a::kGainMarker, 3), "CGD");
  PresenceBits() = presence::kScheduleDLongTerm;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kCapitalGain), -3000);
  EXPECT_EQ(Text(a::kGainMarker, 3), "   ");
  PresenceBits() = 0;
  Summary(s::kCapitalGainDistributions) = 0;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(F(a::kCapitalGain), 0);
  EXPECT_EQ(Text(a::kGainMarker, 3), "   ");
}

class Form1040DiagnosticsTest : public Form1040Test {
 protected:
  void SetUp() override {
    Form1040Test::SetUp();
    plat::headless::Start([] { FAIL() << "no key expected"; });
    InitScreen();
    BeginCollectingDiagnostics();
  }
  void TearDown() override {
    EndCollectingDiagnostics();
    Form1040Test::TearDown();
  }
};

TEST_F(Form1040DiagnosticsTest, DottedLineOfLine30) {
  // The performing artist's "QPA" takes a blank dotted line.
  Summary(s::k2106PerformingArtist) = 1234;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(Text(a::kDottedLineText, 15), "QPA      1,234.");
  EXPECT_EQ(F(a::kDottedLineTotal), 1234);
  // Once the expenses are gone, the mark goes too.
  Summary(s::k2106PerformingArtist) = 0;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(Text(a::kDottedLineText, 15), std::string(15, ' '));
  EXPECT_EQ(DiagnosticCount(), 0);
  // Something else on the line: diagnostic 5, the text stays, the amount is
  // still written at its right end.
  SetText(a::kDottedLineText, "JURY PAY       ");
  F(a::kOtherAdjustments) = 100;
  Summary(s::k2106PerformingArtist + 1) = 50;
  Form1040FrontHandler(kModeCompute);
  EXPECT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagNoRoomFor2106);
  EXPECT_EQ(Text(a::kDottedLineText, 15), "JURY PAY   150.");
}

TEST_F(Form1040DiagnosticsTest, Line6aAgainstLine33b) {
  Back();  // neither
  SharedText(shared_text::kBox6a) = 'Y';
  SetText(b::kDependentBox, "Y");
  Back();  // both
  ASSERT_EQ(DiagnosticCount(), 2);
  EXPECT_EQ(DiagnosticAt(0), kDiagNeither6aNor33b);
  EXPECT_EQ(DiagnosticAt(1), kDiagSelfExemptWithLine33b);
}

TEST_F(Form1040DiagnosticsTest, Line6cNamesAgainstCounts) {
  // Names listed on the six rows against the three counts of line 6c; more
  // dependents than six are counted in full and listed on a statement.
  struct Case {
    int listed, withYou, notWithYou, other;
    bool raised;
  } cases[] = {
      {2, 0, 0, 0, true},   // listed but never counted: 6e short by two
      {2, 2, 0, 0, false},
      {2, 1, 0, 1, false},
      {0, 1, 0, 0, true},   // counted but nobody listed
      {6, 5, 0, 3, false},  // eight dependents, six rows
      {6, 5, 0, 0, true},
      {0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int k = 0; k < c.listed; ++k) SetText(a::DependentName(k), "CHILD");
    F(a::kChildrenWithYou) = c.withYou;
    F(a::kChildrenNotWithYou) = c.notWithYou;
    F(a::kOtherDependents) = c.other;
    Form1040FrontHandler(kModeCompute);
    EXPECT_EQ(DiagnosticRaised(kDiagDependentsListedDiffer), c.raised)
        << c.listed << " listed, counts " << c.withYou << " " << c.notWithYou << " " << c.other;
    TearDown();
  }
}

TEST_F(Form1040Test, VoucherInCentsWithCopiedNameAndNameControl) {
  SetStatus(2);
  SetSharedTextRun(51, 23, "o'Neil-Smith");
  SetSharedTextRun(350, 55, "PAT AND LEE O'NEIL-SMITH");
  SetSharedTextRun(75, 45, "12 ELM STREET");
  SetSharedTextRun(155, 35, "SPRINGFIELD IL 62701");
  SetSharedTextRun(190, 11, "123-45-6789");
  SetSharedTextRun(201, 11, "987-65-4321");
  Summary(s::kAmountOwed) = 2405;
  Form1040VoucherHandler(kModeCompute);
  EXPECT_EQ(F(v::kAmountCents), 240500);
  EXPECT_EQ(Text(v::kNameControl, 4), "ONEI");
  EXPECT_EQ(Text(v::kNameLine, 24), "PAT AND LEE O'NEIL-SMITH");
  EXPECT_EQ(Text(v::kCityStateZip, 20), "SPRINGFIELD IL 62701");
  EXPECT_EQ(Text(v::kSsn, 11), "123-45-6789");
  EXPECT_EQ(Text(v::kSpouseSsn, 11), "987-65-4321");
  // A refund pays nothing; a separate return has no spouse's number; a short
  // last name leaves the rest of the name control blank.
  SetStatus(3);
  SetSharedTextRun(51, 23, "NG");
  Summary(s::kAmountOwed) = -50;
  Form1040VoucherHandler(kModeCompute);
  EXPECT_EQ(F(v::kAmountCents), 0);
  EXPECT_EQ(Text(v::kSpouseSsn, 11), std::string(11, ' '));
  EXPECT_EQ(Text(v::kNameControl, 4), "NG  ");
}

// The complete calculation computes the pages in the work record: the same
// entries give the same record there as on the screen record.
TEST_F(Form1040Test, SameResultsOnTheWorkRecord) {
  auto enter = [] {
    RecordText(b::kYou65) = 'Y';
    F(b::kEstimated1995) = 2000;
    F(b::kApplyRequest) = 100;
  };
  SharedText(shared_text::kBox6a) = 'Y';
  Summary(s::kAgi) = 20000;
  Summary(s::kTotalExemptions) = 1;
  Summary(s::kW2FederalWithheld) = 3000;
  enter();
  Back();
  MakeCurrent(&g_workRecord);
  enter();
  Back();
  MakeCurrent(nullptr);
  EXPECT_EQ(std::memcmp(g_screenRecord.values, g_workRecord.values, 200 * sizeof(int32_t)), 0);
  EXPECT_EQ(std::memcmp(g_screenRecord.text, g_workRecord.text, 1001), 0);
  EXPECT_EQ(g_screenRecord.values[b::kStandardDeduction], 4850);
  EXPECT_EQ(g_screenRecord.values[b::kApplied], 100);
}

TEST_F(Form1040Test, ModesOtherThanComputeLeaveTheRecordAlone) {
  Summary(s::kWages) = 100;
  for (int mode : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) {
    EXPECT_EQ(Form1040FrontHandler(mode), 1);
    EXPECT_EQ(Form1040BackHandler(mode), 1);
    EXPECT_EQ(Form1040VoucherHandler(mode), 1);
  }
  EXPECT_EQ(F(a::kWages), 0);
  Form1040BackHandler(kModeOpen);
  EXPECT_STREQ(g_eraseText, "ERASE BACK PAGE OF 1040");
  Form1040FrontHandler(kModeOpen);
  EXPECT_STREQ(g_eraseText, "ERASE FRONT PAGE OF 1040");
}

TEST_F(Form1040Test, IncomePageHintTheFirstTwoTimes) {
  SetFieldTable(g_fields_I.data(), int(g_fields_I.size()));
  int shown = 0;
  for (int k = 0; k < 3; ++k) {
    g_hintList = nullptr;
    Form1040FrontHandler(kModeOpen);
    if (g_hintList) {
      ++shown;
      EXPECT_STREQ(g_hintList[2], "example, line 7 of Form 1040 comes from the W-2 Worksheets.");
    }
  }
  EXPECT_EQ(shown, 2);
  // Other pages of the record never show it.
  SetFieldTable(g_fields_E.data(), int(g_fields_E.size()));
  g_hintList = nullptr;
  Form1040FrontHandler(kModeOpen);
  EXPECT_EQ(g_hintList, nullptr);
  SetFieldTable(nullptr, 0);
}

}  // namespace
