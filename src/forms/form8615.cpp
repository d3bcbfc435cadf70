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
#include "records/8615A.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_8615a;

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
  if (F(r::kParentFilingStatus) == 0) RaiseDiagnostic(kDiag8615NeedsParentStatus);
  // Part I: the child's net investment income.
  F(r::kChildTotalIncome) = S(summary::kTotalIncome);
  F(r::kEarnedWages) = S(summary::kWages);
  F(r::kEarnedBusinessFarm) = Add({S(summary::kSchCNet), S(summary::kSchFNet)});
  F(r::kEarnedEarlyWithdrawalPenalty) = S(summary::kEarlyWithdrawalPenalty);
  F(r::kEarnedIncomeTotal) = SumFields(r::kEarnedWages, r::kEarnedOther);
  F(r::kLine1InvestmentIncome) = Sub(F(r::kChildTotalIncome), F(r::kEarnedIncomeTotal));
  for (int n : {r::kLine2Standard, r::kLine2ItemizingFloor, r::kLine2Deduction,
                r::kLine3NetInvestmentIncome})
    F(n) = 0;
  RecordText(r::kLine17WorksheetUsed) = ' ';
  if (F(r::kLine1InvestmentIncome) > kFloor) {
    if (SharedText(shared_text::kItemized) == 'Y') {
      F(r::kLine2ItemizingFloor) = kItemizedFloor;
      F(r::kLine2Deduction) = MaxAmt(kFloor, Add({kItemizedFloor, F(r::kItemizedDeductions)}));
    } else {
      F(r::kLine2Deduction) = kFloor;
      F(r::kLine2Standard) = kFloor;
    }
    F(r::kLine3NetInvestmentIncome) =
        NonNeg(Sub(F(r::kLine1InvestmentIncome), F(r::kLine2Deduction)));
  }
  ZeroFields(r::kLine4ChildTaxableIncome, r::kLine18Tax);
  if (F(r::kLine3NetInvestmentIncome) > 0) {
    int32_t frame[kFrameSize] = {};
    F(r::kLine4ChildTaxableIncome) = NonNeg(S(summary::kTaxableIncomeUnlimited));
    F(r::kLine5Smaller) = MinAmt(F(r::kLine4ChildTaxableIncome), F(r::kLine3NetInvestmentIncome));
    // Part II: the tentative tax at the parent's rate.
    F(r::kLine6ParentTaxableIncome) = NonNeg(F(r::kLine6ParentTaxableIncome));
    F(r::kLine8Total) = Add({F(r::kLine6ParentTaxableIncome), F(r::kLine7OtherChildrenIncome),
                             F(r::kLine5Smaller)});
    F(r::kLine9Tax) = TaxWithGainWorksheet(frame, F(r::kParentFilingStatus), F(r::kLine8Total),
                                           F(r::kLine8CapitalGain));
    F(r::kLine11Difference) = NonNeg(Sub(F(r::kLine9Tax), F(r::kLine10ParentTax)));
    if (F(r::kLine7OtherChildrenIncome) == 0) {
      F(r::kLine13TaxShare) = F(r::kLine11Difference);
    } else {
      F(r::kLine12aTotal) = Add({F(r::kLine7OtherChildrenIncome), F(r::kLine5Smaller)});
      F(r::kLine12bPercent) = MulDivRound(100, F(r::kLine5Smaller), F(r::kLine12aTotal));
      F(r::kLine13TaxShare) = MulDivRound(F(r::kLine11Difference), F(r::kLine12bPercent), 100);
    }
    // Part III: the child's tax.
    const int32_t status = S(summary::kFilingStatus);
    F(r::kLine14Difference) = Sub(F(r::kLine4ChildTaxableIncome), F(r::kLine5Smaller));
    F(r::kLine15Tax) =
        TaxWithGainWorksheet(frame, status, F(r::kLine14Difference), F(r::kLine14CapitalGain));
    F(r::kLine16Total) = Add({F(r::kLine13TaxShare), F(r::kLine15Tax)});
    int32_t gain = MinAmt(S(summary::kSchDLongTerm),
                          Add({S(summary::kSchDShortTerm), S(summary::kSchDLongTerm)}));
    F(r::kLine17Tax) = TaxWithGainWorksheet(frame, status, F(r::kLine4ChildTaxableIncome), gain);
    if (frame[0] == 1) RecordText(r::kLine17WorksheetUsed) = 'Y';
    F(r::kLine18Tax) = MaxAmt(F(r::kLine16Total), F(r::kLine17Tax));
  }
  S(summary::kForm8615Tax) = F(r::kLine18Tax);
  if (S(summary::kFilingStatus) != kStatusSingle) RaiseDiagnostic(kDiag8615NeedsSingle);
}

int Form8615Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 8615";
      return kOpenSingleRecord;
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
