// Schedule A (itemized deductions), record "A010 ": the handler that checks
// the contribution kind and limit entries (mode 4) and computes every line
// (mode 3) with the medical and job-expense floors, the AGI limits on
// contributions and the overall limit of the itemized deductions worksheet.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/figures_1995.h"
#include "forms/return_summary.h"
#include "forms/schedule_ab_screens.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Floors of 1995, rates in tenths of a percent.
constexpr int32_t kMedicalFloorRate = 75;   // 7.5% of AGI, line 3
constexpr int32_t kJobExpenseFloorRate = 20;  // 2% of AGI, line 25

// Contribution rows 1-6: kind (1 cash or check, 2 other, 3 carryover), AGI
// limit in percent, amount, amount allowed.
constexpr int kRows = 6;
constexpr int kKindField = 70;
constexpr int kLimitField = 76;
constexpr int kAmountField = 82;
constexpr int kAllowedField = 88;
// AGI limit classes, applied in this order; the cap of each is reduced by
// what the classes before it allowed.
constexpr int32_t kLimitClasses[] = {20, 30, 50};
constexpr int32_t kDefaultLimit = 50;
// Form 8283 is required for non-cash gifts above this.
constexpr int32_t kNonCashWarning = 500;

// Itemized deductions worksheet (line 28) of 1995.
constexpr int32_t kLimitThreshold = figures_1995::kItemizedLimitAgi;
constexpr int32_t kLimitThresholdSeparate = figures_1995::kItemizedLimitAgiSeparate;
constexpr int32_t kLimitOfOtherDeductionsRate = 800;  // 80% of line 3
constexpr int32_t kExcessAgiRate = 30;                // 3% of line 7

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

void ComputeContributions() {
  for (int r = 0; r < kRows; ++r) {
    int32_t& kind = F(kKindField + r);
    if (kind < 1 || kind > 3) kind = 1;
    int32_t& limit = F(kLimitField + r);
    if (limit != 20 && limit != 30) limit = kDefaultLimit;
  }
  // Allowed totals of kinds 1, 2, 3: lines 15, 16, 17.
  int32_t* allowedOfKind[] = {&F(24), &F(25), &F(26)};
  for (int32_t* total : allowedOfKind) *total = 0;
  int32_t used = 0;
  for (int32_t limitClass : kLimitClasses) {
    int32_t cap = PercentOf(10 * limitClass, NonNeg(S(summary::kAgi)));
    for (int kind = 1; kind <= 3; ++kind) {
      for (int r = 0; r < kRows; ++r) {
        if (F(kKindField + r) != kind || F(kLimitField + r) != limitClass) continue;
        int32_t allowed = MinAmt(NonNeg(cap - used), F(kAmountField + r));
        F(kAllowedField + r) = allowed;
        AddTo(used, allowed);
        *allowedOfKind[kind - 1] += allowed;
      }
    }
  }
  F(23) = SumFields(kAmountField, kAmountField + kRows - 1);
  F(32) = SumFields(24, 26);
  F(27) = Sub(F(23), F(32));
  if (F(27) > 0) RaiseDiagnostic(kDiagContributionsLimited);
  if (F(25) > kNonCashWarning) RaiseDiagnostic(kDiagNonCashOver500);
}

void ComputeScheduleA() {
  const int32_t agi = S(summary::kAgi);
  // Medical and dental expenses, lines 1 to 4.
  F(0) = agi;
  F(5) = SumFields(1, 4);
  F(6) = F(5) > 0 ? PercentOf(kMedicalFloorRate, NonNeg(agi)) : 0;
  F(7) = NonNeg(Sub(F(5), F(6)));
  S(summary::kSchAMedicalBeforeFloor) = F(5);
  S(summary::kSchAMedical) = F(7);
  // Taxes, lines 5 to 9: the withheld state and local tax comes from the W-2s.
  F(60) = Add({S(summary::kW2StateWithheld), S(summary::kW2StateWithheld + 1),
               S(summary::kFurtherStateWithheld), S(summary::kFurtherStateWithheld + 1)});
  F(8) = Add({F(60), F(61)});
  F(11) = Add({SumFields(8, 10), F(62)});
  S(summary::kSchATaxes) = F(11);
  // Interest, lines 10 to 14.
  S(summary::kSchAMortgageInterest) = F(14) + F(15) + F(16);
  F(20) = SumFields(14, 17);
  // Gifts to charity, lines 15 to 18.
  ComputeContributions();
  // Job expenses and most other miscellaneous deductions, lines 20 to 26.
  F(51) = Add({S(summary::k2106ScheduleA), S(summary::k2106ScheduleA + 1)});
  F(33) = Add({F(51), F(52), F(53)});
  F(34) = Add({F(54), F(55)});
  F(39) = Add({F(33), F(34), F(37)});
  F(40) = F(39) > 0 ? PercentOf(kJobExpenseFloorRate, NonNeg(agi)) : 0;
  F(41) = NonNeg(Sub(F(39), F(40)));
  S(summary::kSchAMiscAfterFloor) = F(41);
  // Other miscellaneous deductions, line 27.
  F(42) = Add({S(summary::k2106Impairment), S(summary::k2106Impairment + 1)});
  F(47) = SumFields(42, 44);
  // Total, line 28.
  F(48) = Add({F(7), F(11), F(20), F(32), F(35), F(41), F(47)});
  F(50) = F(48);
  F(50) = ItemizedLimit();
  S(summary::kSchATotal) = F(50);
}

}  // namespace

int32_t ItemizedLimit() {
  ZeroFields(101, 110);
  F(101) = F(48);
  int32_t result = F(48);
  // Medical, investment interest, casualty and gambling losses are not limited.
  F(102) = Add({F(7), F(17), F(35), F(44)});
  F(103) = Sub(F(101), F(102));
  if (F(103) != 0) {
    F(104) = PercentOf(kLimitOfOtherDeductionsRate, F(103));
    F(105) = S(summary::kAgi);
    F(106) = g_separate ? kLimitThresholdSeparate : kLimitThreshold;
    F(107) = NonNeg(Sub(F(105), F(106)));
    if (F(107) != 0) {
      F(108) = PercentOf(kExcessAgiRate, F(107));
      F(109) = MinAmt(F(104), F(108));
      F(110) = Sub(F(101), F(109));
      result = F(110);
    }
  }
  S(summary::kSchAReduction) = F(109);
  return result;
}

int ScheduleAHandler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF SCHEDULE A";
      return 1;
    case kModeCompute:
      ComputeScheduleA();
      return 1;
    case kModeCheckField:
      if (g_field.check == 1 && (g_enteredNumber < 1 || g_enteredNumber > 3)) {
        g_errorText = "MUST BE 1, 2 or 3";
      } else if (g_field.check == 2 && g_enteredNumber != 20 && g_enteredNumber != 30 &&
                 g_enteredNumber != 50) {
        g_errorText = "MUST BE 20%, 30% or 50%";
      }
      return 1;
    default:
      return 1;
  }
}
