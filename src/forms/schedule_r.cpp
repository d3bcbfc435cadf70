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
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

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
  bool old = Yes(0);                  // you: 65 or older
  bool disabled = !old && Yes(1);     // you: under 65 and disabled
  if (g_joint) {
    int olds = int(old) + int(Yes(2));
    int disableds = int(disabled) + int(!Yes(2) && Yes(3));
    if (olds == 2) return 3;
    if (olds == 0 && disableds == 1) return 4;
    if (olds == 0 && disableds == 2) return 5;
    if (olds == 1 && disableds == 1) return 6;
    if (olds == 1 && disableds == 0) return 7;
    return 0;
  }
  if (g_separate) {
    if (!Yes(4)) return 0;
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
  F(1) = box;
  F(2) = F(3) = F(4) = F(5) = F(23) = 0;
  ZeroFields(7, 16);
  ZeroFields(30, 42);
  SharedText(shared_text::kElderlyCreditLimitedByAmt) = ' ';
  if (box == 0) {
    S(summary::kElderlyCredit) = F(16);
    return;
  }
  // Lines 10 to 12.
  F(2) = kBoxes[box].initial;
  if (kBoxes[box].disability) {
    F(3) = F(21);
    if (box == 6) F(23) = kBox6Addition;
    // Box 4: only one spouse is disabled, whichever line holds the income.
    if (box == 4 || box == 5 || box == 6) F(3) += F(22) + F(23);
    F(4) = MinAmt(F(3), F(2));
  } else {
    F(4) = F(2);
  }
  // Lines 13 to 20.
  F(5) = Sub(S(summary::kSocSecTotal), S(summary::kSocSecTaxable));
  F(7) = Add({F(5), F(6)});
  F(8) = NonNeg(S(summary::kAgi));
  F(9) = kBoxes[box].threshold;
  F(10) = NonNeg(Sub(F(8), F(9)));
  F(11) = F(10) / 2;
  F(12) = Add({F(11), F(7)});
  F(13) = NonNeg(Sub(F(4), F(12)));
  F(14) = PercentOf(kCreditRate, F(13));
  // Credit limit worksheet. The answer is written without the terminating
  // zero that would end the stored text before the Part II statement.
  bool business = HasBusinessSchedules() != 0;
  SetText(6, business ? "YES" : "NO ");
  F(30) = MinimumTaxExemption();
  F(40) = S(summary::kTotalIncome);
  F(41) = S(summary::k6251PrivateBondInterest);
  F(42) = S(summary::k6251Nol);
  F(31) = Add({F(40), F(41), F(42)});
  F(16) = F(14);
  if (business && F(31) > F(30)) {
    const RecordDescriptor* r = CurrentRecord();
    if ((r->onFile || r->changed) && !(PresenceBits() & presence::kForm6251))
      RaiseDiagnostic(kDiagNeed6251ForScheduleR);
    F(33) = S(summary::k6251Line24);
    F(32) = NonNeg(Sub(S(summary::kLine40), S(summary::kDependentCareCredit)));
    F(34) = NonNeg(Sub(F(32), F(33)));
    if (F(14) > F(34)) {
      F(16) = F(34);
      if (F(34) > 0) SharedText(shared_text::kElderlyCreditLimitedByAmt) = 'Y';
    }
  }
  S(summary::kElderlyCredit) = F(16);
}

int ScheduleRHandler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF SCHEDULE R";
      return 1;
    case kModeCompute:
      ComputeElderlyCredit();
      return 1;
    default:
      return 1;
  }
}
