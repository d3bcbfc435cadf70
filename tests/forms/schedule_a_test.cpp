// Schedule A's computation: the medical and 2% floors, taxes from the W-2s,
// the contribution limits with their diagnostics, the itemized deductions
// worksheet and the mode-4 checks of the contribution rows.
#include <gtest/gtest.h>

#include "forms/arithmetic.h"
#include "forms/diagnostics.h"
#include "forms/schedule_ab_screens.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

class ScheduleATest : public FormsTest {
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
  // Computes the way the complete calculation does, collecting diagnostics.
  static void Compute() {
    BeginCollectingDiagnostics();
    ScheduleAHandler(kModeCompute);
    EndCollectingDiagnostics();
  }
  static void Gift(int row, int kind, int limit, int amount) {
    F(70 + row - 1) = kind;
    F(76 + row - 1) = limit;
    F(82 + row - 1) = amount;
  }
};

TEST_F(ScheduleATest, MedicalFloor) {
  struct Case {
    int32_t agi, expenses, floor, deduction;
  } cases[] = {
      {-5000, 0, 0, 0},       // no expenses: no floor even with a negative AGI
      {-5000, 800, 0, 800},   // negative AGI counts as 0
      {40000, 2500, 3000, 0}, // under 7.5%
      {40000, 5000, 3000, 2000},
      {40010, 3001, 3001, 0}, // 3000.75 rounds to 3001
  };
  for (const Case& c : cases) {
    S(summary::kAgi) = c.agi;
    F(1) = c.expenses - c.expenses / 2;
    F(4) = c.expenses / 2;
    Compute();
    EXPECT_EQ(F(0), c.agi);
    EXPECT_EQ(F(5), c.expenses);
    EXPECT_EQ(F(6), c.floor) << c.agi << " " << c.expenses;
    EXPECT_EQ(F(7), c.deduction) << c.agi << " " << c.expenses;
    EXPECT_EQ(S(summary::kSchAMedical), c.deduction);
    EXPECT_EQ(S(summary::kSchAMedicalBeforeFloor), c.expenses);
  }
}

TEST_F(ScheduleATest, TaxesInterestAndTheirSummaryFields) {
  S(summary::kW2StateWithheld) = 1200;
  S(summary::kW2StateWithheld + 1) = 300;
  S(summary::kFurtherStateWithheld) = 40;
  S(summary::kFurtherStateWithheld + 1) = 5;
  F(61) = 100;  // other state income tax
  F(9) = 2000;  // real estate
  F(62) = 150;  // personal property
  F(10) = 25;   // other taxes
  F(14) = 6000;
  F(15) = 500;
  F(16) = 300;
  F(17) = 700;  // investment interest
  Compute();
  EXPECT_EQ(F(60), 1545);
  EXPECT_EQ(F(8), 1645);
  EXPECT_EQ(F(11), 1645 + 2000 + 150 + 25);
  EXPECT_EQ(S(summary::kSchATaxes), 3820);
  EXPECT_EQ(S(summary::kSchAMortgageInterest), 6800);
  EXPECT_EQ(F(20), 7500);
  EXPECT_EQ(F(48), 3820 + 7500);
  EXPECT_EQ(S(summary::kSchATotal), 11320);
}

TEST_F(ScheduleATest, ContributionLimitsRunAcrossClasses) {
  S(summary::kAgi) = 10000;
  Gift(1, 1, 20, 3000);
  Gift(2, 1, 50, 4000);
  Compute();
  EXPECT_EQ(F(88), 2000);  // cap 2,000
  EXPECT_EQ(F(89), 3000);  // cap 5,000 less the 2,000 used
  EXPECT_EQ(F(23), 7000);
  EXPECT_EQ(F(24), 5000);
  EXPECT_EQ(F(32), 5000);
  EXPECT_EQ(F(27), 2000);
  EXPECT_TRUE(DiagnosticRaised(kDiagContributionsLimited));
  EXPECT_FALSE(DiagnosticRaised(kDiagNonCashOver500));
}

TEST_F(ScheduleATest, ContributionRowsAreNormalisedAndSortedByKind) {
  S(summary::kAgi) = 50000;
  Gift(1, 0, 0, 100);    // becomes cash at 50%
  Gift(2, 3, 30, 400);   // carryover at 30%
  Gift(3, 2, 45, 700);   // other than cash, limit becomes 50
  Compute();
  EXPECT_EQ(F(70), 1);
  EXPECT_EQ(F(76), 50);
  EXPECT_EQ(F(78), 50);
  EXPECT_EQ(F(75), 1) << "an empty row is normalised too";
  EXPECT_EQ(F(81), 50);
  EXPECT_EQ(F(24), 100);
  EXPECT_EQ(F(25), 700);
  EXPECT_EQ(F(26), 400);
  EXPECT_EQ(F(32), 1200);
  EXPECT_EQ(F(27), 0);
  EXPECT_FALSE(DiagnosticRaised(kDiagContributionsLimited));
  EXPECT_TRUE(DiagnosticRaised(kDiagNonCashOver500));
}

TEST_F(ScheduleATest, NonCashWarningAboveFiveHundredOnly) {
  S(summary::kAgi) = 50000;
  Gift(1, 2, 50, 500);
  Compute();
  EXPECT_FALSE(DiagnosticRaised(kDiagNonCashOver500));
  Gift(1, 2, 50, 501);
  Compute();
  EXPECT_TRUE(DiagnosticRaised(kDiagNonCashOver500));
  // Outside the complete calculation nothing is collected.
  BeginCollectingDiagnostics();
  EndCollectingDiagnostics();
  ScheduleAHandler(kModeCompute);
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(ScheduleATest, JobExpensesAfterTheTwoPercentFloor) {
  S(summary::kAgi) = 60000;
  F(52) = 1000;
  Compute();
  EXPECT_EQ(F(40), 1200);
  EXPECT_EQ(F(41), 0);
  S(summary::k2106ScheduleA) = 900;
  S(summary::k2106ScheduleA + 1) = 100;
  F(37) = 150;
  F(54) = 60;
  F(55) = 40;
  S(summary::k2106Impairment + 1) = 75;
  F(43) = 10;
  F(44) = 300;
  Compute();
  EXPECT_EQ(F(51), 1000);
  EXPECT_EQ(F(33), 2000);
  EXPECT_EQ(F(34), 100);
  EXPECT_EQ(F(39), 2250);
  EXPECT_EQ(F(41), 1050);
  EXPECT_EQ(S(summary::kSchAMiscAfterFloor), 1050);
  EXPECT_EQ(F(42), 75);
  EXPECT_EQ(F(47), 385);
  EXPECT_EQ(F(48), 1050 + 385);
}

TEST_F(ScheduleATest, ItemizedDeductionsWorksheet) {
  struct Case {
    int status;
    int32_t agi, medical, other, reduction;
  } cases[] = {
      {1, 114700, 0, 20000, 0},     // at the threshold: no reduction
      {1, 124700, 0, 20000, 300},   // min(16,000, 300)
      {2, 800000, 0, 20000, 16000}, // 80% of the limited deductions
      {3, 67350, 0, 20000, 300},    // married filing separately: 57,350
      {1, 200000, 9000, 0, 0},      // only medical: line 3 is 0, worksheet stops
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agi);
    ClearRecord(&g_screenRecord);
    SetStatus(c.status);
    S(summary::kAgi) = c.agi;
    // Medical expenses that leave exactly `medical` after the floor.
    F(1) = c.medical ? c.medical + PercentOf(75, c.agi) : 0;
    F(9) = c.other;
    Compute();
    int32_t total = c.medical + c.other;
    EXPECT_EQ(F(48), total);
    EXPECT_EQ(F(101), total);
    EXPECT_EQ(F(109), c.reduction) << c.agi;
    EXPECT_EQ(F(50), total - c.reduction) << c.agi;
    EXPECT_EQ(S(summary::kSchAReduction), c.reduction);
    EXPECT_EQ(S(summary::kSchATotal), total - c.reduction);
  }
}

TEST_F(ScheduleATest, WorksheetClearsItsLinesWhenItStopsEarly) {
  S(summary::kAgi) = 124700;
  F(9) = 20000;
  Compute();
  EXPECT_EQ(F(108), 300);
  S(summary::kAgi) = 100000;
  Compute();
  EXPECT_EQ(F(107), 0);
  EXPECT_EQ(F(108), 0);
  EXPECT_EQ(F(110), 0);
  EXPECT_EQ(F(50), 20000);
}

TEST_F(ScheduleATest, ModeFourChecksKindAndLimit) {
  struct Case {
    int check;
    int32_t number;
    const char* error;
  } cases[] = {
      {1, 1, nullptr}, {1, 3, nullptr}, {1, 0, "MUST BE 1, 2 or 3"}, {1, 4, "MUST BE 1, 2 or 3"},
      {2, 20, nullptr}, {2, 30, nullptr}, {2, 50, nullptr}, {2, 40, "MUST BE 20%, 30% or 50%"},
      {2, 0, "MUST BE 20%, 30% or 50%"}, {0, 99, nullptr},
  };
  for (const Case& c : cases) {
    g_errorText = nullptr;
    g_field.check = c.check;
    g_enteredNumber = c.number;
    EXPECT_EQ(ScheduleAHandler(kModeCheckField), 1);
    if (c.error) {
      EXPECT_STREQ(g_errorText, c.error) << c.check << " " << c.number;
    } else {
      EXPECT_EQ(g_errorText, nullptr) << c.check << " " << c.number;
    }
  }
  g_errorText = nullptr;
  ScheduleAHandler(kModeOpen);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF SCHEDULE A");
}

}  // namespace
