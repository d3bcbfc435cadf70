// Form 2441 (child and dependent care expenses), record "2441A": the handler
// whose mode 3 figures the qualified expenses, the exclusion of dependent
// care benefits (Part III), the credit of Part II at the 1995 percentages
// and its reduction by the credit limit worksheet against the tentative
// minimum tax.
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

// Expense limit per qualifying person, and for two or more.
constexpr int32_t kLimitPerPerson = 2400;
constexpr int32_t kLimitTwoOrMore = 4800;
// Excluded benefits at most (married filing separately, not unmarried).
constexpr int32_t kExclusionMax = 5000;
constexpr int32_t kExclusionMaxSeparate = 2500;
// Percentage: 30 up to 10,000 of AGI, one less per 2,000, 20 from 28,001.
constexpr int32_t kPercentBase = 34;
constexpr int32_t kPercentAgiLow = 10000;
constexpr int32_t kPercentAgiHigh = 30000;
constexpr int32_t kPercentStep = 2000;
// 1994 expenses paid in 1995: their percentage is at most this.
constexpr int32_t kPriorYearPercentMax = 30;
// The worksheet's 26% of the excess over the exemption.
constexpr int32_t kWorksheetRate = 260;

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

void SetText(int pos, const char* text) {
  for (int i = 0; text[i]; ++i) RecordText(pos + i) = text[i];
}

}  // namespace

int32_t CarePercentage(int32_t agi) {
  if (agi <= 0) return 0;
  int32_t m = MinAmt(kPercentAgiHigh, MaxAmt(kPercentAgiLow, agi));
  return kPercentBase + (1 - m) / kPercentStep;  // division truncates toward zero
}

void ComputeCareCredit() {
  const int32_t limit = F(1) >= 2 ? kLimitTwoOrMore : kLimitPerPerson * F(1);
  const bool unmarried = !g_joint && (!g_separate || RecordText(4) == 'Y');
  // Earned incomes: wages less one-half of the self-employment tax plus the
  // Schedule SE earnings; an unmarried person's counts for both.
  F(54) = NonNeg(Add({S(summary::kWages), -int64_t{S(summary::kHalfSeTax)}, S(summary::kSeLine3Plus4b)}));
  F(56) = unmarried ? F(54)
                    : NonNeg(Add({S(summary::kWages + 1), -int64_t{S(summary::kHalfSeTax + 1)},
                                         S(summary::kSeLine3Plus4b + 1)}));
  // Qualified expenses.
  F(15) = Add({F(10), F(11)});
  F(17) = NonNeg(Sub(F(15), F(16)));
  F(19) = NonNeg(Sub(F(17), F(18)));
  // Part III: dependent care benefits.
  F(62) = NonNeg(Sub(F(60), F(61)));
  const bool benefits = F(62) > 0;
  ZeroFields(63, 79);
  if (benefits) {
    int32_t cap = (g_separate && !unmarried) ? kExclusionMaxSeparate : kExclusionMax;
    F(63) = F(17);
    F(64) = MinAmt(F(63), F(62));
    F(65) = Add({F(54), F(55)});
    F(66) = Add({F(56), F(57)});
    F(67) = MinAmt(MinAmt(F(64), F(65)), F(66));
    F(68) = MinAmt(F(67), cap);
    F(69) = NonNeg(Sub(F(62), F(68)));
    F(72) = NonNeg(Sub(F(19), F(68)));
    F(74) = limit;
    F(75) = F(68);
    F(77) = NonNeg(Sub(F(74), F(75)));
    F(79) = MinAmt(F(77), F(72));
  }
  // Part II: the credit.
  ZeroFields(40, 49);
  F(51) = F(19);
  F(52) = limit;
  F(53) = F(79);
  F(40) = benefits ? F(53) : MinAmt(F(51), F(52));
  if (F(40) > 0) {
    F(41) = Add({F(54), F(55)});
    F(42) = Add({F(56), F(57)});
    F(44) = MinAmt(MinAmt(F(40), F(41)), F(42));
    F(43) = S(summary::kAgi);
    F(45) = CarePercentage(F(43));
    F(46) = PercentOf(10 * F(45), F(44));
  }
  // Credit limit worksheet. The answer is written without the terminating
  // zero that would end the stored text before the care providers.
  const bool business = HasBusinessSchedules() != 0;
  SetText(5, business ? "YES" : "NO ");
  F(20) = MinimumTaxThreshold();
  F(35) = F(46);
  F(32) = S(summary::kTotalIncome);
  F(33) = S(summary::k6251Nol);
  F(34) = S(summary::k6251PrivateBondInterest);
  F(21) = SumFields(32, 34);
  ZeroFields(22, 30);
  F(24) = S(summary::kLine40);
  bool limited = business || F(21) > F(20);
  if (!limited) {
    F(22) = MinimumTaxExemption();
    F(23) = NonNeg(Sub(F(21), F(22)));
    F(25) = PercentOf(kWorksheetRate, F(23));
    F(26) = NonNeg(Sub(F(24), F(25)));
    limited = F(23) > 0 && F(26) < F(35);
  }
  if (limited) {
    const RecordDescriptor* r = CurrentRecord();
    if ((r->onFile || r->changed) && !(PresenceBits() & presence::kForm6251))
      RaiseDiagnostic(kDiagNeed6251For2441);
    F(27) = S(summary::k6251Line24);
    F(28) = NonNeg(Sub(F(24), F(27)));
    F(29) = MinAmt(F(35), F(28));
    F(30) = NonNeg(Sub(F(35), F(28)));
  }
  // 1994 expenses paid in 1995, and the credit.
  F(59) = MinAmt(F(59), kPriorYearPercentMax);
  F(48) = PercentOf(10 * F(59), F(58));
  F(39) = Add({F(46), F(48)});
  F(49) = Add({NonNeg(Sub(F(46), F(30))), F(48)});
  S(summary::kTaxableCareBenefits) = F(69);
  S(summary::kDependentCareCredit) = F(49);
  SharedText(shared_text::kCareCreditLimitedByAmt) = (F(30) > 0 && F(49) > 0) ? 'Y' : ' ';
}

int Form2441Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 2441";
      return 1;
    case kModeCompute:
      ComputeCareCredit();
      return 1;
    default:
      return 1;
  }
}
