// Form 2106 (employee business expenses), record "2106A" with "T" or "S":
// the vehicle expenses of two vehicles by standard mileage or by actual
// expenses with depreciation, the 50% limit on meals and entertainment, the
// reimbursements, and where the result goes: Form 1040 line 30 (qualified
// performing artist), Schedule A line 27 (impairment-related work expenses)
// or Schedule A line 20; an excess reimbursement goes to the wages.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "records/2106A.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_2106a;

// 1995 standard mileage rate, tenths of a percent of a dollar a mile: 30 cents.
constexpr int32_t kMileageRate = 300;
// Deductible part of meals and entertainment, tenths of a percent.
constexpr int32_t kMealsRate = 500;
// Business use and depreciation percentages are hundredths of a percent.
constexpr int32_t kWholePercent = 10000;

// Vehicle b's amounts are vehicle a's + 10.
constexpr int kVehicleOffset = r::kLine12TotalMilesB - r::kLine12TotalMilesA;
// Line 8 before it is split into the excess reimbursement and line 8; on no
// screen.
constexpr int kLine8Difference = 21;

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

void ComputeVehicle(int v) {
  const int o = kVehicleOffset * v;
  F(r::kLine14BusinessUseA + o) = MulDivRound(kWholePercent, F(r::kLine13BusinessMilesA + o),
                                              F(r::kLine12TotalMilesA + o));  // line 14
  F(r::kLine17OtherPersonalMilesA + o) =
      Add({F(r::kLine12TotalMilesA + o), -int64_t{F(r::kLine16CommutingMilesA + o)},
           -int64_t{F(r::kLine13BusinessMilesA + o)}});  // line 17
  if (RecordText(r::kActualExpensesA + v) == 'Y') {
    // Section D: depreciation, then Section C.
    F(r::kLine32BasisLess179A + o) =
        Sub(MulDivRound(F(r::kLine14BusinessUseA + o), F(r::kLine30BasisA + o), kWholePercent),
            F(r::kLine31Section179A + o));
    F(r::kLine34DepreciationA + o) =
        MulDivRound(F(r::kLine32BasisLess179A + o), F(r::kLine33PercentageA + o), kWholePercent);
    F(r::kLine35TotalA + o) = Add({F(r::kLine31Section179A + o), F(r::kLine34DepreciationA + o)});
    F(r::kLine37LimitBusinessPartA + o) =
        MulDivRound(F(r::kLine14BusinessUseA + o), F(r::kLine36LimitA + o), kWholePercent);
    F(r::kLine38DeductionA + o) =
        NonNeg(MinAmt(F(r::kLine35TotalA + o), F(r::kLine37LimitBusinessPartA + o)));
    F(r::kLine24cNetRentalsA + o) = Sub(F(r::kLine24aRentalsA + o), F(r::kLine24bInclusionA + o));
    F(r::kLine26TotalA + o) = Add({F(r::kLine23GasolineRepairsA + o), F(r::kLine24cNetRentalsA + o),
                                   F(r::kLine25EmployerVehicleA + o)});
    F(r::kLine27BusinessPartA + o) =
        MulDivRound(F(r::kLine14BusinessUseA + o), F(r::kLine26TotalA + o), kWholePercent);
    F(r::kLine28DepreciationA + o) = F(r::kLine38DeductionA + o);
    F(r::kLine29ActualExpensesA + o) =
        Add({F(r::kLine27BusinessPartA + o), F(r::kLine28DepreciationA + o)});
  } else {
    AddTo(F(r::kLine22StandardMileage), PercentOf(kMileageRate, F(r::kLine13BusinessMilesA + o)));
    for (int n : {r::kLine26TotalA, r::kLine27BusinessPartA, r::kLine28DepreciationA,
                  r::kLine29ActualExpensesA, r::kLine24cNetRentalsA, r::kLine32BasisLess179A,
                  r::kLine34DepreciationA, r::kLine35TotalA, r::kLine37LimitBusinessPartA,
                  r::kLine38DeductionA})
      F(n + o) = 0;
  }
}

void Compute2106() {
  const int p = PersonIndex(RecordText(r::kPerson));
  F(r::kLine22StandardMileage) = 0;
  ComputeVehicle(0);
  ComputeVehicle(1);
  F(r::kLine1VehicleExpense) = Add(
      {F(r::kLine22StandardMileage), F(r::kLine29ActualExpensesA), F(r::kLine29ActualExpensesB)});
  F(r::kLine6TotalOther) = SumFields(r::kLine1VehicleExpense, r::kLine4OtherExpenses);
  F(r::kLine6TotalMeals) = F(r::kLine5Meals);
  F(kLine8Difference) = Sub(F(r::kLine6TotalOther), F(r::kLine7ReimbursementsOther));
  F(r::kExcessReimbursement) = NonNeg(Sub(0, F(kLine8Difference)));
  F(r::kLine8Other) = NonNeg(F(kLine8Difference));
  F(r::kLine8Meals) = NonNeg(Sub(F(r::kLine6TotalMeals), F(r::kLine7ReimbursementsMeals)));
  F(r::kLine9MealsLimited) = PercentOf(kMealsRate, F(r::kLine8Meals));
  F(r::kLine10Total) = Add({F(r::kLine8Other), F(r::kLine9MealsLimited)});

  S(summary::k2106ExcessReimbursement + p) = F(r::kExcessReimbursement);
  S(summary::k2106PerformingArtist + p) = 0;
  S(summary::k2106Impairment + p) = 0;
  S(summary::k2106ScheduleA + p) = 0;
  if (RecordText(r::kPerformingArtist) == 'Y') {
    S(summary::k2106PerformingArtist + p) = F(r::kLine10Total);
  } else if (RecordText(r::kImpairmentRelated) == 'Y') {
    S(summary::k2106Impairment + p) = F(r::kLine10Total);
  } else {
    S(summary::k2106ScheduleA + p) = F(r::kLine10Total);
  }
}

}  // namespace

int Form2106Handler(int mode) {
  int result = StandardInstanceHandling(mode, kTaxpayerOrSpouse);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = 0;
      g_instanceNameLength = 0;
      g_eraseText = "ERASE ALL OF THIS FORM 2106";
      break;
    case kModeCompute:
      Compute2106();
      break;
    default:
      break;
  }
  return result;
}
