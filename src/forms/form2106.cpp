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
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// 1995 standard mileage rate, tenths of a percent of a dollar a mile: 30 cents.
constexpr int32_t kMileageRate = 300;
// Deductible part of meals and entertainment, tenths of a percent.
constexpr int32_t kMealsRate = 500;
// Business use and depreciation percentages are hundredths of a percent.
constexpr int32_t kWholePercent = 10000;

constexpr int kVehicleOffset = 10;  // vehicle b's fields are vehicle a's + 10
constexpr int kActualText = 17;     // 'Y': vehicle a (17) or b (18) uses actual expenses
constexpr int kArtistText = 3;
constexpr int kImpairmentText = 4;

int32_t& F(int n) { return RecordAmount(n); }
int32_t& S(int n) { return Summary(n); }

void ComputeVehicle(int v) {
  const int o = kVehicleOffset * v;
  F(43 + o) = MulDivRound(kWholePercent, F(42 + o), F(41 + o));  // line 14
  F(46 + o) = Add({F(41 + o), -int64_t{F(45 + o)}, -int64_t{F(42 + o)}});                 // line 17
  if (RecordText(kActualText + v) == 'Y') {
    // Section D: depreciation, then Section C.
    F(82 + o) = Sub(MulDivRound(F(43 + o), F(80 + o), kWholePercent), F(81 + o));
    F(84 + o) = MulDivRound(F(82 + o), F(83 + o), kWholePercent);
    F(85 + o) = Add({F(81 + o), F(84 + o)});
    F(87 + o) = MulDivRound(F(43 + o), F(86 + o), kWholePercent);
    F(89 + o) = NonNeg(MinAmt(F(85 + o), F(87 + o)));
    F(68 + o) = Sub(F(62 + o), F(63 + o));
    F(64 + o) = Add({F(61 + o), F(68 + o), F(69 + o)});
    F(65 + o) = MulDivRound(F(43 + o), F(64 + o), kWholePercent);
    F(66 + o) = F(89 + o);
    F(67 + o) = Add({F(65 + o), F(66 + o)});
  } else {
    AddTo(F(17), PercentOf(kMileageRate, F(42 + o)));
    for (int n : {64, 65, 66, 67, 68, 82, 84, 85, 87, 89}) F(n + o) = 0;
  }
}

void Compute2106() {
  const int p = PersonIndex(RecordText(0));
  F(17) = 0;
  ComputeVehicle(0);
  ComputeVehicle(1);
  F(1) = Add({F(17), F(67), F(77)});
  F(7) = SumFields(1, 4);
  F(6) = F(5);
  F(21) = Sub(F(7), F(13));
  F(22) = NonNeg(-F(21));
  F(23) = NonNeg(F(21));
  F(25) = NonNeg(Sub(F(6), F(16)));
  F(27) = PercentOf(kMealsRate, F(25));
  F(29) = Add({F(23), F(27)});

  S(summary::k2106ExcessReimbursement + p) = F(22);
  S(summary::k2106PerformingArtist + p) = 0;
  S(summary::k2106Impairment + p) = 0;
  S(summary::k2106ScheduleA + p) = 0;
  if (RecordText(kArtistText) == 'Y') {
    S(summary::k2106PerformingArtist + p) = F(29);
  } else if (RecordText(kImpairmentText) == 'Y') {
    S(summary::k2106Impairment + p) = F(29);
  } else {
    S(summary::k2106ScheduleA + p) = F(29);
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
