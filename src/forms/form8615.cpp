// Form 8615 (tax for children under 14 with investment income), record
// "8615A": the handler whose mode 3 figures the child's net investment
// income above the 1995 $1,300 floor, taxes it at the parent's rate and the
// rest at the child's own, each through the capital gain tax worksheet where
// it applies, and posts the larger result to summary field 107; mode 4
// checks the parent's filing status.
#include "forms/arithmetic.h"
#include "forms/capital_gain_tax.h"
#include "forms/credit_amt_screens.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_summary.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Line 2: the standard amount, and the itemizing child's part of it.
constexpr int32_t kFloor = 1300;
constexpr int32_t kItemizedFloor = 650;
// The worksheet frame of one computation (TaxWithGainWorksheet needs 16).
constexpr int kFrameSize = 21;

constexpr int kParentStatusCheck = 1;

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

}  // namespace

void ComputeKiddieTax() {
  const RecordDescriptor* r = CurrentRecord();
  if (!r->onFile && !r->changed) {
    S(summary::kForm8615Tax) = 0;
    return;
  }
  if (F(0) == 0) RaiseDiagnostic(kDiag8615NeedsParentStatus);
  // Part I: the child's net investment income.
  F(10) = S(summary::kTotalIncome);
  F(11) = S(summary::kWages);
  F(12) = Add({S(summary::kSchCNet), S(summary::kSchFNet)});
  F(13) = S(summary::kEarlyWithdrawalPenalty);
  F(15) = SumFields(11, 14);
  F(20) = Sub(F(10), F(15));
  F(21) = F(23) = F(24) = F(26) = 0;
  RecordText(0) = ' ';
  if (F(20) > kFloor) {
    if (SharedText(shared_text::kItemized) == 'Y') {
      F(23) = kItemizedFloor;
      F(24) = MaxAmt(kFloor, Add({kItemizedFloor, F(22)}));
    } else {
      F(24) = kFloor;
      F(21) = kFloor;
    }
    F(26) = NonNeg(Sub(F(20), F(24)));
  }
  ZeroFields(50, 69);
  if (F(26) > 0) {
    int32_t frame[kFrameSize] = {};
    F(50) = NonNeg(S(summary::kTaxableIncomeUnlimited));
    F(51) = MinAmt(F(50), F(26));
    // Part II: the tentative tax at the parent's rate.
    F(30) = NonNeg(F(30));
    F(53) = Add({F(30), F(31), F(51)});
    F(54) = TaxWithGainWorksheet(frame, F(0), F(53), F(35));
    F(56) = NonNeg(Sub(F(54), F(32)));
    if (F(31) == 0) {
      F(59) = F(56);
    } else {
      F(57) = Add({F(31), F(51)});
      F(58) = MulDivRound(100, F(51), F(57));
      F(59) = MulDivRound(F(56), F(58), 100);
    }
    // Part III: the child's tax.
    const int32_t status = S(summary::kFilingStatus);
    F(60) = Sub(F(50), F(51));
    F(61) = TaxWithGainWorksheet(frame, status, F(60), F(37));
    F(65) = Add({F(59), F(61)});
    int32_t gain = MinAmt(S(summary::kSchDLongTerm),
                          Add({S(summary::kSchDShortTerm), S(summary::kSchDLongTerm)}));
    F(66) = TaxWithGainWorksheet(frame, status, F(50), gain);
    if (frame[0] == 1) RecordText(0) = 'Y';
    F(69) = MaxAmt(F(65), F(66));
  }
  S(summary::kForm8615Tax) = F(69);
  if (S(summary::kFilingStatus) != kStatusSingle) RaiseDiagnostic(kDiag8615NeedsSingle);
}

int Form8615Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 8615";
      return 1;
    case kModeCompute:
      ComputeKiddieTax();
      return 1;
    case kModeCheckField:
      if (g_field.check == kParentStatusCheck && (g_enteredNumber < 1 || g_enteredNumber > 5))
        g_errorText = "MUST BE 1 thru 5";
      return 1;
    default:
      return 1;
  }
}
