// Schedule B (interest and dividends): the handlers of its three records,
// Part I interest "B010 ", Part II dividends "B020 " and Part III foreign
// accounts and trusts "B030 ". Each computes in mode 3 only and posts its
// results to the return summary.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_summary.h"
#include "forms/schedule_ab_screens.h"
#include "records/B010.h"
#include "records/B020.h"
#include "records/B030.h"
#include "screens/screen_table.h"

namespace {

// Part III must be answered above this much interest or dividends (1995).
constexpr int32_t kPartIIIThreshold = 400;

int32_t& F(int n) { return RecordAmount(n); }

bool Blank(char c) { return c == ' ' || c == '\0'; }

}  // namespace

int ScheduleBInterestHandler(int mode) {
  namespace r = record_b010;
  if (mode != kModeCompute) return kModeUnused;
  F(r::kLine2Total) = SumFields(r::kPayer1Interest, r::kPayer11Interest);
  F(r::kTaxExemptTotal) = Sub(0, SumFields(r::kPayer1TaxExempt, r::kPayer11TaxExempt));
  F(r::kLine2LessTaxExempt) = Add({F(r::kLine2Total), F(r::kTaxExemptTotal)});
  F(r::kLine4TaxableInterest) =
      Sub(F(r::kLine2LessTaxExempt), F(r::kLine3ExcludableSavingsBondInterest));
  Summary(summary::kGrossInterest) = F(r::kLine2Total);
  Summary(summary::kTaxExemptInterest) = Sub(0, F(r::kTaxExemptTotal));
  Summary(summary::kTaxableInterest) = F(r::kLine4TaxableInterest);
  return 1;
}

int ScheduleBDividendHandler(int mode) {
  namespace r = record_b020;
  if (mode != kModeCompute) return kModeUnused;
  F(r::kLine6Total) = SumFields(r::kPayer1GrossDividends, r::kPayer13GrossDividends);
  F(r::kLine8Nontaxable) = SumFields(r::kPayer1Nontaxable, r::kPayer13Nontaxable);
  F(r::kLine9Total) = Add({F(r::kLine7CapitalGainDistributions), F(r::kLine8Nontaxable)});
  F(r::kLine10OrdinaryDividends) = Sub(F(r::kLine6Total), F(r::kLine9Total));
  const RecordDescriptor* record = CurrentRecord();
  Summary(summary::kGrossDividends) = F(r::kLine6Total);
  Summary(summary::kOrdinaryDividends) =
      (record->onFile || record->changed) ? F(r::kLine10OrdinaryDividends) : 0;
  Summary(summary::kCapitalGainDistributions) = F(r::kLine7CapitalGainDistributions);
  return 1;
}

int ScheduleBForeignHandler(int mode) {
  namespace r = record_b030;
  if (mode != kModeCompute) return kModeUnused;
  bool unanswered = Blank(RecordText(r::kLine11aForeignAccount)) ||
                    Blank(RecordText(r::kLine12ForeignTrust));
  if (unanswered && (Summary(summary::kGrossInterest) > kPartIIIThreshold ||
                     Summary(summary::kGrossDividends) > kPartIIIThreshold))
    RaiseDiagnostic(kDiagMustAnswerScheduleB3);
  return 1;
}
