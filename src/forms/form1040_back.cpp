// Form 1040 back page (record "1040B"), lines 32 to 66: deduction,
// exemptions, tax with the line 38 choice, credits, other taxes, payments,
// and the refund or amount owed; reads the front page's results and the
// other forms' from the return summary and posts its own there.
#include <cstdint>
#include <cstdlib>

#include "forms/arithmetic.h"
#include "forms/capital_gain_tax.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/return_summary.h"
#include "forms/tax_table.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace b = f1040b;
namespace s = summary;

// Line 38 takes box a (Tax Table) below this taxable income, box b above.
constexpr int32_t kTaxTableLimit = 100000;
// Filing statuses whose line 33a counts only the taxpayer's two boxes:
// Single, head of household and qualifying widow(er), who have no spouse on
// the return.
constexpr bool OnlyOwnBoxes(int32_t status) { return status == 1 || status == 4 || status == 5; }

int32_t& F(int i) { return RecordAmount(i); }
char& T(int pos) { return RecordText(pos); }
int32_t S(int n) { return Summary(n); }
bool Checked(int pos) { return T(pos) == 'Y'; }


// Lines 32 to 37.
void Deduction() {
  F(b::kAgi) = S(s::kAgi);
  int boxes = OnlyOwnBoxes(S(s::kFilingStatus)) ? 2 : 4;
  F(b::kBoxes33a) = 0;
  for (int k = 0; k < boxes; ++k)
    if (Checked(b::kYou65 + k)) ++F(b::kBoxes33a);
  bool dependent = Checked(b::kDependentBox);
  bool noStandard = Checked(b::kNoStandardBox);

  bool selfExempt = SharedText(shared_text::kBox6a) == 'Y';
  if (dependent && selfExempt) RaiseDiagnostic(kDiagSelfExemptWithLine33b);
  if (!dependent && !selfExempt) RaiseDiagnostic(kDiagNeither6aNor33b);

  F(b::kItemized) = S(s::kSchATotal);
  F(b::kEarnedTotal) = 0;
  F(b::kDependentEarned) = 0;
  F(b::kStandardDeduction) = 0;
  F(b::kWorksheetSpare) = 0;
  if (!noStandard) {
    if (dependent) {
      F(b::kDependentEarned) =
          Add({S(s::kLine7Wages), -int64_t{S(s::kHalfSeTax)}, -int64_t{S(s::kHalfSeTax + 1)},
               S(s::kSchCNet), S(s::kSchCNet + 1), S(s::kSchFNet), S(s::kSchFNet + 1)});
      F(b::kEarnedTotal) = Add({F(b::kDependentEarned), F(b::kEarnedAddition)});
    }
    F(b::kStandardDeduction) =
        StandardDeduction(g_filingStatusIndex, F(b::kBoxes33a), dependent, F(b::kEarnedTotal));
  }

  bool itemize = (F(b::kItemized) > 0 && F(b::kItemized) > F(b::kStandardDeduction)) ||
                 T(b::kElectItemized) == 'Y';
  SharedText(shared_text::kItemized) = itemize ? 'Y' : 'N';
  F(b::kDeductionUsed) = itemize ? F(b::kItemized) : F(b::kStandardDeduction);
  T(b::kItemizingShown) = SharedText(shared_text::kItemized);
  Summary(s::kStandardDeduction) = F(b::kStandardDeduction);

  F(b::kLine35) = Sub(F(b::kAgi), F(b::kDeductionUsed));
  Summary(s::kLine35) = F(b::kLine35);
  F(b::kExemptionAmount) = ExemptionAmount();
  Summary(s::kTaxableIncomeUnlimited) = Sub(F(b::kLine35), F(b::kExemptionAmount));
  F(b::kTaxableIncome) = NonNeg(S(s::kTaxableIncomeUnlimited));
}

// Lines 38 to 40: Form 8615, else the capital gain tax worksheet when it
// gives a tax, else the Tax Table or the Tax Rate Schedules.
void Tax() {
  int32_t frame[kWorksheetLines];
  Summary(s::kCapitalGainWorksheetTax) =
      CapitalGainTax(frame, S(s::kFilingStatus), S(s::kTaxableIncomeUnlimited), WorksheetCapitalGain(),
                     S(s::kForm4952Amount));
  F(b::kForm8615Tax) = S(s::kForm8615Tax);
  SetRecordText(b::kTaxFromBoxes, 4, "");
  if (F(b::kForm8615Tax) != 0) {
    F(b::kTax) = F(b::kForm8615Tax);
    T(b::kTaxFromBoxes + 3) = 'Y';
  } else if (S(s::kCapitalGainWorksheetTax) > 0) {
    F(b::kTax) = S(s::kCapitalGainWorksheetTax);
    T(b::kTaxFromBoxes + 2) = 'Y';
  } else {
    F(b::kTax) = TaxFromTable(S(s::kFilingStatus), F(b::kTaxableIncome));
    T(b::kTaxFromBoxes + (F(b::kTaxableIncome) < kTaxTableLimit ? 0 : 1)) = 'Y';
  }
  Summary(s::kLine38Tax) = Add({F(b::kTax), F(b::kForm8814)});
  F(b::kAdditionalTaxes) = Add({F(b::kForm4970), F(b::kForm4972)});
  Summary(s::kForm4970Tax) = F(b::kForm4970);
  F(b::kLine40) = Add({F(b::kTax), F(b::kForm8814), F(b::kAdditionalTaxes)});
  Summary(s::kLine40) = F(b::kLine40);
}

// Lines 41 to 46.
void Credits() {
  bool careAmt = SharedText(shared_text::kCareCreditLimitedByAmt) == 'Y';
  SetRecordText(b::kCareAmtMarker, 3, careAmt ? "AMT" : "");
  F(b::kCareCredit) = S(s::kDependentCareCredit);
  bool elderlyAmt = SharedText(shared_text::kElderlyCreditLimitedByAmt) == 'Y';
  SetRecordText(b::kElderlyAmtMarker, 3, elderlyAmt ? "AMT" : "");
  F(b::kElderlyCredit) = S(s::kElderlyCredit);
  Summary(s::kForeignTaxCredit) = F(b::kForeignTaxCredit);
  F(b::kOtherCredits) = SumFields(b::kForm3800, b::kOtherCreditForm);
  F(b::kTotalCredits) = SumFields(b::kCareCredit, b::kOtherCredits);
  F(b::kLine46) = NonNeg(Sub(F(b::kLine40), F(b::kTotalCredits)));
  Summary(s::kTaxAfterCredits) = F(b::kLine46);
}

// Lines 47 to 54.
void OtherTaxes() {
  F(b::kSeTax) = Add({S(s::kSeTax), S(s::kSeTax + 1)});
  F(b::kAmt) = S(s::kAlternativeMinimumTax);
  F(b::kRecapture) = SumFields(b::kForm4255, b::kForm8828);
  Summary(s::kRecaptureTaxes) = F(b::kRecapture);
  F(b::kTips4137) = Add({S(s::k4137SocSecTax), S(s::k4137SocSecTax + 1), S(s::k4137MedicareTax),
                         S(s::k4137MedicareTax + 1)});
  F(b::kTipsTax) = Add({F(b::kTips4137), F(b::kRailroadTips)});
  F(b::kAdvanceEic) = Add({S(s::kAdvanceEic), S(s::kAdvanceEic + 1)});
  FormatAmountInto(&T(b::kOtherTaxesText), b::kOtherTaxesTextLength, F(b::kOtherTaxes));
  F(b::kTotalTax) = Add({SumFields(b::kLine46, b::kRetirementPlanTax), F(b::kAdvanceEic), F(b::kOtherTaxes),
                         F(b::kHouseholdTaxes)});
  Summary(s::kTotalTax) = F(b::kTotalTax);
}

// Lines 55 to 61.
void Payments() {
  F(b::kW2Withheld) = Add({S(s::kW2FederalWithheld), S(s::kW2FederalWithheld + 1), S(s::kPensionWithheld)});
  F(b::kWithheld) = Add({F(b::kW2Withheld), F(b::kOtherWithheld)});
  Summary(s::kFederalWithheld) = F(b::kWithheld);
  F(b::kEstimatedPayments) = Add({F(b::kEstimated1995), F(b::kAppliedFrom1994)});
  Summary(s::kEstimatedPayments) = F(b::kEstimated1995);
  Summary(s::kAppliedFrom1994) = F(b::kAppliedFrom1994);
  F(b::kEic) = S(s::kEarnedIncomeCredit);
  F(b::kNontaxableEarned) = S(s::kNontaxableEarnedIncome);
  for (int k = 0; k < shared_text::kNontaxableEarnedTypeLength; ++k)
    T(b::kNontaxableType + k) = SharedText(shared_text::kNontaxableEarnedType + k);
  F(b::kExcessSocSec) = S(s::kExcessSocSec);
  F(b::kOtherPayments) = Add({F(b::kForm2439), F(b::kForm4136)});
  Summary(s::kForm4136Credit) = F(b::kForm4136);
  F(b::kTotalPayments) = SumFields(b::kWithheld, b::kOtherPayments);
  Summary(s::kTotalPayments) = F(b::kTotalPayments);
}

// Lines 62 to 66: the overpayment, refunded or applied to 1996 as asked, or
// the amount owed with the estimated tax penalty.
void RefundOrOwed() {
  ZeroFields(b::kOverpaid, b::kOwed);
  F(b::kPenalty) = NonNeg(S(s::kEstimatedTaxPenalty));
  int32_t d = Add({F(b::kTotalTax), -int64_t(F(b::kTotalPayments)), F(b::kPenalty)});
  if (d < 0) {
    F(b::kOverpaid) = HeldAmount(-int64_t(d));
    int64_t request = std::llabs(int64_t(F(b::kApplyRequest)));
    F(b::kRefund) = NonNeg(HeldAmount(Sub(F(b::kOverpaid), request)));
    F(b::kApplied) = Sub(F(b::kOverpaid), F(b::kRefund));
    Summary(s::kAppliedToEstimate) = F(b::kApplied);
  } else {
    F(b::kOwed) = d;
    Summary(s::kAppliedToEstimate) = 0;
  }
  Summary(s::kAmountOwed) = Sub(F(b::kOwed), F(b::kRefund));
}

}  // namespace

int Form1040BackHandler(int mode) {
  if (mode == kModeOpen) {
    g_eraseText = "ERASE BACK PAGE OF 1040";
    return 1;
  }
  if (mode != kModeCompute) return 1;
  Deduction();
  Tax();
  Credits();
  OtherTaxes();
  Payments();
  RefundOrOwed();
  return 1;
}
