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
#include "records/2441A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_2441a;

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
  const int32_t limit =
      F(r::kLine3Persons) >= 2 ? kLimitTwoOrMore : kLimitPerPerson * F(r::kLine3Persons);
  const bool unmarried = !g_joint && (!g_separate || RecordText(r::kTreatedAsUnmarried) == 'Y');
  // Earned incomes: wages less one-half of the self-employment tax plus the
  // Schedule SE earnings; an unmarried person's counts for both.
  F(r::kLine5YourEarnedIncome) = NonNeg(
      Add({S(summary::kWages), -int64_t{S(summary::kHalfSeTax)}, S(summary::kSeLine3Plus4b)}));
  F(r::kLine6SpouseEarnedIncome) =
      unmarried ? F(r::kLine5YourEarnedIncome)
                : NonNeg(Add({S(summary::kWages + 1), -int64_t{S(summary::kHalfSeTax + 1)},
                              S(summary::kSeLine3Plus4b + 1)}));
  // Qualified expenses.
  F(r::kLine2Total) = Add({F(r::kLine1Provider1Amount), F(r::kLine1Provider2Amount)});
  F(r::kIncurredIn1995) = NonNeg(Sub(F(r::kLine2Total), F(r::kNot1995Expenses)));
  F(r::kQualifiedExpenses) = NonNeg(Sub(F(r::kIncurredIn1995), F(r::kNotPaidIn1995)));
  // Part III: dependent care benefits.
  F(r::kLine14Difference) = NonNeg(Sub(F(r::kLine12Benefits), F(r::kLine13Forfeited)));
  const bool benefits = F(r::kLine14Difference) > 0;
  ZeroFields(r::kLine15ExpensesIncurred, r::kLine25Limit);
  if (benefits) {
    int32_t cap = (g_separate && !unmarried) ? kExclusionMaxSeparate : kExclusionMax;
    F(r::kLine15ExpensesIncurred) = F(r::kIncurredIn1995);
    F(r::kLine16Smaller) = MinAmt(F(r::kLine15ExpensesIncurred), F(r::kLine14Difference));
    F(r::kLine17YourEarnedIncome) = Add({F(r::kLine5YourEarnedIncome), F(r::kLine5YourAddition)});
    F(r::kLine18SpouseEarnedIncome) =
        Add({F(r::kLine6SpouseEarnedIncome), F(r::kLine6SpouseAddition)});
    F(r::kLine19Smallest) = MinAmt(MinAmt(F(r::kLine16Smaller), F(r::kLine17YourEarnedIncome)),
                                   F(r::kLine18SpouseEarnedIncome));
    F(r::kLine20ExcludableLimit) = MinAmt(F(r::kLine19Smallest), cap);
    F(r::kLine21TaxableBenefits) =
        NonNeg(Sub(F(r::kLine14Difference), F(r::kLine20ExcludableLimit)));
    F(r::kExpensesLessBenefits) =
        NonNeg(Sub(F(r::kQualifiedExpenses), F(r::kLine20ExcludableLimit)));
    F(r::kLine22Limit) = limit;
    F(r::kLine23ExcludedBenefits) = F(r::kLine20ExcludableLimit);
    F(r::kLine24Difference) = NonNeg(Sub(F(r::kLine22Limit), F(r::kLine23ExcludedBenefits)));
    F(r::kLine25Limit) = MinAmt(F(r::kLine24Difference), F(r::kExpensesLessBenefits));
  }
  // Part II: the credit.
  ZeroFields(r::kLine4Smaller, r::kLine11Credit);
  F(r::kLine4QualifiedExpenses) = F(r::kQualifiedExpenses);
  F(r::kLine4ExpenseLimit) = limit;
  F(r::kLine4LimitAfterBenefits) = F(r::kLine25Limit);
  F(r::kLine4Smaller) = benefits ? F(r::kLine4LimitAfterBenefits)
                                 : MinAmt(F(r::kLine4QualifiedExpenses), F(r::kLine4ExpenseLimit));
  if (F(r::kLine4Smaller) > 0) {
    F(r::kLine5EarnedIncome) = Add({F(r::kLine5YourEarnedIncome), F(r::kLine5YourAddition)});
    F(r::kLine6SpouseTotal) = Add({F(r::kLine6SpouseEarnedIncome), F(r::kLine6SpouseAddition)});
    F(r::kLine7Smallest) =
        MinAmt(MinAmt(F(r::kLine4Smaller), F(r::kLine5EarnedIncome)), F(r::kLine6SpouseTotal));
    F(r::kLine8Agi) = S(summary::kAgi);
    F(r::kLine9Decimal) = CarePercentage(F(r::kLine8Agi));
    F(r::kLine10Credit) = PercentOf(10 * F(r::kLine9Decimal), F(r::kLine7Smallest));
  }
  // Credit limit worksheet. The answer is written without the terminating
  // zero that would end the stored text before the care providers.
  const bool business = HasBusinessSchedules() != 0;
  SetText(r::kBusinessSchedules, business ? "YES" : "NO ");
  F(r::kWorksheetThreshold) = MinimumTaxThreshold();
  F(r::kWorksheetLine10Credit) = F(r::kLine10Credit);
  F(r::kWorksheetLine1TotalIncome) = S(summary::kTotalIncome);
  F(r::kWorksheetLine2Nol) = S(summary::k6251Nol);
  F(r::kWorksheetLine3PrivateBondInterest) = S(summary::k6251PrivateBondInterest);
  F(r::kWorksheetLine4Total) =
      SumFields(r::kWorksheetLine1TotalIncome, r::kWorksheetLine3PrivateBondInterest);
  ZeroFields(r::kWorksheetLine5Exemption, r::kCreditLimitReduction);
  F(r::kWorksheetLine7Tax) = S(summary::kLine40);
  bool limited = business || F(r::kWorksheetLine4Total) > F(r::kWorksheetThreshold);
  if (!limited) {
    F(r::kWorksheetLine5Exemption) = MinimumTaxExemption();
    F(r::kWorksheetLine6Excess) =
        NonNeg(Sub(F(r::kWorksheetLine4Total), F(r::kWorksheetLine5Exemption)));
    F(r::kWorksheetLine8Share) = PercentOf(kWorksheetRate, F(r::kWorksheetLine6Excess));
    F(r::kWorksheetLine9Difference) =
        NonNeg(Sub(F(r::kWorksheetLine7Tax), F(r::kWorksheetLine8Share)));
    limited = F(r::kWorksheetLine6Excess) > 0 &&
              F(r::kWorksheetLine9Difference) < F(r::kWorksheetLine10Credit);
  }
  if (limited) {
    const RecordDescriptor* record = CurrentRecord();
    if ((record->onFile || record->changed) && !(PresenceBits() & presence::kForm6251))
      RaiseDiagnostic(kDiagNeed6251For2441);
    F(r::kWorksheetLine11TentativeMinimumTax) = S(summary::k6251Line24);
    F(r::kWorksheetLine12Limit) =
        NonNeg(Sub(F(r::kWorksheetLine7Tax), F(r::kWorksheetLine11TentativeMinimumTax)));
    F(r::kWorksheetLine13CreditAllowed) =
        MinAmt(F(r::kWorksheetLine10Credit), F(r::kWorksheetLine12Limit));
    F(r::kCreditLimitReduction) =
        NonNeg(Sub(F(r::kWorksheetLine10Credit), F(r::kWorksheetLine12Limit)));
  }
  // 1994 expenses paid in 1995, and the credit.
  F(r::kPriorYearPercentage) = MinAmt(F(r::kPriorYearPercentage), kPriorYearPercentMax);
  F(r::kPriorYearCredit) = PercentOf(10 * F(r::kPriorYearPercentage), F(r::kPriorYearExpenses));
  F(r::kTotalCredit) = Add({F(r::kLine10Credit), F(r::kPriorYearCredit)});
  F(r::kLine11Credit) =
      Add({NonNeg(Sub(F(r::kLine10Credit), F(r::kCreditLimitReduction))), F(r::kPriorYearCredit)});
  S(summary::kTaxableCareBenefits) = F(r::kLine21TaxableBenefits);
  S(summary::kDependentCareCredit) = F(r::kLine11Credit);
  SharedText(shared_text::kCareCreditLimitedByAmt) =
      (F(r::kCreditLimitReduction) > 0 && F(r::kLine11Credit) > 0) ? 'Y' : ' ';
}

int Form2441Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 2441";
      return kOpenSingleRecord;
    case kModeCompute:
      ComputeCareCredit();
      return 1;
    default:
      return 1;
  }
}
