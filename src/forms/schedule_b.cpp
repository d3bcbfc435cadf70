// Schedule B (interest and dividends): the handlers of its three records,
// Part I interest "B010 ", Part II dividends "B020 " and Part III foreign
// accounts and trusts "B030 ". Each computes in mode 3 only and posts its
// results to the return summary.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_summary.h"
#include "forms/schedule_ab_screens.h"
#include "screens/screen_table.h"

namespace {

// Part III must be answered above this much interest or dividends (1995).
constexpr int32_t kPartIIIThreshold = 400;

int32_t& F(int n) { return RecordAmount(n); }

bool Blank(char c) { return c == ' ' || c == '\0'; }

}  // namespace

int ScheduleBInterestHandler(int mode) {
  if (mode != kModeCompute) return 1;
  // Payer rows: interest in fields 2..12, its tax-exempt part in 22..32.
  F(17) = SumFields(2, 12);
  F(39) = -SumFields(22, 32);
  F(18) = Add({F(17), F(39)});
  F(20) = Sub(F(18), F(19));
  Summary(summary::kGrossInterest) = F(17);
  Summary(summary::kTaxExemptInterest) = -F(39);
  Summary(summary::kTaxableInterest) = F(20);
  return 1;
}

int ScheduleBDividendHandler(int mode) {
  if (mode != kModeCompute) return 1;
  // Payer rows: gross dividends in fields 1..13, the nontaxable part in 31..43.
  F(20) = SumFields(1, 13);
  F(22) = SumFields(31, 43);
  F(23) = Add({F(21), F(22)});
  F(24) = Sub(F(20), F(23));
  const RecordDescriptor* record = CurrentRecord();
  Summary(summary::kGrossDividends) = F(20);
  Summary(summary::kOrdinaryDividends) = (record->onFile || record->changed) ? F(24) : 0;
  Summary(summary::kCapitalGainDistributions) = F(21);
  return 1;
}

int ScheduleBForeignHandler(int mode) {
  if (mode != kModeCompute) return 1;
  bool unanswered = Blank(RecordText(0)) || Blank(RecordText(1));
  if (unanswered && (Summary(summary::kGrossInterest) > kPartIIIThreshold ||
                     Summary(summary::kGrossDividends) > kPartIIIThreshold))
    RaiseDiagnostic(kDiagMustAnswerScheduleB3);
  return 1;
}
