// Schedule B: interest with its tax-exempt and excludable parts, dividends
// posted only for a record that exists, and the Part III diagnostic.
#include <gtest/gtest.h>

#include "forms/diagnostics.h"
#include "forms/schedule_ab_screens.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

class ScheduleBTest : public FormsTest {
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
  static int32_t S(int n) { return Summary(n); }
  static bool PartIIIRaised() {
    BeginCollectingDiagnostics();
    ScheduleBForeignHandler(kModeCompute);
    EndCollectingDiagnostics();
    return DiagnosticCount() == 1 && DiagnosticAt(0) == kDiagMustAnswerScheduleB3;
  }
};

TEST_F(ScheduleBTest, InterestLessTaxExemptAndExcludable) {
  F(2) = 300;
  F(12) = 200;  // the eleventh payer
  F(32) = 200;  // of which tax-exempt
  F(19) = 100;  // Form 8815
  ScheduleBInterestHandler(kModeCompute);
  EXPECT_EQ(F(17), 500);
  EXPECT_EQ(F(39), -200);
  EXPECT_EQ(F(18), 300);
  EXPECT_EQ(F(20), 200);
  EXPECT_EQ(S(summary::kGrossInterest), 500);
  EXPECT_EQ(S(summary::kTaxExemptInterest), 200);
  EXPECT_EQ(S(summary::kTaxableInterest), 200);

  // Part III: unanswered with more than $400 of interest.
  ClearRecord(&g_screenRecord);
  EXPECT_TRUE(PartIIIRaised());
  RecordText(0) = 'N';
  EXPECT_TRUE(PartIIIRaised()) << "line 12 still unanswered";
  RecordText(1) = 'N';
  EXPECT_FALSE(PartIIIRaised());
}

TEST_F(ScheduleBTest, PartIIINeededOnlyAboveFourHundred) {
  Summary(summary::kGrossInterest) = 400;
  Summary(summary::kGrossDividends) = 400;
  EXPECT_FALSE(PartIIIRaised());
  Summary(summary::kGrossDividends) = 401;
  EXPECT_TRUE(PartIIIRaised());
}

TEST_F(ScheduleBTest, DividendsPostedOnlyForARecordThatExists) {
  F(1) = 1000;
  F(13) = 500;
  F(43) = 100;  // nontaxable part of the thirteenth payer
  F(21) = 250;  // capital gain distributions
  ScheduleBDividendHandler(kModeCompute);
  EXPECT_EQ(F(20), 1500);
  EXPECT_EQ(F(22), 100);
  EXPECT_EQ(F(23), 350);
  EXPECT_EQ(F(24), 1150);
  EXPECT_EQ(S(summary::kGrossDividends), 1500);
  EXPECT_EQ(S(summary::kCapitalGainDistributions), 250);
  EXPECT_EQ(S(summary::kOrdinaryDividends), 0) << "neither on file nor changed";
  g_screenRecord.changed = true;
  ScheduleBDividendHandler(kModeCompute);
  EXPECT_EQ(S(summary::kOrdinaryDividends), 1150);
  g_screenRecord.changed = false;
  g_screenRecord.onFile = true;
  ScheduleBDividendHandler(kModeCompute);
  EXPECT_EQ(S(summary::kOrdinaryDividends), 1150);
}

}  // namespace
