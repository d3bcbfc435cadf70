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
#include "records/6251A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_6251a;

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
    F(r::kLine1StandardDeduction) = S(summary::kStandardDeduction);
    F(r::kLine4ScheduleAInterest) = 0;
    for (int n : {r::kLine2Medical, r::kLine3Taxes, r::kLine4MortgageInterest,
                  r::kLine5Miscellaneous})
      F(n) = 0;
  } else {
    F(r::kLine1StandardDeduction) = 0;
    F(r::kLine2Medical) =
        MinAmt(S(summary::kSchAMedical), PercentOf(kMedicalRate, S(summary::kAgi)));
    F(r::kLine3Taxes) = S(summary::kSchATaxes);
    F(r::kLine4ScheduleAInterest) = S(summary::kSchAMortgageInterest);
    F(r::kLine4MortgageInterest) =
        Sub(F(r::kLine4ScheduleAInterest), F(r::kLine4InterestNotAddedBack));
    F(r::kLine5Miscellaneous) = S(summary::kSchAMiscAfterFloor);
  }
  F(r::kLine6TaxableRefunds) = S(summary::kTaxableRefunds);
  F(r::kLine6RefundOfTaxes) = Sub(0, Add({F(r::kLine6TaxableRefunds), F(r::kLine6OtherRefunds)}));
  F(r::kLine14Total) = SumFields(r::kLine14aCharitableContributions, r::kLine14nRelatedAdjustments);
  F(r::kLine15AdjustmentsPreferences) = SumFields(r::kLine1StandardDeduction, r::kLine14Total);
  // Part II: alternative minimum taxable income.
  F(r::kLine16Form1040Line35) = S(summary::kLine35);
  F(r::kLine16TaxableIncome) = Add({F(r::kLine16Form1040Line35), F(r::kLine16Adjustment)});
  int32_t limitAgi = g_separate ? kItemizedLimitAgiSeparate : kItemizedLimitAgi;
  // Only an itemizer's deductions were reduced by the overall limitation.
  bool itemized = SharedText(shared_text::kItemized) == 'Y';
  F(r::kLine18ItemizedLimitation) =
      itemized && S(summary::kAgi) > limitAgi ? -S(summary::kSchAReduction) : 0;
  F(r::kLine19Combined) = SumFields(r::kLine15AdjustmentsPreferences, r::kLine18ItemizedLimitation);
  F(r::kLine21Amti) = Sub(F(r::kLine19Combined), F(r::kLine20AlternativeNol));
  if (g_separate && F(r::kLine21Amti) > kSeparateAdditionStart) {
    if (F(r::kLine21Amti) < kSeparateAdditionEnd) {
      AddTo(F(r::kLine21Amti),
            PercentOf(kPhaseOutRate, Sub(F(r::kLine21Amti), kSeparateAdditionStart)));
    } else {
      AddTo(F(r::kLine21Amti), kSeparateAdditionMax);
    }
  }
  // Part III: exemption and tax.
  F(r::kLine22Exemption) = ExemptionAfterPhaseOut(F(r::kLine21Amti));
  if (F(r::kLine21Amti) > 0 && S(summary::kForm8615Tax) > 0)
    RaiseDiagnostic(kDiag6251NotForChildren);
  F(r::kLine23Net) = NonNeg(Sub(F(r::kLine21Amti), F(r::kLine22Exemption)));
  F(r::kLine24TentativeTaxBeforeCredit) = MinimumTaxRate(F(r::kLine23Net));
  F(r::kLine26TentativeMinimumTax) =
      NonNeg(Sub(F(r::kLine24TentativeTaxBeforeCredit), F(r::kLine25ForeignTaxCredit)));
  F(r::kLine27Form1040Tax) = S(summary::kLine38Tax);
  F(r::kLine27Form4970Tax) = S(summary::kForm4970Tax);
  F(r::kLine27ForeignTaxCredit) = -S(summary::kForeignTaxCredit);
  F(r::kLine27RegularTax) = SumFields(r::kLine27Form1040Tax, r::kLine27ForeignTaxCredit);
  F(r::kLine28AlternativeMinimumTax) =
      NonNeg(Sub(F(r::kLine26TentativeMinimumTax), F(r::kLine27RegularTax)));
  S(summary::k6251Nol) = F(r::kLine17NetOperatingLoss);
  S(summary::k6251PrivateBondInterest) = F(r::kLine13PrivateActivityBondInterest);
  S(summary::k6251Line24) = F(r::kLine24TentativeTaxBeforeCredit);
  if (ExistsOrChanged()) {
    S(summary::kAlternativeMinimumTax) = F(r::kLine28AlternativeMinimumTax);
  } else {
    if (F(r::kLine28AlternativeMinimumTax) > 0) RaiseDiagnostic(kDiagMayNeed6251);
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
