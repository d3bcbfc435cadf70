// The taxable social security benefits worksheet: none, up to 50% and up to
// 85% of the benefits taxable with the 1995 base amounts by filing status,
// the "D" marker of a separate return whose spouses lived apart, and the
// adjustments and tax-exempt interest it takes from the summary.
#include <gtest/gtest.h>

#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "forms_fixture.h"
#include "records/W050.h"
#include "screens/screen_table.h"

namespace {

using SocialSecurityTest = FormsTest;

namespace r = record_w050;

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
    RecordText(r::kLivedApart) = c.livedApart;
    RecordAmount(r::kLine1TaxpayerBenefits) = c.benefits;
    Summary(summary::kIncomeLessSocSec) = c.otherIncome;
    SocialSecurityHandler(kModeCompute);
    EXPECT_EQ(F(r::kLine1TotalBenefits), c.benefits);
    EXPECT_EQ(F(r::kLine9Excess), c.line9);
    EXPECT_EQ(F(r::kLine18TaxableBenefits), c.line18);
    EXPECT_EQ(Summary(summary::kSocSecTotal), c.benefits);
    EXPECT_EQ(Summary(summary::kSocSecTaxable), c.line18);
    EXPECT_EQ(SharedText(shared_text::kLine20aMarker), c.marker);
    EXPECT_EQ(RecordText(r::kForm1040Line20aMarker), c.marker);
  }
}

TEST_F(SocialSecurityTest, WorksheetLinesWithInterestAndAdjustments) {
  SetStatus(2);
  RecordAmount(r::kLine1TaxpayerBenefits) = 8000;
  RecordAmount(r::kLine1SpouseBenefits) = 6000;
  Summary(summary::kIncomeLessSocSec) = 36000;
  Summary(summary::kTaxExemptInterest) = 1000;
  Summary(summary::kTotalIncome) = 40000;
  Summary(summary::kAgi) = 38000;
  SocialSecurityHandler(kModeCompute);
  EXPECT_EQ(F(r::kLine1TotalBenefits), 14000);
  EXPECT_EQ(F(r::kLine2HalfBenefits), 7000);
  EXPECT_EQ(F(r::kLine3OtherIncome), 36000);
  EXPECT_EQ(F(r::kLine4TaxExemptInterest), 1000);
  EXPECT_EQ(F(r::kLine5Sum), 44000);
  EXPECT_EQ(F(r::kLine6Adjustments), 2000);
  EXPECT_EQ(F(r::kLine7Difference), 42000);
  EXPECT_EQ(F(r::kLine8BaseAmount), 32000);
  EXPECT_EQ(F(r::kLine9Excess), 10000);
  EXPECT_EQ(F(r::kLine10SecondBase), 12000);
  EXPECT_EQ(F(r::kLine11ExcessOverSecond), 0);
  EXPECT_EQ(F(r::kLine12Smaller), 10000);
  EXPECT_EQ(F(r::kLine14Smaller), 5000);
  EXPECT_EQ(F(r::kLine15UpperShare), 0);
  EXPECT_EQ(F(r::kLine16Sum), 5000);
  EXPECT_EQ(F(r::kLine17Limit), 11900);
  EXPECT_EQ(F(r::kLine18TaxableBenefits), 5000);
  EXPECT_EQ(SocialSecurityHandler(kModeChooseInstance), 1);
}

}  // namespace
