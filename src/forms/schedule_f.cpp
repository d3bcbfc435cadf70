// Schedule F, profit or loss from farming: one record per farm ("F010 " with
// a letter), owned by the taxpayer or the spouse. Gross income comes from
// Part I (cash method) or, with the accrual box, Part III; each computation
// adds the farm's gross income and net result into its owner's summary
// sums after taking back what the same farm added before. The complete
// calculation clears the sums and adds every farm once.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_cf_screens.h"
#include "screens/record_state.h"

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

struct Contribution {
  int person = 0;
  int32_t gross = 0, net = 0;
};
struct Posted {
  char key[7] = {};
  Contribution contribution;
  bool held = false;
};
Posted g_posted;

int32_t& F(int n) { return RecordAmount(n); }
int OwnerOf(char code) { return code == 'S' || code == 's' ? 1 : 0; }

Contribution ContributionOf(int person) { return {person, F(kGross), F(kAllowed)}; }

void Post(const Contribution& c, int sign) {
  Summary(summary::kSchFGross + c.person) += sign * c.gross;
  Summary(summary::kSchFNet + c.person) += sign * c.net;
}

bool PostedIsCurrent() {
  for (int i = 0; i < 6; ++i)
    if (g_posted.key[i] != g_recordKey[i]) return false;
  return g_posted.held;
}

void Remember(const Contribution& c) {
  for (int i = 0; i < 6; ++i) g_posted.key[i] = g_recordKey[i];
  g_posted.contribution = c;
  g_posted.held = true;
}

int32_t Magnitude(int32_t x) { return x >= 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void ComputeScheduleF() {
  F(kResaleProfit) = F(kResaleSales) - F(kResaleCost);
  F(kCashGross) = SumFields(kResaleProfit, kLastCashIncome);
  F(kGross) = F(kCashGross);

  F(kAccrualIncome) = SumFields(kFirstAccrualIncome, kLastAccrualIncome);
  F(kInventoryPlus) = F(kBeginInventory) + F(kPurchased);
  F(kCostSold) = F(kInventoryPlus) - F(kEndInventory);
  F(kAccrualGross) = F(kAccrualIncome) - F(kCostSold);
  if (RecordText(kAccrualText) == 'Y') F(kGross) = F(kAccrualGross);

  F(kTotalExpenses) = SumFields(kFirstExpense, kLastExpense) + F(kSixthOther);
  F(kNet) = F(kGross) - F(kTotalExpenses);
  F(kAllowed) = F(kNet);

  F(kNotAtRisk) = Magnitude(F(kNotAtRisk));
  if (F(kNet) < 0) F(kAllowed) = MinAmt(0, F(kNet) + F(kNotAtRisk));
}

Contribution ComputeAndPost() {
  int person = PersonIndex(RecordText(kOwnerText));
  ComputeScheduleF();
  Contribution c = ContributionOf(person);
  Post(c, +1);
  return c;
}

}  // namespace

int ScheduleFHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case 0:
      g_instanceNameIndex = kInstanceNameIndex;
      g_instanceNameLength = kInstanceNameLength;
      g_eraseText = "ERASE ALL OF THIS SCHEDULE F";
      break;
    case 2:
      Remember(ContributionOf(OwnerOf(RecordText(kOwnerText))));
      break;
    case 3:
      Post(PostedIsCurrent() ? g_posted.contribution
                             : ContributionOf(OwnerOf(RecordText(kOwnerText))),
           -1);
      Remember(ComputeAndPost());
      break;
    case 10:
      if (PostedIsCurrent()) Post(g_posted.contribution, -1);
      g_posted.held = false;
      break;
    case 11:
      for (int n = summary::kSchFGross; n <= summary::kSchFNet + 1; ++n) Summary(n) = 0;
      g_posted.held = false;
      break;
    case 12:
      ComputeAndPost();
      break;
    default:
      break;
  }
  return result;
}
