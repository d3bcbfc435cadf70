// Form 6251 (alternative minimum tax), record "6251A": the 1995 exemption,
// phase-out and 26%/28% rates, and the handler whose mode 3 computes every
// line from the summary and the entered adjustments, posting line 28 (only
// when the form exists) and the amounts the credit limit worksheets need.
#include "forms/figures_1995.h"
#include "forms/form6251.h"

#include "forms/arithmetic.h"
#include "forms/credit_amt_screens.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// The exemption and the income above which it phases out.
constexpr ByFilingStatus<int32_t> kExemption = {33750, 45000, 22500, 33750, 45000};
constexpr ByFilingStatus<int32_t> kThreshold = {112500, 150000, 75000, 112500, 150000};
constexpr int32_t kPhaseOutRate = 250;  // 25% of the income over the threshold

// The 26% bracket and the subtraction from 28% above it.
constexpr int32_t kLowRate = 260;
constexpr int32_t kHighRate = 280;
constexpr int32_t kLowBracket = 175000;
constexpr int32_t kLowBracketSeparate = 87500;
constexpr int32_t kHighRateSubtraction = 3500;
constexpr int32_t kHighRateSubtractionSeparate = 1750;

// Married filing separately: 25% of line 21 over 165,000 is added, at most
// 22,500 (reached at 255,000).
constexpr int32_t kSeparateAdditionStart = 165000;
constexpr int32_t kSeparateAdditionEnd = 255000;
constexpr int32_t kSeparateAdditionMax = 22500;

// Line 18: the itemized deductions limitation applies above this AGI.
constexpr int32_t kItemizedLimitAgi = figures_1995::kItemizedLimitAgi;
constexpr int32_t kItemizedLimitAgiSeparate = figures_1995::kItemizedLimitAgiSeparate;

constexpr int32_t kMedicalRate = 25;  // 2.5% of AGI, line 2

int StatusIndex() {
  return (g_filingStatusIndex >= 0 && g_filingStatusIndex < 5) ? g_filingStatusIndex : 0;
}

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

bool ExistsOrChanged() {
  const RecordDescriptor* r = CurrentRecord();
  return r->onFile || r->changed;
}

}  // namespace

int32_t MinimumTaxExemption() { return kExemption[StatusIndex()]; }
int32_t MinimumTaxThreshold() { return kThreshold[StatusIndex()]; }

int32_t ExemptionAfterPhaseOut(int32_t income) {
  int32_t exemption = MinimumTaxExemption();
  int32_t threshold = MinimumTaxThreshold();
  if (income <= threshold) return exemption;
  return NonNeg(exemption - PercentOf(kPhaseOutRate, NonNeg(income - threshold)));
}

int32_t MinimumTaxRate(int32_t line23) {
  int32_t bracket = g_separate ? kLowBracketSeparate : kLowBracket;
  if (line23 <= bracket) return PercentOf(kLowRate, line23);
  int32_t subtraction = g_separate ? kHighRateSubtractionSeparate : kHighRateSubtraction;
  return PercentOf(kHighRate, line23) - subtraction;
}

void ComputeMinimumTax() {
  // Part I: deductions added back.
  if (SharedText(shared_text::kItemized) != 'Y') {
    F(1) = S(summary::kStandardDeduction);
    F(40) = 0;
    F(2) = F(3) = F(4) = F(5) = 0;
  } else {
    F(1) = 0;
    F(2) = MinAmt(S(summary::kSchAMedical), PercentOf(kMedicalRate, S(summary::kAgi)));
    F(3) = S(summary::kSchATaxes);
    F(40) = S(summary::kSchAMortgageInterest);
    F(4) = Sub(F(40), F(41));
    F(5) = S(summary::kSchAMiscAfterFloor);
  }
  F(42) = S(summary::kTaxableRefunds);
  F(6) = Sub(0, Add({F(42), F(43)}));
  F(14) = SumFields(61, 74);
  F(15) = SumFields(1, 14);
  // Part II: alternative minimum taxable income.
  F(48) = S(summary::kLine35);
  F(16) = Add({F(48), F(49)});
  int32_t limitAgi = g_separate ? kItemizedLimitAgiSeparate : kItemizedLimitAgi;
  // Only an itemizer's deductions were reduced by the overall limitation.
  bool itemized = SharedText(shared_text::kItemized) == 'Y';
  F(18) = itemized && S(summary::kAgi) > limitAgi ? -S(summary::kSchAReduction) : 0;
  F(19) = SumFields(15, 18);
  F(21) = Sub(F(19), F(20));
  if (g_separate && F(21) > kSeparateAdditionStart) {
    if (F(21) < kSeparateAdditionEnd) {
      AddTo(F(21), PercentOf(kPhaseOutRate, Sub(F(21), kSeparateAdditionStart)));
    } else {
      AddTo(F(21), kSeparateAdditionMax);
    }
  }
  // Part III: exemption and tax.
  F(22) = ExemptionAfterPhaseOut(F(21));
  if (F(21) > 0 && S(summary::kForm8615Tax) > 0) RaiseDiagnostic(kDiag6251NotForChildren);
  F(23) = NonNeg(Sub(F(21), F(22)));
  F(24) = MinimumTaxRate(F(23));
  F(26) = NonNeg(Sub(F(24), F(25)));
  F(50) = S(summary::kLine38Tax);
  F(51) = S(summary::kForm4970Tax);
  F(52) = -S(summary::kForeignTaxCredit);
  F(27) = SumFields(50, 52);
  F(28) = NonNeg(Sub(F(26), F(27)));
  S(summary::k6251Nol) = F(17);
  S(summary::k6251PrivateBondInterest) = F(13);
  S(summary::k6251Line24) = F(24);
  if (ExistsOrChanged()) {
    S(summary::kAlternativeMinimumTax) = F(28);
  } else {
    if (F(28) > 0) RaiseDiagnostic(kDiagMayNeed6251);
    S(summary::kAlternativeMinimumTax) = 0;
  }
  SetPresence(PresenceBits(), presence::kForm6251);
}

int Form6251Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 6251";
      return 1;
    case kModeCompute:
      ComputeMinimumTax();
      return 1;
    default:
      return 1;
  }
}
