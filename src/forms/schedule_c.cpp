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
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_cf_screens.h"
#include "forms/work_record.h"
#include "screens/record_state.h"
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

// What one business adds to its owner's sums.
struct Contribution {
  int person = 0;
  int32_t statutoryReceipts = 0, gross = 0, seGross = 0, net = 0, seNet = 0;
};

// The contribution of the business on screen as last posted, and its key: it
// is taken back before the next posting, whatever the user changed since
// (the owner, the statutory box or line 1 included).
struct Posted {
  char key[7] = {};
  Contribution contribution;
  bool held = false;
};
Posted g_posted;

int32_t& F(int n) { return RecordAmount(n); }

bool Statutory() { return RecordText(kStatutoryText) == 'Y'; }

// The owner without PersonIndex's side effect (taking back must not touch
// the spouse flag of the complete calculation).
int OwnerOf(char code) { return code == 'S' || code == 's' ? 1 : 0; }

Contribution ContributionOf(int person) {
  Contribution c;
  c.person = person;
  c.statutoryReceipts = Statutory() ? F(kReceipts) : 0;
  c.gross = F(kGrossIncome);
  c.seGross = F(kSeGross);
  c.net = F(kAllowed);
  c.seNet = F(kSeNet);
  return c;
}

void Post(const Contribution& c, int sign) {
  int p = c.person;
  Summary(summary::kStatutoryReceipts + p) += sign * c.statutoryReceipts;
  Summary(summary::kSchCGross + p) += sign * c.gross;
  Summary(summary::kSchCGrossNonStatutory + p) += sign * c.seGross;
  Summary(summary::kSchCNet + p) += sign * c.net;
  Summary(summary::kSchCNetNonStatutory + p) += sign * c.seNet;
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
  F(kCogs) = F(kCogsSubtotal) - F(kEndInventory);
  F(kCostOfGoods) = F(kCogs);

  F(kNetReceipts) = F(kReceipts) - F(kReturns);
  F(kGrossProfit) = F(kNetReceipts) - F(kCostOfGoods);
  F(kGrossIncome) = F(kGrossProfit) + F(kOtherIncome);

  F(kMealsDisallowed) = PercentOf(kMealsDisallowedRate, F(kMealsLimited));
  F(kTravelMeals) = F(kMealsNotLimited) - F(kMealsDisallowed) + F(kMealsLimited);

  F(kOtherTotal) = SumFields(kFirstOther, kLastOther);
  F(kTotalExpenses) = SumFields(kFirstExpense, kOtherTotal);

  F(kTentative) = F(kGrossIncome) - F(kTotalExpenses);
  F(kAllowed) = F(kTentative) - F(kHomeOffice);
  F(kNet) = F(kAllowed);

  // A loss is allowed only as far as the investment is at risk; the part
  // not at risk is entered with either sign.
  F(kNotAtRisk) = Magnitude(F(kNotAtRisk));
  if (F(kNet) < 0) F(kAllowed) = MinAmt(0, F(kNet) + F(kNotAtRisk));

  // A statutory employee's business pays no self-employment tax.
  F(kSeGross) = 0;
  F(kSeNet) = 0;
  if (!Statutory()) {
    F(kSeGross) = F(kGrossIncome);
    F(kSeNet) = F(kAllowed);
  }
}

// Computes the record on hand and adds it to its owner's sums.
Contribution ComputeAndPost() {
  int person = PersonIndex(RecordText(kOwnerText));
  ComputeScheduleC();
  Contribution c = ContributionOf(person);
  Post(c, +1);
  return c;
}

}  // namespace

int ScheduleCHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case 0:
      g_instanceNameIndex = kInstanceNameIndex;
      g_instanceNameLength = kInstanceNameLength;
      g_eraseText = "ERASE ALL OF THIS SCHEDULE C";
      break;
    case 2:
      LinkHomeOffice();
      // The record as read carries what it added at its last computation.
      Remember(ContributionOf(OwnerOf(RecordText(kOwnerText))));
      break;
    case 3:
      Post(PostedIsCurrent() ? g_posted.contribution
                             : ContributionOf(OwnerOf(RecordText(kOwnerText))),
           -1);
      Remember(ComputeAndPost());
      break;
    case 10:
      // The erased business no longer counts.
      if (PostedIsCurrent()) Post(g_posted.contribution, -1);
      g_posted.held = false;
      break;
    case 11:
      for (int n = summary::kSchCGross; n <= summary::kStatutoryReceipts + 1; ++n) Summary(n) = 0;
      g_posted.held = false;
      break;
    case 12:
      LinkHomeOffice();
      ComputeAndPost();
      PutRec(CurrentRecord(), 1);
      break;
    default:
      break;
  }
  return result;
}
