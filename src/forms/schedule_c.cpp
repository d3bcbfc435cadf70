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
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

// Record fields.
constexpr int kReceipts = 5;          // line 1
constexpr int kReturns = 6;           // line 2
constexpr int kNetReceipts = 7;       // line 3
constexpr int kCostOfGoods = 8;       // line 4
constexpr int kGrossProfit = 9;       // line 5
constexpr int kOtherIncome = 10;      // line 6
constexpr int kGrossIncome = 11;      // line 7
constexpr int kFirstExpense = 15;     // line 8
constexpr int kTravelMeals = 34;      // line 24d
constexpr int kOtherTotal = 37;       // line 27
constexpr int kMealsNotLimited = 46;  // line 24b, not subject to the limit
constexpr int kMealsLimited = 47;     // line 24b, subject to the limit
constexpr int kMealsDisallowed = 48;  // line 24c
constexpr int kTotalExpenses = 51;    // line 28
constexpr int kNet = 52;              // line 31
constexpr int kNotAtRisk = 53;        // line 32, entered
constexpr int kAllowed = 54;          // line 31 after the at-risk limit
constexpr int kTentative = 55;        // line 29
constexpr int kHomeOffice = 56;       // line 30
constexpr int kFirstCogs = 60;        // line 33
constexpr int kLastCogs = 64;         // line 37
constexpr int kCogsSubtotal = 65;     // line 38
constexpr int kEndInventory = 66;     // line 39
constexpr int kCogs = 68;             // line 40
constexpr int kFirstOther = 70;       // Part V, ten amounts
constexpr int kLastOther = 79;
constexpr int kSeGross = 90;
constexpr int kSeNet = 91;

constexpr int kOwnerText = 1;
constexpr int kStatutoryText = 14;    // 'Y': statutory employee, line 1 box

// 1995: only 50% of business meals and entertainment is deductible (line 24c
// takes back the other half), in tenths of a percent.
constexpr int32_t kMealsDisallowedRate = 500;

// Form 8829 of the same letter, and its line 34.
constexpr char kHomeOfficeKey[] = "8829A ";
constexpr int kHomeOfficeDeduction = 29;

// The business name names the instance (text position 120 counted from 1).
constexpr int kInstanceNameIndex = 120;
constexpr int kInstanceNameLength = 40;

int32_t& F(int n) { return RecordAmount(n); }

bool Statutory() { return RecordText(kStatutoryText) == 'Y'; }

// Line 30: the allowable deduction of the Form 8829 with this letter.
void LinkHomeOffice() {
  char key[7];
  FormatKey(key, kHomeOfficeKey);
  key[5] = g_recordKey[5];
  F(kHomeOffice) = ReadWorkRecord(key) ? WorkAmount(kHomeOfficeDeduction) : 0;
}

int32_t Magnitude(int32_t x) { return x >= 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void ComputeScheduleC() {
  F(kCogsSubtotal) = SumFields(kFirstCogs, kLastCogs);
  F(kCogs) = Sub(F(kCogsSubtotal), F(kEndInventory));
  F(kCostOfGoods) = F(kCogs);

  F(kNetReceipts) = Sub(F(kReceipts), F(kReturns));
  F(kGrossProfit) = Sub(F(kNetReceipts), F(kCostOfGoods));
  F(kGrossIncome) = Add({F(kGrossProfit), F(kOtherIncome)});

  F(kMealsDisallowed) = PercentOf(kMealsDisallowedRate, F(kMealsLimited));
  F(kTravelMeals) = Add({F(kMealsNotLimited), -int64_t{F(kMealsDisallowed)}, F(kMealsLimited)});

  F(kOtherTotal) = SumFields(kFirstOther, kLastOther);
  F(kTotalExpenses) = SumFields(kFirstExpense, kOtherTotal);

  F(kTentative) = Sub(F(kGrossIncome), F(kTotalExpenses));
  F(kAllowed) = Sub(F(kTentative), F(kHomeOffice));
  F(kNet) = F(kAllowed);

  // A loss is allowed only as far as the investment is at risk; the part
  // not at risk is entered with either sign.
  F(kNotAtRisk) = Magnitude(F(kNotAtRisk));
  if (F(kNet) < 0) F(kAllowed) = MinAmt(0, Add({F(kNet), F(kNotAtRisk)}));

  // A statutory employee's business pays no self-employment tax.
  F(kSeGross) = 0;
  F(kSeNet) = 0;
  if (!Statutory()) {
    F(kSeGross) = F(kGrossIncome);
    F(kSeNet) = F(kAllowed);
  }
}

// What one business adds to its owner's sums, in the order of the rule's
// summary fields.
void ReadPostedValues(int32_t* v) {
  v[0] = Statutory() ? F(kReceipts) : 0;
  v[1] = F(kGrossIncome);
  v[2] = F(kSeGross);
  v[3] = F(kAllowed);
  v[4] = F(kSeNet);
}

constexpr PostingRule kPosting = {
    .summaryFields = {summary::kStatutoryReceipts, summary::kSchCGross,
                      summary::kSchCGrossNonStatutory, summary::kSchCNet,
                      summary::kSchCNetNonStatutory},
    .valueCount = 5,
    .firstCleared = summary::kSchCGross,
    .lastCleared = summary::kStatutoryReceipts + 1,
    .ownerText = kOwnerText,
    .compute = ComputeScheduleC,
    .readValues = ReadPostedValues,
};
PostingState g_posted;

}  // namespace

int ScheduleCHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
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
