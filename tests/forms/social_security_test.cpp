// The taxable social security benefits worksheet: none, up to 50% and up to
// 85% of the benefits taxable with the 1995 base amounts by filing status,
// the "D" marker of a separate return whose spouses lived apart, and the
// adjustments and tax-exempt interest it takes from the summary.
#include <gtest/gtest.h>

#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "forms_fixture.h"
#include "screens/screen_table.h"

namespace {

using SocialSecurityTest = FormsTest;

int32_t F(int i) { return RecordAmount(i); }

struct Case {
  const char* name;
  int status;
  char livedApart;
  int32_t benefits, otherIncome, line9, line18;
  char marker;
};

TEST_F(SocialSecurityTest, TaxablePartByIncomeAndStatus) {
  const Case cases[] = {
      {"single, none taxable", 1, ' ', 10000, 15000, 0, 0, ' '},
      {"single, at the first base", 1, ' ', 10000, 20000, 0, 0, ' '},
      {"single, 50%", 1, ' ', 10000, 25000, 5000, 2500, ' '},
      {"single, 85% cap", 1, ' ', 10000, 40000, 20000, 8500, ' '},
      {"head of household uses the single bases", 4, ' ', 10000, 25000, 5000, 2500, ' '},
      {"joint", 2, ' ', 10000, 30000, 3000, 1500, ' '},
      {"joint, above the second base", 2, ' ', 12000, 40000, 14000, 7700, ' '},
      {"separate, lived apart", 3, 'Y', 10000, 25000, 5000, 2500, 'D'},
      {"separate, lived with spouse", 3, 'N', 10000, 1000, 6000, 5100, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStatus(c.status);
    SharedText(shared_text::kLine20aMarker) = 'X';
    RecordText(0) = c.livedApart;
    RecordAmount(0) = c.benefits;
    Summary(summary::kIncomeLessSocSec) = c.otherIncome;
    SocialSecurityHandler(kModeCompute);
    EXPECT_EQ(F(10), c.benefits);
    EXPECT_EQ(F(17), c.line9);
    EXPECT_EQ(F(19), c.line18);
    EXPECT_EQ(Summary(summary::kSocSecTotal), c.benefits);
    EXPECT_EQ(Summary(summary::kSocSecTaxable), c.line18);
    EXPECT_EQ(SharedText(shared_text::kLine20aMarker), c.marker);
    EXPECT_EQ(RecordText(1), c.marker);
  }
}

TEST_F(SocialSecurityTest, WorksheetLinesWithInterestAndAdjustments) {
  SetStatus(2);
  RecordAmount(0) = 8000;
  RecordAmount(1) = 6000;
  Summary(summary::kIncomeLessSocSec) = 36000;
  Summary(summary::kTaxExemptInterest) = 1000;
  Summary(summary::kTotalIncome) = 40000;
  Summary(summary::kAgi) = 38000;
  SocialSecurityHandler(kModeCompute);
  EXPECT_EQ(F(10), 14000);  // line 1
  EXPECT_EQ(F(11), 7000);   // 2
  EXPECT_EQ(F(12), 36000);  // 3
  EXPECT_EQ(F(9), 1000);    // 4
  EXPECT_EQ(F(13), 44000);  // 5
  EXPECT_EQ(F(14), 2000);   // 6
  EXPECT_EQ(F(15), 42000);  // 7
  EXPECT_EQ(F(16), 32000);  // 8
  EXPECT_EQ(F(17), 10000);  // 9
  EXPECT_EQ(F(20), 12000);  // 10
  EXPECT_EQ(F(21), 0);      // 11
  EXPECT_EQ(F(22), 10000);  // 12
  EXPECT_EQ(F(24), 5000);   // 14
  EXPECT_EQ(F(25), 0);      // 15
  EXPECT_EQ(F(26), 5000);   // 16
  EXPECT_EQ(F(27), 11900);  // 17
  EXPECT_EQ(F(19), 5000);   // 18
  EXPECT_EQ(SocialSecurityHandler(kModeChooseInstance), 1);
}

}  // namespace
