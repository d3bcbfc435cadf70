// Schedule A's computation: the medical and 2% floors, taxes from the W-2s,
// the contribution limits with their diagnostics, the itemized deductions
// worksheet and the mode-4 checks of the contribution rows.
#include <gtest/gtest.h>

#include "forms/arithmetic.h"
#include "forms/diagnostics.h"
#include "forms/schedule_ab_screens.h"
#include "forms_fixture.h"
#include "records/A010.h"
#include "platform/headless.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace r = record_a010;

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
    F(r::kGift1Kind + row - 1) = kind;
    F(r::kGift1Limit + row - 1) = limit;
    F(r::kGift1Amount + row - 1) = amount;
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
    F(r::kLine1Medical1) = c.expenses - c.expenses / 2;
    F(r::kLine1Medical4) = c.expenses / 2;
    Compute();
    EXPECT_EQ(F(r::kLine2Agi), c.agi);
    EXPECT_EQ(F(r::kLine1MedicalTotal), c.expenses);
    EXPECT_EQ(F(r::kLine3AgiFloor), c.floor) << c.agi << " " << c.expenses;
    EXPECT_EQ(F(r::kLine4MedicalDeduction), c.deduction) << c.agi << " " << c.expenses;
    EXPECT_EQ(S(summary::kSchAMedical), c.deduction);
    EXPECT_EQ(S(summary::kSchAMedicalBeforeFloor), c.expenses);
  }
}

TEST_F(ScheduleATest, TaxesInterestAndTheirSummaryFields) {
  S(summary::kW2StateWithheld) = 1200;
  S(summary::kW2StateWithheld + 1) = 300;
  S(summary::kFurtherStateWithheld) = 40;
  S(summary::kFurtherStateWithheld + 1) = 5;
  F(r::kLine5OtherStateLocal) = 100;  // other state income tax
  F(r::kLine6RealEstateTaxes) = 2000;  // real estate
  F(r::kLine7PersonalPropertyTaxes) = 150;  // personal property
  F(r::kLine8OtherTaxes) = 25;   // other taxes
  F(r::kLine10MortgageInterest1098) = 6000;
  F(r::kLine11MortgageInterestNot1098) = 500;
  F(r::kLine12Points) = 300;
  F(r::kLine13InvestmentInterest) = 700;  // investment interest
  Compute();
  EXPECT_EQ(F(r::kLine5Withheld), 1545);
  EXPECT_EQ(F(r::kLine5StateLocalTaxes), 1645);
  EXPECT_EQ(F(r::kLine9Taxes), 1645 + 2000 + 150 + 25);
  EXPECT_EQ(S(summary::kSchATaxes), 3820);
  EXPECT_EQ(S(summary::kSchAMortgageInterest), 6800);
  EXPECT_EQ(F(r::kLine14Interest), 7500);
  EXPECT_EQ(F(r::kLine28BeforeLimit), 3820 + 7500);
  EXPECT_EQ(S(summary::kSchATotal), 11320);
}

TEST_F(ScheduleATest, ContributionLimitsRunAcrossClasses) {
  S(summary::kAgi) = 10000;
  Gift(1, 1, 20, 3000);
  Gift(2, 1, 50, 4000);
  Compute();
  EXPECT_EQ(F(r::kGift1Allowed), 2000);  // cap 2,000
  EXPECT_EQ(F(r::kGift2Allowed), 3000);  // cap 5,000 less the 2,000 used
  EXPECT_EQ(F(r::kGiftsTotal), 7000);
  EXPECT_EQ(F(r::kLine15GiftsCash), 5000);
  EXPECT_EQ(F(r::kLine18Gifts), 5000);
  EXPECT_EQ(F(r::kGiftsDisallowed), 2000);
  EXPECT_TRUE(DiagnosticRaised(kDiagContributionsLimited));
  EXPECT_FALSE(DiagnosticRaised(kDiagNonCashOver500));
}

TEST_F(ScheduleATest, ContributionRowsAreNormalisedAndSortedByKind) {
  S(summary::kAgi) = 50000;
  Gift(1, 0, 0, 100);    // becomes cash at 50%
  Gift(2, 3, 30, 400);   // carryover at 30%
  Gift(3, 2, 45, 700);   // other than cash, limit becomes 50
  Compute();
  EXPECT_EQ(F(r::kGift1Kind), 1);
  EXPECT_EQ(F(r::kGift1Limit), 50);
  EXPECT_EQ(F(r::kGift3Limit), 50);
  EXPECT_EQ(F(r::kGift6Kind), 1) << "an empty row is normalised too";
  EXPECT_EQ(F(r::kGift6Limit), 50);
  EXPECT_EQ(F(r::kLine15GiftsCash), 100);
  EXPECT_EQ(F(r::kLine16GiftsOther), 700);
  EXPECT_EQ(F(r::kLine17Carryover), 400);
  EXPECT_EQ(F(r::kLine18Gifts), 1200);
  EXPECT_EQ(F(r::kGiftsDisallowed), 0);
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
  F(r::kLine20Amount1) = 1000;
  Compute();
  EXPECT_EQ(F(r::kLine25AgiFloor), 1200);
  EXPECT_EQ(F(r::kLine26JobAndMiscDeduction), 0);
  S(summary::k2106ScheduleA) = 900;
  S(summary::k2106ScheduleA + 1) = 100;
  F(r::kLine21TaxPreparation) = 150;
  F(r::kLine22Amount1) = 60;
  F(r::kLine22Amount2) = 40;
  S(summary::k2106Impairment + 1) = 75;
  F(r::kLine27Other) = 10;
  F(r::kLine27GamblingLosses) = 300;
  Compute();
  EXPECT_EQ(F(r::kLine20Form2106), 1000);
  EXPECT_EQ(F(r::kLine20EmployeeExpenses), 2000);
  EXPECT_EQ(F(r::kLine22OtherExpenses), 100);
  EXPECT_EQ(F(r::kLine23Total), 2250);
  EXPECT_EQ(F(r::kLine26JobAndMiscDeduction), 1050);
  EXPECT_EQ(S(summary::kSchAMiscAfterFloor), 1050);
  EXPECT_EQ(F(r::kLine27Impairment2106), 75);
  EXPECT_EQ(F(r::kLine27OtherMisc), 385);
  EXPECT_EQ(F(r::kLine28BeforeLimit), 1050 + 385);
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
    F(r::kLine1Medical1) = c.medical ? c.medical + PercentOf(75, c.agi) : 0;
    F(r::kLine6RealEstateTaxes) = c.other;
    Compute();
    int32_t total = c.medical + c.other;
    EXPECT_EQ(F(r::kLine28BeforeLimit), total);
    EXPECT_EQ(F(r::kWorksheetLine1Total), total);
    EXPECT_EQ(F(r::kWorksheetLine9Reduction), c.reduction) << c.agi;
    EXPECT_EQ(F(r::kLine28Total), total - c.reduction) << c.agi;
    EXPECT_EQ(S(summary::kSchAReduction), c.reduction);
    EXPECT_EQ(S(summary::kSchATotal), total - c.reduction);
  }
}

TEST_F(ScheduleATest, WorksheetClearsItsLinesWhenItStopsEarly) {
  S(summary::kAgi) = 124700;
  F(r::kLine6RealEstateTaxes) = 20000;
  Compute();
  EXPECT_EQ(F(r::kWorksheetLine8ExcessShare), 300);
  S(summary::kAgi) = 100000;
  Compute();
  EXPECT_EQ(F(r::kWorksheetLine7ExcessAgi), 0);
  EXPECT_EQ(F(r::kWorksheetLine8ExcessShare), 0);
  EXPECT_EQ(F(r::kWorksheetLine10Allowed), 0);
  EXPECT_EQ(F(r::kLine28Total), 20000);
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
