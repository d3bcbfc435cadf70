// Schedule C, profit or loss from business: one record per business ("C010 "
// with a letter), owned by the taxpayer or the spouse. Each computation adds
// the business's results into the owner's summary sums (gross income, net
// profit, the parts counted for self-employment tax, statutory employees'
// receipts) after taking back what the same business added before, so the
// sums stay exact while the user edits; the complete calculation clears the
// sums and adds every business once.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/instance_posting.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_cf_screens.h"
#include "forms/work_record.h"
#include "records/8829A.h"
#include "records/C010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace c = record_c010;

// 1995: only 50% of business meals and entertainment is deductible (line 24c
// takes back the other half), in tenths of a percent.
constexpr int32_t kMealsDisallowedRate = 500;

// Form 8829 of the same letter, and its line 34.
constexpr char kHomeOfficeKey[] = "8829A ";
constexpr int kHomeOfficeDeduction = record_8829a::kLine34Deduction;

// The business name names the instance (its text position counted from 1).
constexpr int kInstanceNameIndex = c::kBusinessName + 1;
constexpr int kInstanceNameLength = c::kBusinessNameLength;

int32_t& F(int n) { return RecordAmount(n); }

bool Statutory() { return RecordText(c::kLine1StatutoryEmployee) == 'Y'; }

// Line 30: the allowable deduction of the Form 8829 with this letter.
void LinkHomeOffice() {
  char key[7];
  FormatKey(key, kHomeOfficeKey);
  key[5] = g_recordKey[5];
  F(c::kLine30HomeOffice) = ReadWorkRecord(key) ? WorkAmount(kHomeOfficeDeduction) : 0;
}

int32_t Magnitude(int32_t x) { return x >= 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void ComputeScheduleC() {
  F(c::kLine38CogsSubtotal) = SumFields(c::kLine33BeginInventory, c::kLine37OtherCosts);
  F(c::kLine40CostOfGoods) = Sub(F(c::kLine38CogsSubtotal), F(c::kLine39EndInventory));
  F(c::kLine4CostOfGoods) = F(c::kLine40CostOfGoods);

  F(c::kLine3NetReceipts) = Sub(F(c::kLine1Receipts), F(c::kLine2Returns));
  F(c::kLine5GrossProfit) = Sub(F(c::kLine3NetReceipts), F(c::kLine4CostOfGoods));
  F(c::kLine7GrossIncome) = Add({F(c::kLine5GrossProfit), F(c::kLine6OtherIncome)});

  F(c::kLine24cMealsDisallowed) = PercentOf(kMealsDisallowedRate, F(c::kLine24bMealsLimited));
  F(c::kLine24dTravelMeals) = Add({F(c::kLine24bMealsNotLimited), -int64_t{F(c::kLine24cMealsDisallowed)}, F(c::kLine24bMealsLimited)});

  F(c::kLine27OtherExpenses) = SumFields(c::kPart5OtherExpense1, c::kPart5OtherExpense10);
  F(c::kLine28TotalExpenses) = SumFields(c::kLine8Advertising, c::kLine27OtherExpenses);

  F(c::kLine29TentativeProfit) = Sub(F(c::kLine7GrossIncome), F(c::kLine28TotalExpenses));
  F(c::kLine32AllowedProfit) = Sub(F(c::kLine29TentativeProfit), F(c::kLine30HomeOffice));
  F(c::kLine31NetProfit) = F(c::kLine32AllowedProfit);

  // A loss is allowed only as far as the investment is at risk; the part
  // not at risk is entered with either sign.
  F(c::kLine32NotAtRisk) = Magnitude(F(c::kLine32NotAtRisk));
  if (F(c::kLine31NetProfit) < 0) F(c::kLine32AllowedProfit) = MinAmt(0, Add({F(c::kLine31NetProfit), F(c::kLine32NotAtRisk)}));

  // A statutory employee's business pays no self-employment tax.
  F(c::kSeGrossIncome) = 0;
  F(c::kSeNetProfit) = 0;
  if (!Statutory()) {
    F(c::kSeGrossIncome) = F(c::kLine7GrossIncome);
    F(c::kSeNetProfit) = F(c::kLine32AllowedProfit);
  }
}

// What one business adds to its owner's sums, in the order of the rule's
// summary fields.
void ReadPostedValues(int32_t* v) {
  v[0] = Statutory() ? F(c::kLine1Receipts) : 0;
  v[1] = F(c::kLine7GrossIncome);
  v[2] = F(c::kSeGrossIncome);
  v[3] = F(c::kLine32AllowedProfit);
  v[4] = F(c::kSeNetProfit);
}

constexpr PostingRule kPosting = {
    .summaryFields = {summary::kStatutoryReceipts, summary::kSchCGross,
                      summary::kSchCGrossNonStatutory, summary::kSchCNet,
                      summary::kSchCNetNonStatutory},
    .valueCount = 5,
    .firstCleared = summary::kSchCGross,
    .lastCleared = summary::kStatutoryReceipts + 1,
    .ownerText = c::kOwner,
    .compute = ComputeScheduleC,
    .readValues = ReadPostedValues,
};
PostingState g_posted;

}  // namespace

int ScheduleCHandler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = kInstanceNameIndex;
      g_instanceNameLength = kInstanceNameLength;
      g_eraseText = "ERASE ALL OF THIS SCHEDULE C";
      break;
    case kModeRecordRead:
    case kModeCalcInstance:
      LinkHomeOffice();
      break;
    default:
      break;
  }
  PostInstance(kPosting, g_posted, mode);
  if (mode == kModeCalcInstance) PutRec(CurrentRecord(), 1);
  return result;
}
