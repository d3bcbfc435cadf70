// The W-2 handler and the W-2 totals: cents posted to the summary rounded
// half away from zero, editing and erasing one W-2 among others, the owner
// moving amounts between taxpayer and spouse, the complete calculation's
// modes 11 to 13, and the excess social security tax for line 59.
#include <cstring>

#include "forms/diagnostics.h"
#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "forms_fixture.h"
#include "records/W010.h"
#include "records/W012.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace r = record_w010;
namespace w012 = record_w012;

TEST(CentsToDollarsTest, RoundsHalfAwayFromZero) {
  struct Case {
    int32_t cents, dollars;
  } cases[] = {{0, 0}, {49, 0}, {50, 1}, {149, 1}, {150, 2}, {-49, 0}, {-50, -1}, {-150, -2},
               {379440, 3794}, {2147483647, 21474836}};
  for (const Case& c : cases) EXPECT_EQ(CentsToDollars(c.cents), c.dollars) << c.cents;
  EXPECT_EQ(CentsToDollars(int64_t{2600000000}), 26000000);
}

class W2Test : public FileFormsTest {
 protected:
  // Opens W-2 `letter` as the record screen does: read, mode 2, mode 3.
  static void Open(char letter) {
    std::memcpy(g_recordKey, "W010  ", 7);
    g_recordKey[5] = letter;
    GetRec(&g_screenRecord, g_recordKey);
    W2Handler(kModeRecordRead);
    W2Handler(kModeCompute);
  }
  // Recomputes the W-2 on screen after an edit and leaves it (written).
  static void Leave() {
    W2Handler(kModeCompute);
    g_screenRecord.changed = true;
    PutRec(&g_screenRecord, 0);
  }
  static void Enter(char letter, char owner, int32_t wages, int32_t federal = 0,
                    int32_t ssTax = 0) {
    Open(letter);
    g_screenRecord.text[r::kEmployee] = owner;
    g_screenRecord.values[r::kBox1Wages] = wages;
    g_screenRecord.values[r::kBox2FederalWithheld] = federal;
    g_screenRecord.values[r::kBox4SocialSecurityTax] = ssTax;
    Leave();
  }
  static int32_t S(int n) { return Summary(n); }
};

TEST_F(W2Test, OpeningNamesInstancesAndTheEraseScope) {
  EXPECT_EQ(W2Handler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 71);
  EXPECT_EQ(g_instanceNameLength, 35);
  EXPECT_STREQ(g_eraseText, "ERASE THIS W-2");
  EXPECT_EQ(SupplementalScheduleHandler(kModeOpen), 2);
  EXPECT_EQ(g_instanceNameIndex, 2);
  EXPECT_EQ(g_instanceNameLength, 55);
}

TEST_F(W2Test, EditingOneOfTwoKeepsTheRoundedSum) {
  Enter('A', 'T', 10060);
  Enter('B', 'T', 20070);
  EXPECT_EQ(S(summary::kW2Wages), 301);
  Open('A');
  g_screenRecord.values[r::kBox1Wages] = 10040;
  W2Handler(kModeCompute);
  EXPECT_EQ(S(summary::kW2Wages), 301);
  // The other W-2 is summed exactly, so a change of 40 cents that carries
  // the total over half a dollar shows at once.
  g_screenRecord.values[r::kBox1Wages] = 10100;
  W2Handler(kModeCompute);
  EXPECT_EQ(S(summary::kW2Wages), 302);  // 302.70
  EXPECT_EQ(S(summary::kWages), 302);
}

TEST_F(W2Test, OwnerMovesAmountsAndLine7AddsOtherWages) {
  SetStatus(2);
  Summary(summary::k2106ExcessReimbursement + 1) = 100;
  Summary(summary::kUnreportedTips + 1) = 20;
  Enter('A', 'T', 5000000, 400000);
  Enter('B', 'T', 2500050, 300000);
  EXPECT_EQ(S(summary::kW2Wages), 75001);
  EXPECT_EQ(S(summary::kW2FederalWithheld), 7000);
  Open('B');
  g_screenRecord.text[r::kEmployee] = 'S';
  W2Handler(kModeCompute);
  EXPECT_EQ(S(summary::kW2Wages), 50000);
  EXPECT_EQ(S(summary::kW2Wages + 1), 25001);
  EXPECT_EQ(S(summary::kW2FederalWithheld), 4000);
  EXPECT_EQ(S(summary::kW2FederalWithheld + 1), 3000);
  EXPECT_EQ(S(summary::kWages), 50000);
  EXPECT_EQ(S(summary::kWages + 1), 100 + 25001 + 20);
}

TEST_F(W2Test, ErasingAW2TakesItsAmountsOutOfTheSummary) {
  Enter('A', 'T', 1000000);
  Enter('B', 'T', 500000);
  Open('B');
  EraRec(&g_screenRecord);  // then modes 2 and 3, as after a confirmed erase
  W2Handler(kModeRecordRead);
  W2Handler(kModeCompute);
  EXPECT_EQ(S(summary::kW2Wages), 10000);
}

TEST_F(W2Test, ComputedFieldsAndOwnersSocialSecurityNumber) {
  std::memcpy(&SharedText(190), "111-22-3333", 11);
  std::memcpy(&SharedText(201), "444-55-6666", 11);
  Open('A');
  g_screenRecord.values[r::kBox4SocialSecurityTax] = 380000;
  g_screenRecord.values[r::kBox3SocialSecurityWages] = 6120000;
  g_screenRecord.values[r::kBox7SocialSecurityTips] = 1234;
  W2Handler(kModeCompute);
  EXPECT_EQ(g_screenRecord.values[r::kSocialSecurityMaximum], 379440);
  EXPECT_EQ(g_screenRecord.values[r::kBox4Limited], 379440);
  EXPECT_EQ(g_screenRecord.values[15], 6121234);  // wages and tips, on no screen
  EXPECT_EQ(std::string(g_screenRecord.text + 29, 11), "111-22-3333");
  EXPECT_EQ(S(summary::kSocSecTaxWithheld), 3794);
  EXPECT_EQ(S(summary::kSocSecWages), 61212);
  g_screenRecord.text[r::kEmployee] = 's';
  W2Handler(kModeCompute);
  EXPECT_EQ(std::string(g_screenRecord.text + 29, 11), "444-55-6666");
  EXPECT_EQ(S(summary::kSocSecTaxWithheld + 1), 3794);
}

TEST_F(W2Test, CompleteCalculationSumsEveryW2InCents) {
  Enter('A', 'T', 50, 0, 380000);
  Enter('B', 'T', 50);
  Enter('C', 'S', 150);
  // Stale summary values are replaced, not added to.
  Summary(summary::kW2Wages) = 999;
  BeginCollectingDiagnostics();
  W2Handler(kModeCalcBegin);
  for (char letter : {'A', 'B', 'C'}) {
    char key[7] = "W010  ";
    key[5] = letter;
    GetRec(&g_screenRecord, key);
    W2Handler(kModeCalcInstance);
  }
  W2Handler(kModeCalcEnd);
  EndCollectingDiagnostics();
  EXPECT_EQ(S(summary::kW2Wages), 1);      // 0.50 + 0.50
  EXPECT_EQ(S(summary::kW2Wages + 1), 2);  // 1.50
  EXPECT_EQ(S(summary::kSocSecTaxWithheld), 3794);
  ASSERT_EQ(DiagnosticCount(), 1);
  EXPECT_EQ(DiagnosticAt(0), kDiagExcessFicaOneEmployer);
  // The spouse's W-2 on a single return is remembered for diagnostic 12.
  EXPECT_TRUE(W2SpouseOnNonJoint());
  W2Handler(kModeCalcBegin);
  EXPECT_FALSE(W2SpouseOnNonJoint());
}

class W2TotalsTest : public W2Test {
 protected:
  static void Totals() {
    GetRec(&g_screenRecord, "W012  ");
    W2TotalsHandler(kModeCompute);
  }
};

TEST_F(W2TotalsTest, TwoEmployersWithholdingTooMuchSocialSecurityTax) {
  SetStatus(2);
  // 40,000 and 30,000 of wages at 6.2%: 4,340.00 withheld, 3,794.40 due.
  Enter('A', 'T', 4000000, 0, 248000);
  Enter('B', 'T', 3000000, 0, 186000);
  // The spouse's one employer withheld the maximum: no excess.
  Enter('C', 'S', 7000000, 0, 379440);
  Totals();
  int32_t* f = g_screenRecord.values;
  EXPECT_EQ(f[w012::kTaxpayerSocialSecurityTax], 4340);
  EXPECT_EQ(f[w012::kTaxpayerSocialSecurityTotal], 4340);
  EXPECT_EQ(f[w012::kTaxpayerMaximum], 3794);
  EXPECT_EQ(f[w012::kTaxpayerExcess], 546);
  EXPECT_EQ(f[w012::kTaxpayerExcessToLine59], 546);
  EXPECT_EQ(f[w012::kSpouseExcess], 0);
  EXPECT_EQ(f[w012::kTotalExcessToLine59], 546);
  EXPECT_EQ(Summary(summary::kExcessSocSec), 546);
  EXPECT_EQ(f[w012::kTaxpayerW2Wages], 70000);
  EXPECT_EQ(f[w012::kSpouseW2Wages], 70000);
  EXPECT_EQ(f[w012::kTotalW2Wages], 140000);
  EXPECT_EQ(f[w012::kTotalWages], 140000);
  // Tier 1 railroad retirement tax typed for the spouse counts toward the
  // spouse's maximum.
  f[w012::kSpouseRailroadTax] = 100;
  W2TotalsHandler(kModeCompute);
  EXPECT_EQ(f[w012::kSpouseExcess], 100);
  EXPECT_EQ(Summary(summary::kExcessSocSec), 646);
}

TEST_F(W2TotalsTest, OneEmployerOverTheMaximumGivesNoExcess) {
  Enter('A', 'T', 7000000, 0, 400000);
  Totals();
  EXPECT_EQ(g_screenRecord.values[w012::kTaxpayerSocialSecurityTax], 3794);
  EXPECT_EQ(g_screenRecord.values[w012::kTotalExcessToLine59], 0);
  EXPECT_EQ(Summary(summary::kExcessSocSec), 0);
}

}  // namespace
