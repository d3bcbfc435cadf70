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
#include "records/A010.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_a010;

// Floors of 1995, rates in tenths of a percent.
constexpr int32_t kMedicalFloorRate = 75;   // 7.5% of AGI, line 3
constexpr int32_t kJobExpenseFloorRate = 20;  // 2% of AGI, line 25

// Contribution rows 1-6: kind (1 cash or check, 2 other, 3 carryover), AGI
// limit in percent, amount, amount allowed.
constexpr int kRows = 6;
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
  for (int row = 0; row < kRows; ++row) {
    int32_t& kind = F(r::kGift1Kind + row);
    if (kind < 1 || kind > 3) kind = 1;
    int32_t& limit = F(r::kGift1Limit + row);
    if (limit != 20 && limit != 30) limit = kDefaultLimit;
  }
  // Allowed totals of kinds 1, 2, 3: lines 15, 16, 17.
  int32_t* allowedOfKind[] = {&F(r::kLine15GiftsCash), &F(r::kLine16GiftsOther),
                              &F(r::kLine17Carryover)};
  for (int32_t* total : allowedOfKind) *total = 0;
  int32_t used = 0;
  for (int32_t limitClass : kLimitClasses) {
    int32_t cap = PercentOf(10 * limitClass, NonNeg(S(summary::kAgi)));
    for (int kind = 1; kind <= 3; ++kind) {
      for (int row = 0; row < kRows; ++row) {
        if (F(r::kGift1Kind + row) != kind || F(r::kGift1Limit + row) != limitClass) continue;
        int32_t allowed = MinAmt(NonNeg(Sub(cap, used)), F(r::kGift1Amount + row));
        F(r::kGift1Allowed + row) = allowed;
        AddTo(used, allowed);
        AddTo(*allowedOfKind[kind - 1], allowed);
      }
    }
  }
  F(r::kGiftsTotal) = SumFields(r::kGift1Amount, r::kGift1Amount + kRows - 1);
  F(r::kLine18Gifts) = SumFields(r::kLine15GiftsCash, r::kLine17Carryover);
  F(r::kGiftsDisallowed) = Sub(F(r::kGiftsTotal), F(r::kLine18Gifts));
  if (F(r::kGiftsDisallowed) > 0) RaiseDiagnostic(kDiagContributionsLimited);
  if (F(r::kLine16GiftsOther) > kNonCashWarning) RaiseDiagnostic(kDiagNonCashOver500);
}

void ComputeScheduleA() {
  const int32_t agi = S(summary::kAgi);
  // Medical and dental expenses, lines 1 to 4.
  F(r::kLine2Agi) = agi;
  F(r::kLine1MedicalTotal) = SumFields(r::kLine1Medical1, r::kLine1Medical4);
  F(r::kLine3AgiFloor) =
      F(r::kLine1MedicalTotal) > 0 ? PercentOf(kMedicalFloorRate, NonNeg(agi)) : 0;
  F(r::kLine4MedicalDeduction) = NonNeg(Sub(F(r::kLine1MedicalTotal), F(r::kLine3AgiFloor)));
  S(summary::kSchAMedicalBeforeFloor) = F(r::kLine1MedicalTotal);
  S(summary::kSchAMedical) = F(r::kLine4MedicalDeduction);
  // Taxes, lines 5 to 9: the withheld state and local tax comes from the W-2s.
  F(r::kLine5Withheld) =
      Add({S(summary::kW2StateWithheld), S(summary::kW2StateWithheld + 1),
           S(summary::kFurtherStateWithheld), S(summary::kFurtherStateWithheld + 1)});
  F(r::kLine5StateLocalTaxes) = Add({F(r::kLine5Withheld), F(r::kLine5OtherStateLocal)});
  F(r::kLine9Taxes) = Add({F(r::kLine5StateLocalTaxes), F(r::kLine6RealEstateTaxes),
                           F(r::kLine7PersonalPropertyTaxes), F(r::kLine8OtherTaxes)});
  S(summary::kSchATaxes) = F(r::kLine9Taxes);
  // Interest, lines 10 to 14.
  S(summary::kSchAMortgageInterest) =
      Add({F(r::kLine10MortgageInterest1098), F(r::kLine11MortgageInterestNot1098),
           F(r::kLine12Points)});
  F(r::kLine14Interest) = SumFields(r::kLine10MortgageInterest1098, r::kLine13InvestmentInterest);
  // Gifts to charity, lines 15 to 18.
  ComputeContributions();
  // Job expenses and most other miscellaneous deductions, lines 20 to 26.
  F(r::kLine20Form2106) = Add({S(summary::k2106ScheduleA), S(summary::k2106ScheduleA + 1)});
  F(r::kLine20EmployeeExpenses) =
      Add({F(r::kLine20Form2106), F(r::kLine20Amount1), F(r::kLine20Amount2)});
  F(r::kLine22OtherExpenses) = Add({F(r::kLine22Amount1), F(r::kLine22Amount2)});
  F(r::kLine23Total) = Add({F(r::kLine20EmployeeExpenses), F(r::kLine22OtherExpenses),
                            F(r::kLine21TaxPreparation)});
  F(r::kLine25AgiFloor) =
      F(r::kLine23Total) > 0 ? PercentOf(kJobExpenseFloorRate, NonNeg(agi)) : 0;
  F(r::kLine26JobAndMiscDeduction) = NonNeg(Sub(F(r::kLine23Total), F(r::kLine25AgiFloor)));
  S(summary::kSchAMiscAfterFloor) = F(r::kLine26JobAndMiscDeduction);
  // Other miscellaneous deductions, line 27.
  F(r::kLine27Impairment2106) =
      Add({S(summary::k2106Impairment), S(summary::k2106Impairment + 1)});
  F(r::kLine27OtherMisc) = Add({F(r::kLine27Impairment2106), F(r::kLine27Other),
                                F(r::kLine27GamblingLosses)});
  // Total, line 28.
  F(r::kLine28BeforeLimit) =
      Add({F(r::kLine4MedicalDeduction), F(r::kLine9Taxes), F(r::kLine14Interest),
           F(r::kLine18Gifts), F(r::kLine19CasualtyTheft), F(r::kLine26JobAndMiscDeduction),
           F(r::kLine27OtherMisc)});
  F(r::kLine28Total) = F(r::kLine28BeforeLimit);
  F(r::kLine28Total) = ItemizedLimit();
  S(summary::kSchATotal) = F(r::kLine28Total);
}

}  // namespace

int32_t ItemizedLimit() {
  ZeroFields(r::kWorksheetLine1Total, r::kWorksheetLine10Allowed);
  F(r::kWorksheetLine1Total) = F(r::kLine28BeforeLimit);
  int32_t result = F(r::kLine28BeforeLimit);
  // Medical, investment interest, casualty and gambling losses are not limited.
  F(r::kWorksheetLine2NotLimited) =
      Add({F(r::kLine4MedicalDeduction), F(r::kLine13InvestmentInterest),
           F(r::kLine19CasualtyTheft), F(r::kLine27GamblingLosses)});
  F(r::kWorksheetLine3Limited) = Sub(F(r::kWorksheetLine1Total), F(r::kWorksheetLine2NotLimited));
  if (F(r::kWorksheetLine3Limited) != 0) {
    F(r::kWorksheetLine4LimitOfReduction) =
        PercentOf(kLimitOfOtherDeductionsRate, F(r::kWorksheetLine3Limited));
    F(r::kWorksheetLine5Agi) = S(summary::kAgi);
    F(r::kWorksheetLine6Threshold) = g_separate ? kLimitThresholdSeparate : kLimitThreshold;
    F(r::kWorksheetLine7ExcessAgi) =
        NonNeg(Sub(F(r::kWorksheetLine5Agi), F(r::kWorksheetLine6Threshold)));
    if (F(r::kWorksheetLine7ExcessAgi) != 0) {
      F(r::kWorksheetLine8ExcessShare) = PercentOf(kExcessAgiRate, F(r::kWorksheetLine7ExcessAgi));
      F(r::kWorksheetLine9Reduction) =
          MinAmt(F(r::kWorksheetLine4LimitOfReduction), F(r::kWorksheetLine8ExcessShare));
      F(r::kWorksheetLine10Allowed) =
          Sub(F(r::kWorksheetLine1Total), F(r::kWorksheetLine9Reduction));
      result = F(r::kWorksheetLine10Allowed);
    }
  }
  S(summary::kSchAReduction) = F(r::kWorksheetLine9Reduction);
  return result;
}

int ScheduleAHandler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF SCHEDULE A";
      return kOpenSingleRecord;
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
