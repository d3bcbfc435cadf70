// Schedule B: interest with its tax-exempt and excludable parts, dividends
// posted only for a record that exists, and the Part III diagnostic.
#include <gtest/gtest.h>

#include "forms/diagnostics.h"
#include "forms/schedule_ab_screens.h"
#include "forms_fixture.h"
#include "records/B010.h"
#include "records/B020.h"
#include "records/B030.h"
#include "platform/headless.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace bi = record_b010;
namespace bd = record_b020;
namespace bf = record_b030;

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
  F(bi::kPayer1Interest) = 300;
  F(bi::kPayer11Interest) = 200;  // the eleventh payer
  F(bi::kPayer11TaxExempt) = 200;  // of which tax-exempt
  F(bi::kLine3ExcludableSavingsBondInterest) = 100;  // Form 8815
  ScheduleBInterestHandler(kModeCompute);
  EXPECT_EQ(F(bi::kLine2Total), 500);
  EXPECT_EQ(F(bi::kTaxExemptTotal), -200);
  EXPECT_EQ(F(bi::kLine2LessTaxExempt), 300);
  EXPECT_EQ(F(bi::kLine4TaxableInterest), 200);
  EXPECT_EQ(S(summary::kGrossInterest), 500);
  EXPECT_EQ(S(summary::kTaxExemptInterest), 200);
  EXPECT_EQ(S(summary::kTaxableInterest), 200);

  // Part III: unanswered with more than $400 of interest.
  ClearRecord(&g_screenRecord);
  EXPECT_TRUE(PartIIIRaised());
  RecordText(bf::kLine11aForeignAccount) = 'N';
  EXPECT_TRUE(PartIIIRaised()) << "line 12 still unanswered";
  RecordText(bf::kLine12ForeignTrust) = 'N';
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
  F(bd::kPayer1GrossDividends) = 1000;
  F(bd::kPayer13GrossDividends) = 500;
  F(bd::kPayer13Nontaxable) = 100;  // nontaxable part of the thirteenth payer
  F(bd::kLine7CapitalGainDistributions) = 250;  // capital gain distributions
  ScheduleBDividendHandler(kModeCompute);
  EXPECT_EQ(F(bd::kLine6Total), 1500);
  EXPECT_EQ(F(bd::kLine8Nontaxable), 100);
  EXPECT_EQ(F(bd::kLine9Total), 350);
  EXPECT_EQ(F(bd::kLine10OrdinaryDividends), 1150);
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
