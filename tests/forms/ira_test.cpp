// The IRA deduction worksheets: the full deduction (not covered by a plan,
// or modified AGI at most the lower limit), Worksheet 2's reduced deduction
// rounded up to $10 with its $200 floor, no deduction at the upper limit,
// both spouses, the spousal IRA, compensation from the summary, and the
// Form 8606 diagnostic.
#include <gtest/gtest.h>

#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "forms_fixture.h"
#include "records/W060.h"
#include "platform/headless.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace r = record_w060;

int32_t F(int i) { return RecordAmount(i); }

class IraTest : public FormsTest {
 protected:
  // A person's wages and allowed contributions (the spouse's fields are +30).
  static void Person(int p, int32_t wages, int32_t contributions) {
    Summary(summary::kWages + p) = wages;
    RecordAmount(r::kContributions1995 + (r::kSpouseContributions1995 - r::kContributions1995) * p) = contributions;
  }
  // Modified AGI m: total income m, no other adjustments.
  static void Compute(int32_t m, char covered, char spousal = ' ', char livedApart = ' ') {
    Summary(summary::kTotalIncome) = m;
    RecordText(r::kCoveredByPlan) = covered;
    RecordText(r::kSpousalIra) = spousal;
    RecordText(r::kLivedApart) = livedApart;
    IraHandler(kModeCompute);
  }
};

TEST(IraRounding, RoundUpTo) {
  EXPECT_EQ(RoundUpTo(988, 10), 990);
  EXPECT_EQ(RoundUpTo(990, 10), 990);
  EXPECT_EQ(RoundUpTo(1, 10), 10);
  EXPECT_EQ(RoundUpTo(0, 10), 0);
}

struct Case {
  const char* name;
  int status;
  char covered, livedApart;
  int32_t m;
  int worksheet;
  int32_t deduction, nondeductible;
};

TEST_F(IraTest, DeductionOfACoveredWorkerByModifiedAgi) {
  const Case cases[] = {
      {"not covered, any income", 1, 'N', ' ', 100000, 1, 2000, 0},
      {"single at the lower limit", 1, 'Y', ' ', 25000, 1, 2000, 0},
      {"single inside the range", 1, 'Y', ' ', 30000, 2, 1000, 1000},
      {"rounded up to $10", 1, 'Y', ' ', 30060, 2, 990, 1010},
      {"a dollar below the upper limit", 1, 'Y', ' ', 34999, 2, 200, 1800},
      {"single at the upper limit", 1, 'Y', ' ', 35000, 0, 0, 2000},
      {"head of household", 4, 'Y', ' ', 27500, 2, 1500, 500},
      {"widow(er) uses the joint limits", 5, 'Y', ' ', 45000, 2, 1000, 1000},
      {"separate, lived together", 3, 'Y', 'N', 5000, 2, 1000, 1000},
      {"separate, lived together, at $10,000", 3, 'Y', 'N', 10000, 0, 0, 2000},
      {"separate, lived apart", 3, 'Y', 'Y', 20000, 1, 2000, 0},
      {"separate, lived apart, in the range", 3, 'Y', 'Y', 30000, 2, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStatus(c.status);
    Person(0, 40000, 2000);
    Compute(c.m, c.covered, ' ', c.livedApart);
    EXPECT_EQ(F(r::kModifiedAgi), c.m);
    EXPECT_EQ(F(r::kWorksheetUsed), c.worksheet);
    EXPECT_EQ(SharedText(shared_text::kIraWorksheetCase), char('0' + c.worksheet));
    EXPECT_EQ(F(r::kDeduction), c.deduction);
    EXPECT_EQ(F(r::kNondeductible), c.nondeductible);
    EXPECT_EQ(Summary(summary::kIraDeduction), c.deduction);
    EXPECT_EQ(Summary(summary::kNondeductibleIra), c.nondeductible);
  }
}

TEST_F(IraTest, Worksheet2Lines) {
  Person(0, 40000, 1500);
  RecordAmount(r::kContributions1996) = 1000;  // the two amounts together are limited to $2,000
  RecordAmount(r::kChosenNondeductible) = 300;   // treated as nondeductible
  Summary(summary::kAdjustmentsLessIra) = 2000;
  Compute(33000, 'Y');     // m = 31,000
  EXPECT_EQ(F(r::kContributionsAllowed), 2000);
  EXPECT_EQ(F(r::kW2Line1UpperLimit), 35000);
  EXPECT_EQ(F(r::kW2Line2TotalIncome), 33000);
  EXPECT_EQ(F(r::kW2Line3Adjustments), 2000);
  EXPECT_EQ(F(r::kW2Line4Magi), 31000);
  EXPECT_EQ(F(r::kW2Line5Room), 4000);
  EXPECT_EQ(F(r::kW2Line6Limit), 800);
  EXPECT_EQ(F(r::kW2Line9Smallest), 800);
  EXPECT_EQ(F(r::kW2Line10Deductible), 500);
  EXPECT_EQ(F(r::kW2Line11Nondeductible), 1500);
  EXPECT_EQ(F(r::kDeductionLimit), 800);
  EXPECT_EQ(F(r::kDeduction), 500);
  EXPECT_EQ(F(r::kNondeductible), 1500);
}

TEST_F(IraTest, CompensationLimitsTheDeduction) {
  Summary(summary::kSeLine3) = 10000;
  Summary(summary::kHalfSeTax) = 707;
  RecordAmount(r::kContributions1995) = 2000;
  Compute(9293, 'N');
  EXPECT_EQ(F(r::kCompensation), 9293);
  RecordAmount(r::kContributions1995) = 2000;
  Summary(summary::kSeLine3) = -5000;  // a loss is no compensation
  Summary(summary::kHalfSeTax) = 0;
  Summary(summary::kWages) = 1200;
  RecordAmount(r::kOtherCompensation) = 300;               // further compensation
  Compute(1200, 'N');
  EXPECT_EQ(F(r::kCompensation), 1200);
  EXPECT_EQ(F(r::kTotalCompensation), 1500);
  EXPECT_EQ(F(r::kDeduction), 1500);
  EXPECT_EQ(F(r::kNondeductible), 0);
}

// 1995 IRA worksheet, compensation of a self-employed person: net earnings
// less the deductions of Form 1040 lines 25 and 27 for that self-employment.
// Line 27 (Keogh and SEP) belongs to whoever has the earnings, in proportion
// when both have them.
TEST_F(IraTest, Line27ComesOffTheSelfEmployedPersonsEarnings) {
  struct Case {
    const char* what;
    int status;
    int32_t wages[2], seLine3[2], halfSeTax[2], keogh, sep;
    int32_t compensation[2];
  };
  const Case cases[] = {
      // The spouse's Keogh: 20,000 - 1,413 - 3,000; the taxpayer's wages whole.
      {"spouse self-employed", 2, {30000, 0}, {0, 20000}, {0, 1413}, 3000, 0, {30000, 15587}},
      // 4,000 of line 27 split 3:1: 30,000 - 2,119 - 3,000 and 10,000 - 707 - 1,000.
      {"both self-employed", 2, {0, 0}, {30000, 10000}, {2119, 707}, 2000, 2000, {24881, 8293}},
      // A SEP of the single taxpayer: 10,000 - 707 - 1,000.
      {"taxpayer's SEP", 1, {0, 0}, {10000, 0}, {707, 0}, 0, 1000, {8293, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetStatus(c.status);
    for (int p = 0; p < 2; ++p) {
      Summary(summary::kWages + p) = c.wages[p];
      Summary(summary::kSeLine3 + p) = c.seLine3[p];
      Summary(summary::kHalfSeTax + p) = c.halfSeTax[p];
    }
    Summary(summary::kKeoghDeduction) = c.keogh;
    Summary(summary::kSepDeduction) = c.sep;
    Compute(20000, 'N');
    EXPECT_EQ(F(r::kCompensation), c.compensation[0]);
    if (c.status == 2) {
      EXPECT_EQ(F(r::kSpouseCompensation), c.compensation[1]);
    }
  }
}

TEST_F(IraTest, BothSpousesOnAJointReturn) {
  SetStatus(2);
  Person(0, 30000, 2000);
  Person(1, 20000, 2000);
  Compute(45000, 'Y');
  EXPECT_EQ(F(r::kWorksheetUsed), 2);
  EXPECT_EQ(F(r::kDeduction), 1000);
  EXPECT_EQ(F(r::kSpouseDeduction), 1000);
  EXPECT_EQ(F(r::kSpouseNondeductible), 1000);
  EXPECT_EQ(Summary(summary::kIraDeduction + 1), 1000);
  EXPECT_EQ(Summary(summary::kNondeductibleIra + 1), 1000);
}

TEST_F(IraTest, SpousalIraWithTheFullDeduction) {
  SetStatus(2);
  Person(0, 30000, 2000);
  RecordAmount(r::kSpouseContributions1995) = 2000;
  Compute(30000, 'N', 'Y');
  EXPECT_EQ(F(r::kWorksheetUsed), 1);
  EXPECT_EQ(F(r::kSpouseContributionsAllowed), 2000);
  EXPECT_EQ(F(r::kSpouseSmaller), 250);
  EXPECT_EQ(F(r::kS1Line5Compensation), 2250);
  EXPECT_EQ(F(r::kS1Line7Room), 250);
  EXPECT_EQ(F(r::kS1Line9Limit), 250);
  EXPECT_EQ(F(r::kS1Line10Deductible), 250);
  EXPECT_EQ(Summary(summary::kIraDeduction), 2000);
  EXPECT_EQ(Summary(summary::kIraDeduction + 1), 250);
  EXPECT_EQ(Summary(summary::kNondeductibleIra + 1), 0);
}

TEST_F(IraTest, SpousalIraWithAReducedDeduction) {
  SetStatus(2);
  Person(0, 30000, 2000);
  RecordAmount(r::kSpouseContributions1995) = 2000;
  Compute(45000, 'Y', 'Y');
  EXPECT_EQ(F(r::kWorksheetUsed), 2);
  EXPECT_EQ(F(r::kDeduction), 1000);
  EXPECT_EQ(F(r::kNondeductible), 1000);
  EXPECT_EQ(F(r::kS2Line3Room), 250);
  EXPECT_EQ(F(r::kS2Line4Allowed), 250);
  EXPECT_EQ(F(r::kS2Line5Limit), 1130);  // 22.5% of 5,000 = 1,125, rounded up
  EXPECT_EQ(F(r::kS2Line7Left), 130);
  EXPECT_EQ(F(r::kS2Line8Smallest), 130);
  EXPECT_EQ(F(r::kSpouseDeduction), 130);
  EXPECT_EQ(F(r::kSpouseNondeductible), 120);
  // Above the upper limit the spousal amount is all nondeductible.
  Compute(60000, 'Y', 'Y');
  EXPECT_EQ(F(r::kWorksheetUsed), 0);
  EXPECT_EQ(F(r::kSpouseDeduction), 0);
  EXPECT_EQ(F(r::kSpouseNondeductible), 250);
  EXPECT_EQ(F(r::kS2Line5Limit), 0);
}

TEST_F(IraTest, SpousalAnswerIgnoredUnlessJoint) {
  Person(0, 30000, 2000);
  RecordAmount(r::kSpouseContributions1995) = 2000;
  Compute(30000, 'N', 'Y');
  EXPECT_EQ(F(r::kSpouseContributionsAllowed), 0);
  EXPECT_EQ(F(r::kSpouseDeduction), 0);
  EXPECT_EQ(Summary(summary::kIraDeduction), 2000);
  EXPECT_EQ(Summary(summary::kIraDeduction + 1), 0);
}

TEST_F(IraTest, NondeductibleContributionsNeedForm8606) {
  plat::headless::Start([] { FAIL() << "no key expected"; });
  InitScreen();
  Person(0, 40000, 2000);
  BeginCollectingDiagnostics();
  Compute(35000, 'Y');
  ASSERT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagNeed8606);
  BeginCollectingDiagnostics();
  PresenceBits() |= presence::kForm8606Taxpayer;
  Compute(35000, 'Y');
  EXPECT_EQ(DiagnosticCount(), 0);
  EndCollectingDiagnostics();
}

}  // namespace
