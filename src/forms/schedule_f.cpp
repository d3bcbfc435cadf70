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
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Record fields.
constexpr int kResaleProfit = 1;        // line 3
constexpr int kLastCashIncome = 10;     // line 10
constexpr int kCashGross = 11;          // line 11, cash method
constexpr int kGross = 12;              // line 11 as used
constexpr int kResaleSales = 13;        // line 1
constexpr int kResaleCost = 14;         // line 2
constexpr int kFirstExpense = 19;       // lines 12 to 34e: fields 20 to 48
constexpr int kLastExpense = 48;
constexpr int kSixthOther = 80;         // line 34f
constexpr int kTotalExpenses = 49;      // line 35
constexpr int kNet = 52;                // line 36
constexpr int kNotAtRisk = 53;          // entered
constexpr int kAllowed = 54;            // after the at-risk limit
constexpr int kFirstAccrualIncome = 60; // lines 38 to 44
constexpr int kLastAccrualIncome = 67;
constexpr int kAccrualIncome = 68;      // line 45
constexpr int kCostSold = 69;           // line 50
constexpr int kAccrualGross = 70;       // line 51
constexpr int kBeginInventory = 75;     // line 46
constexpr int kPurchased = 76;          // line 47
constexpr int kInventoryPlus = 77;      // line 48
constexpr int kEndInventory = 78;       // line 49

constexpr int kOwnerText = 1;
constexpr int kAccrualText = 3;         // 'Y': accrual method, Part III

// The farm's name names the instance (text position 156 counted from 1).
constexpr int kInstanceNameIndex = 156;
constexpr int kInstanceNameLength = 45;

int32_t& F(int n) { return RecordAmount(n); }

int32_t Magnitude(int32_t x) { return x >= 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void ComputeScheduleF() {
  F(kResaleProfit) = Sub(F(kResaleSales), F(kResaleCost));
  F(kCashGross) = SumFields(kResaleProfit, kLastCashIncome);
  F(kGross) = F(kCashGross);

  F(kAccrualIncome) = SumFields(kFirstAccrualIncome, kLastAccrualIncome);
  F(kInventoryPlus) = Add({F(kBeginInventory), F(kPurchased)});
  F(kCostSold) = Sub(F(kInventoryPlus), F(kEndInventory));
  F(kAccrualGross) = Sub(F(kAccrualIncome), F(kCostSold));
  if (RecordText(kAccrualText) == 'Y') F(kGross) = F(kAccrualGross);

  F(kTotalExpenses) = Add({SumFields(kFirstExpense, kLastExpense), F(kSixthOther)});
  F(kNet) = Sub(F(kGross), F(kTotalExpenses));
  F(kAllowed) = F(kNet);

  F(kNotAtRisk) = Magnitude(F(kNotAtRisk));
  if (F(kNet) < 0) F(kAllowed) = MinAmt(0, Add({F(kNet), F(kNotAtRisk)}));
}

// What one farm adds to its owner's sums: gross income and net result.
void ReadPostedValues(int32_t* v) {
  v[0] = F(kGross);
  v[1] = F(kAllowed);
}

constexpr PostingRule kPosting = {
    .summaryFields = {summary::kSchFGross, summary::kSchFNet},
    .valueCount = 2,
    .firstCleared = summary::kSchFGross,
    .lastCleared = summary::kSchFNet + 1,
    .ownerText = kOwnerText,
    .compute = ComputeScheduleF,
    .readValues = ReadPostedValues,
};
PostingState g_posted;

}  // namespace

int ScheduleFHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  if (mode == kModeOpen) {
    g_instanceNameIndex = kInstanceNameIndex;
    g_instanceNameLength = kInstanceNameLength;
    g_eraseText = "ERASE ALL OF THIS SCHEDULE F";
  }
  PostInstance(kPosting, g_posted, mode);
  return result;
}
