// Schedule R (credit for the elderly or the disabled), record "R010 ": the
// handler whose mode 3 checks the box of Part I from the age and disability
// answers, figures the credit of Part III (1995 amounts by box) and limits it
// by the credit limit worksheet against the tentative minimum tax.
#include "forms/arithmetic.h"
#include "forms/credit_amt_screens.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/form6251.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "records/R010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_r010;

// By box 1 to 9: line 10 initial amount, line 15 AGI threshold, and whether
// line 11 (taxable disability income) limits line 10.
struct Box {
  int32_t initial;
  int32_t threshold;
  bool disability;
};
constexpr Box kBoxes[10] = {
    {0, 0, false},          // no box applies
    {5000, 7500, false},    // 1 single etc., 65 or older
    {5000, 7500, true},     // 2 single etc., under 65 and disabled
    {7500, 10000, false},   // 3 joint, both 65 or older
    {5000, 10000, true},    // 4 joint, both under 65, one disabled
    {7500, 10000, true},    // 5 joint, both under 65, both disabled
    {7500, 10000, true},    // 6 joint, one 65 or older, the other disabled
    {5000, 10000, false},   // 7 joint, one 65 or older, the other not disabled
    {3750, 5000, false},    // 8 separate, 65 or older, lived apart
    {3750, 5000, true},     // 9 separate, under 65 and disabled, lived apart
};
// Box 6: added to the disability income of the spouse under 65.
constexpr int32_t kBox6Addition = 5000;
constexpr int32_t kCreditRate = 150;  // 15% of line 19

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }
bool Yes(int pos) { return RecordText(pos) == 'Y'; }

int CheckedBox() {
  bool old = Yes(r::kYou65OrOlder);
  bool disabled = !old && Yes(r::kYouDisabled);  // under 65 and disabled
  if (g_joint) {
    int olds = int(old) + int(Yes(r::kSpouse65OrOlder));
    int disableds = int(disabled) + int(!Yes(r::kSpouse65OrOlder) && Yes(r::kSpouseDisabled));
    if (olds == 2) return 3;
    if (olds == 0 && disableds == 1) return 4;
    if (olds == 0 && disableds == 2) return 5;
    if (olds == 1 && disableds == 1) return 6;
    if (olds == 1 && disableds == 0) return 7;
    return 0;
  }
  if (g_separate) {
    if (!Yes(r::kSeparateLivedApart)) return 0;
    return old ? 8 : disabled ? 9 : 0;
  }
  return old ? 1 : disabled ? 2 : 0;
}

void SetText(int pos, const char* text) {
  for (int i = 0; text[i]; ++i) RecordText(pos + i) = text[i];
}

}  // namespace

void ComputeElderlyCredit() {
  int box = CheckedBox();
  F(r::kPart1Box) = box;
  for (int n : {r::kLine10InitialAmount, r::kLine11DisabilityIncome, r::kLine12Smaller,
                r::kLine13aNontaxableSocialSecurity, r::kLine11Box6Addition})
    F(n) = 0;
  ZeroFields(r::kLine13cNontaxableTotal, r::kCredit);
  ZeroFields(r::kWorksheetLine5Exemption, r::kWorksheetLine3Nol);
  SharedText(shared_text::kElderlyCreditLimitedByAmt) = ' ';
  if (box == 0) {
    S(summary::kElderlyCredit) = F(r::kCredit);
    return;
  }
  // Lines 10 to 12.
  F(r::kLine10InitialAmount) = kBoxes[box].initial;
  if (kBoxes[box].disability) {
    F(r::kLine11DisabilityIncome) = F(r::kLine11YourDisabilityIncome);
    if (box == 6) F(r::kLine11Box6Addition) = kBox6Addition;
    // Box 4: only one spouse is disabled, whichever line holds the income.
    if (box == 4 || box == 5 || box == 6) {
      AddTo(F(r::kLine11DisabilityIncome),
            Add({F(r::kLine11SpouseDisabilityIncome), F(r::kLine11Box6Addition)}));
    }
    F(r::kLine12Smaller) = MinAmt(F(r::kLine11DisabilityIncome), F(r::kLine10InitialAmount));
  } else {
    F(r::kLine12Smaller) = F(r::kLine10InitialAmount);
  }
  // Lines 13 to 20.
  F(r::kLine13aNontaxableSocialSecurity) =
      Sub(S(summary::kSocSecTotal), S(summary::kSocSecTaxable));
  F(r::kLine13cNontaxableTotal) =
      Add({F(r::kLine13aNontaxableSocialSecurity), F(r::kLine13bOtherNontaxablePensions)});
  F(r::kLine14Agi) = NonNeg(S(summary::kAgi));
  F(r::kLine15Threshold) = kBoxes[box].threshold;
  F(r::kLine16ExcessAgi) = NonNeg(Sub(F(r::kLine14Agi), F(r::kLine15Threshold)));
  F(r::kLine17HalfExcess) = F(r::kLine16ExcessAgi) / 2;
  F(r::kLine18Total) = Add({F(r::kLine17HalfExcess), F(r::kLine13cNontaxableTotal)});
  F(r::kLine19Difference) = NonNeg(Sub(F(r::kLine12Smaller), F(r::kLine18Total)));
  F(r::kLine20TentativeCredit) = PercentOf(kCreditRate, F(r::kLine19Difference));
  // Credit limit worksheet. The answer is written without the terminating
  // zero that would end the stored text before the Part II statement.
  bool business = HasBusinessSchedules() != 0;
  SetText(r::kBusinessSchedules, business ? "YES" : "NO ");
  F(r::kWorksheetLine5Exemption) = MinimumTaxExemption();
  F(r::kWorksheetLine1TotalIncome) = S(summary::kTotalIncome);
  F(r::kWorksheetLine2PrivateBondInterest) = S(summary::k6251PrivateBondInterest);
  F(r::kWorksheetLine3Nol) = S(summary::k6251Nol);
  F(r::kWorksheetLine4Total) = Add({F(r::kWorksheetLine1TotalIncome),
                                    F(r::kWorksheetLine2PrivateBondInterest),
                                    F(r::kWorksheetLine3Nol)});
  F(r::kCredit) = F(r::kLine20TentativeCredit);
  if (business && F(r::kWorksheetLine4Total) > F(r::kWorksheetLine5Exemption)) {
    const RecordDescriptor* r = CurrentRecord();
    if ((r->onFile || r->changed) && !(PresenceBits() & presence::kForm6251))
      RaiseDiagnostic(kDiagNeed6251ForScheduleR);
    F(r::kWorksheetLine7TentativeMinimumTax) = S(summary::k6251Line24);
    F(r::kWorksheetLine6TaxLessCredits) =
        NonNeg(Sub(S(summary::kLine40), S(summary::kDependentCareCredit)));
    F(r::kWorksheetLine8Limit) = NonNeg(
        Sub(F(r::kWorksheetLine6TaxLessCredits), F(r::kWorksheetLine7TentativeMinimumTax)));
    if (F(r::kLine20TentativeCredit) > F(r::kWorksheetLine8Limit)) {
      F(r::kCredit) = F(r::kWorksheetLine8Limit);
      if (F(r::kWorksheetLine8Limit) > 0) SharedText(shared_text::kElderlyCreditLimitedByAmt) = 'Y';
    }
  }
  S(summary::kElderlyCredit) = F(r::kCredit);
}

int ScheduleRHandler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF SCHEDULE R";
      return kOpenSingleRecord;
    case kModeCompute:
      ComputeElderlyCredit();
      return 1;
    default:
      return 1;
  }
}
