// Schedule F, profit or loss from farming: one record per farm ("F010 " with
// a letter), owned by the taxpayer or the spouse. Gross income comes from
// Part I (cash method) or, with the accrual box, Part III; each computation
// adds the farm's gross income and net result into its owner's summary
// sums after taking back what the same farm added before. The complete
// calculation clears the sums and adds every farm once.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/instance_posting.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_cf_screens.h"
#include "records/F010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace f = record_f010;

// Lines 12 to 34e are summed from field 19 on, one before line 12 (field 19
// is on no screen).
constexpr int kFirstExpense = f::kLine12CarTruck - 1;

// The farm's name names the instance (its text position counted from 1).
constexpr int kInstanceNameIndex = f::kFarmName + 1;
constexpr int kInstanceNameLength = f::kFarmNameLength;

int32_t& F(int n) { return RecordAmount(n); }

int32_t Magnitude(int32_t x) { return x >= 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void ComputeScheduleF() {
  F(f::kLine3ResaleProfit) = Sub(F(f::kLine1ResaleSales), F(f::kLine2ResaleCost));
  F(f::kLine11CashGrossIncome) = SumFields(f::kLine3ResaleProfit, f::kLine10OtherIncome);
  F(f::kLine11GrossIncome) = F(f::kLine11CashGrossIncome);

  F(f::kLine45AccrualIncome) = SumFields(f::kLine38SalesRaised, f::kLine44OtherIncome);
  F(f::kLine48InventoryPlusPurchases) = Add({F(f::kLine46BeginInventory), F(f::kLine47LivestockPurchased)});
  F(f::kLine50CostSold) = Sub(F(f::kLine48InventoryPlusPurchases), F(f::kLine49EndInventory));
  F(f::kLine51AccrualGrossIncome) = Sub(F(f::kLine45AccrualIncome), F(f::kLine50CostSold));
  if (RecordText(f::kCAccrual) == 'Y') F(f::kLine11GrossIncome) = F(f::kLine51AccrualGrossIncome);

  F(f::kLine35TotalExpenses) = Add({SumFields(kFirstExpense, f::kLine34eOtherExpense), F(f::kLine34fOtherExpense)});
  F(f::kLine36NetProfit) = Sub(F(f::kLine11GrossIncome), F(f::kLine35TotalExpenses));
  F(f::kLine36AllowedProfit) = F(f::kLine36NetProfit);

  F(f::kLine37NotAtRisk) = Magnitude(F(f::kLine37NotAtRisk));
  if (F(f::kLine36NetProfit) < 0) F(f::kLine36AllowedProfit) = MinAmt(0, Add({F(f::kLine36NetProfit), F(f::kLine37NotAtRisk)}));
}

// What one farm adds to its owner's sums: gross income and net result.
void ReadPostedValues(int32_t* v) {
  v[0] = F(f::kLine11GrossIncome);
  v[1] = F(f::kLine36AllowedProfit);
}

constexpr PostingRule kPosting = {
    .summaryFields = {summary::kSchFGross, summary::kSchFNet},
    .valueCount = 2,
    .firstCleared = summary::kSchFGross,
    .lastCleared = summary::kSchFNet + 1,
    .ownerText = f::kOwner,
    .compute = ComputeScheduleF,
    .readValues = ReadPostedValues,
};
PostingState g_posted;

}  // namespace

int ScheduleFHandler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  if (mode == kModeOpen) {
    g_instanceNameIndex = kInstanceNameIndex;
    g_instanceNameLength = kInstanceNameLength;
    g_eraseText = "ERASE ALL OF THIS SCHEDULE F";
  }
  PostInstance(kPosting, g_posted, mode);
  return result;
}
