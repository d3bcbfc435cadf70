// The Capital Gain Tax Worksheet line by line, the choice made by
// TaxWithGainWorksheet, and the handler of record "1040C".
#include "forms/capital_gain_tax.h"

#include "forms/arithmetic.h"
#include "forms/tax_table.h"
#include "forms_fixture.h"
#include "records/1040C.h"
#include "screens/screen_table.h"

namespace {

class CapitalGainTaxTest : public FormsTest {
 protected:
  int32_t w[kGainWorksheetFrame] = {};
};

TEST_F(CapitalGainTaxTest, SingleWithThirtyThousandOfGain) {
  EXPECT_EQ(CapitalGainTax(w, 1, 100000, 30000, 0), 25376);
  const int32_t expected[kWorksheetLines] = {56550, 100000, 30000, 0,     30000, 70000, 23350,
                                             70000, 30000,  16976, 8400, 25376, 26268, 25376};
  for (int i = 0; i < kWorksheetLines; ++i) EXPECT_EQ(w[i], expected[i]) << "line " << i;
  EXPECT_EQ(w[9], TaxFromTable(1, 70000));
  EXPECT_EQ(w[12], TaxFromTable(1, 100000));
}

TEST_F(CapitalGainTaxTest, GainReachingIntoTheFifteenPercentBracket) {
  // Joint, 120,000 taxable with 100,000 of gain: line 7 is the 15% top,
  // so only 81,000 is taxed at 28% (line 9: the table row 39,000-39,050).
  EXPECT_EQ(CapitalGainTax(w, 2, 120000, 100000, 0), 5857 + 22680);
  EXPECT_EQ(w[5], 20000);
  EXPECT_EQ(w[7], 39000);
  EXPECT_EQ(w[8], 81000);
  // Status 5 uses the joint figures throughout.
  int32_t v[kGainWorksheetFrame] = {};
  EXPECT_EQ(CapitalGainTax(v, 5, 120000, 100000, 0), w[13]);
  EXPECT_EQ(v[0], 94250);
}

TEST_F(CapitalGainTaxTest, FormulaNeverExceedsTheRegularTax) {
  // Head of household just above the 28% top with a little gain: the
  // worksheet's line 11 is above the regular tax, which line 13 keeps.
  int32_t r = CapitalGainTax(w, 4, 80800, 40, 0);
  EXPECT_EQ(r, MinAmt(w[11], w[12]));
  EXPECT_LE(r, TaxFromTable(4, 80800));
}

TEST_F(CapitalGainTaxTest, CasesWhereTheWorksheetDoesNotApply) {
  struct Case {
    int status;
    int32_t income, gain, form4952;
  };
  const Case cases[] = {
      {1, 56550, 30000, 0},   // taxable income exactly at the 28% top
      {3, 47125, 30000, 0},
      {1, -20000, 30000, 0},  // negative taxable income
      {1, 100000, 0, 0},
      {1, 100000, -5000, 0},  // a net loss counts as no gain
      {1, 100000, 30000, 30000},  // gain not above the Form 4952 amount
      {1, 100000, 30000, 40000},
  };
  for (const Case& c : cases) {
    for (int32_t& v : w) v = 77;
    EXPECT_EQ(CapitalGainTax(w, c.status, c.income, c.gain, c.form4952), 0) << c.income << " " << c.gain;
    EXPECT_EQ(w[13], 0);
    EXPECT_EQ(w[0], TopOf28PercentBracket(c.status));
  }
  // The Form 4952 amount reduces the gain taxed at 28%.
  EXPECT_EQ(CapitalGainTax(w, 1, 100000, 30000, 10000), MinAmt(TaxFromTable(1, 80000) + 5600, 26268));
  EXPECT_EQ(w[4], 20000);
}

TEST_F(CapitalGainTaxTest, TaxWithGainWorksheetChoosesAndFlags) {
  Summary(summary::kForm4952Amount) = 0;
  w[15] = 9;
  EXPECT_EQ(TaxWithGainWorksheet(w, 1, 100000, 30000), 25376);
  EXPECT_EQ(w[0], 1);
  EXPECT_EQ(w[15], 0);

  EXPECT_EQ(TaxWithGainWorksheet(w, 1, 50000, 30000), TaxFromTable(1, 50000));
  EXPECT_EQ(w[0], 0);

  // The Form 4952 amount comes from the summary.
  Summary(summary::kForm4952Amount) = 30000;
  EXPECT_EQ(TaxWithGainWorksheet(w, 1, 100000, 30000), 26268);
  EXPECT_EQ(w[0], 0);
}

namespace r = record_1040c;

class CapitalGainHandlerTest : public FormsTest {};

TEST_F(CapitalGainHandlerTest, ModeThreeComputesFromTheSummary) {
  SetStatus(1);
  Summary(summary::kTaxableIncomeUnlimited) = 100000;
  Summary(summary::kCapitalGainDistributions) = 30000;
  g_screenRecord.values[r::kLine3Form4952] = 5000;  // Form 4952 line 4e
  EXPECT_EQ(CapitalGainWorksheetHandler(kModeCompute), 1);
  EXPECT_EQ(Summary(summary::kForm4952Amount), 5000);
  EXPECT_EQ(g_screenRecord.values[r::kLine3Form4952], 5000);
  EXPECT_EQ(g_screenRecord.values[r::kLine4GainLessForm4952], 25000);
  EXPECT_EQ(g_screenRecord.values[r::kLine13Tax], MinAmt(TaxFromTable(1, 75000) + 7000, 26268));
}

TEST_F(CapitalGainHandlerTest, ScheduleDGainIsTheSmallerOfLongTermAndNet) {
  Summary(summary::kCapitalGainDistributions) = 999;
  Summary(summary::kSchDLongTerm) = 20000;
  Summary(summary::kSchDShortTerm) = -5000;
  EXPECT_EQ(WorksheetCapitalGain(), 999);  // no Schedule D part on file
  Summary(summary::kPresenceBits) = presence::kScheduleDLongTerm;
  EXPECT_EQ(WorksheetCapitalGain(), 15000);
  Summary(summary::kSchDShortTerm) = 4000;
  EXPECT_EQ(WorksheetCapitalGain(), 20000);
  Summary(summary::kPresenceBits) = presence::kScheduleDShortTerm;
  Summary(summary::kSchDLongTerm) = -3000;
  EXPECT_EQ(WorksheetCapitalGain(), -3000);
}

TEST_F(CapitalGainHandlerTest, OtherModesDoNothing) {
  Summary(summary::kTaxableIncomeUnlimited) = 100000;
  Summary(summary::kCapitalGainDistributions) = 30000;
  g_screenRecord.values[r::kLine3Form4952] = 5000;
  for (int mode : {0, 1, 2, 4, 5, 9, 11, 12, 13}) {
    EXPECT_EQ(CapitalGainWorksheetHandler(mode), 1);
    EXPECT_EQ(g_screenRecord.values[r::kBracketTop28], 0);
    EXPECT_EQ(Summary(summary::kForm4952Amount), 0);
  }
}

}  // namespace
