// Form 8606: the basis percentage of the year's distributions, the taxable
// part, the basis carried forward, the summary fields and presence bit of
// the person.
#include <gtest/gtest.h>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

class Form8606Test : public FormsTest {
 protected:
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t S(int n) { return Summary(n); }
};

TEST_F(Form8606Test, NontaxablePartOfTheDistributions) {
  RecordText(0) = 'T';
  F(12) = 10000;
  F(20) = 30000;
  F(40) = 10000;
  g_screenRecord.changed = true;
  Form8606Handler(kModeCompute);
  EXPECT_EQ(F(24), 40000);
  EXPECT_EQ(F(25), 25);
  EXPECT_EQ(F(16), 2500);
  EXPECT_EQ(F(17), 7500);
  EXPECT_EQ(F(19), 7500);
  EXPECT_EQ(F(30), 7500);
  EXPECT_EQ(S(summary::kTaxableIraDistributions), 7500);
  EXPECT_EQ(S(summary::kIraDistributions), 10000);
  EXPECT_EQ(S(summary::kPresenceBits), presence::kForm8606Taxpayer);
}

TEST_F(Form8606Test, SpouseWithContributionsAndRollovers) {
  RecordText(0) = 'S';
  Summary(summary::kNondeductibleIra + 1) = 2000;  // from the IRA worksheet
  Summary(summary::kPresenceBits) = presence::kForm8606Spouse;
  F(12) = 50000;
  F(14) = 2000;   // made in 1996
  F(20) = 20000;
  F(21) = 1000;   // outstanding rollover
  F(40) = 9000;
  F(41) = 3000;   // rolled over
  Form8606Handler(kModeCompute);
  EXPECT_EQ(F(11), 2000);
  EXPECT_EQ(F(13), 52000);
  EXPECT_EQ(F(23), 5000);
  EXPECT_EQ(F(25), 100);  // basis above value and distributions
  EXPECT_EQ(F(16), 5000);
  EXPECT_EQ(F(30), 0);
  EXPECT_EQ(F(19), 47000);
  EXPECT_EQ(S(summary::kTaxableIraDistributions + 1), 0);
  EXPECT_EQ(S(summary::kIraDistributions + 1), 9000);
  // Neither found on file nor changed, but the contributions make the
  // complete calculation file it: the bit stays on.
  EXPECT_EQ(S(summary::kPresenceBits), presence::kForm8606Spouse);
  // Without contributions and without a record it goes off.
  Summary(summary::kNondeductibleIra + 1) = 0;
  Form8606Handler(kModeCompute);
  EXPECT_EQ(S(summary::kPresenceBits), 0);
}

TEST_F(Form8606Test, NoDistributionsKeepsTheWholeBasis) {
  RecordText(0) = 'T';
  F(12) = 4000;
  F(15) = F(25) = 9;
  Summary(summary::kNondeductibleIra) = 2000;
  Form8606Handler(kModeCompute);
  EXPECT_EQ(F(19), 6000);
  EXPECT_EQ(F(15), 0);
  EXPECT_EQ(F(25), 0);
  EXPECT_EQ(F(30), 0);
  EXPECT_EQ(Form8606Handler(kModeOpen), 2);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 8606");
}

}  // namespace
