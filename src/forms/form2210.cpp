// Form 2210 (underpayment of 1995 estimated tax), record "2210A": one handler
// for its six screens. Mode 3 figures the required annual payment from this
// year's and last year's tax, the four required installments and the
// underpayment of each installment period, then the penalty by the regular
// method: each underpayment draws interest in every rate period, day by day,
// until later payments cover it. The penalty goes to Form 1040 line 66
// through the summary.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/form2210.h"
#include "forms/form2210_screens.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace f = f2210;

// Installment due dates of columns (a) to (d).
constexpr const char* kDueDates[4] = {"04/15/95", "06/15/95", "09/15/95", "01/15/96"};
// Rate periods run from one boundary to the next.
constexpr const char* kBoundaries[4] = {"04/15/95", "06/30/95", "12/31/95", "04/15/96"};
// Underpayment rate of each period in tenths of a percent, and the length
// of its year (x 1000, so that days x rate x amount / length is dollars).
constexpr int32_t kPeriodRate[3] = {100, 90, 90};
constexpr int32_t kPeriodYear[3] = {365000, 365000, 366000};
// Prior-year adjusted gross income above which line 12 is 110% of last
// year's tax.
constexpr int32_t kHighIncome = 150000;
constexpr int32_t kHighIncomeSeparate = 75000;
constexpr int32_t kHighIncomeRate = 1100;  // 110%
constexpr int32_t kRequiredRate = 900;     // 90% of this year's tax
// Below this much tax after withholding there is no penalty.
constexpr int32_t kMinimumUnderpayment = 500;
// The 1994 overpayment applied to 1995 counts as paid on the first due date;
// the 1995 estimated tax payments count only as dated on the form.
constexpr const char* kAppliedDate = "04/15/95";
constexpr char kAnnualizedUsed = 'Y';
constexpr char kYes = 'Y';

int32_t& F(int n) { return RecordAmount(n); }
int32_t S(int n) { return Summary(n); }

bool ExistsOrChanged() {
  const RecordDescriptor* d = CurrentRecord();
  return d->onFile || d->changed;
}

// The record's text at pos, 8 characters, as a date.
int32_t DateAt(int pos) {
  char text[f::kDateLength + 1];
  for (int i = 0; i < f::kDateLength; ++i) text[i] = RecordText(pos + i);
  text[f::kDateLength] = 0;
  return DayNumber(text);
}

bool BlankAt(int pos, int length) {
  for (int i = 0; i < length; ++i)
    if (RecordText(pos + i) != ' ' && RecordText(pos + i) != 0) return false;
  return true;
}

void SetTextAt(int pos, const char* text, int length) {
  for (int i = 0; i < length; ++i) RecordText(pos + i) = text[i];
}

int32_t Clamp(int64_t x) {
  return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
}

// days x rate x amount / year length, rounded; wide so that large
// underpayments do not overflow the product.
int32_t Interest(int32_t days, int period, int32_t amount) {
  return Clamp(MulDivRoundWide(days, int64_t(kPeriodRate[period]) * amount, kPeriodYear[period]));
}

struct Days {
  int32_t due[4];
  int32_t boundary[4];
  int32_t today;
};

Days DayNumbers() {
  Days d{};
  for (int k = 0; k < 4; ++k) d.due[k] = DayNumber(kDueDates[k]);
  for (int p = 0; p < 4; ++p) d.boundary[p] = DayNumber(kBoundaries[p]);
  d.today = DayNumber(g_dateText);
  return d;
}

PenaltyDetail g_details[kMaxPenaltyDetails];
int g_detailCount = 0;

void AddDetail(int period, int column, int32_t days, int32_t amount) {
  if (amount <= 0 || g_detailCount >= kMaxPenaltyDetails) return;
  g_details[g_detailCount++] = {period, column, days, amount};
}

// Line 12: last year's tax as adjusted, or 110% of it above the income limit.
void PriorYearTax() {
  F(f::kPriorAdded) = SumFields(f::kPriorAddedFirst, f::kPriorAddedLast);
  F(f::kPriorTotal) = Add({F(f::kPriorTax), F(f::kPriorAdded)});
  F(f::kPriorSubtracted) = SumFields(f::kPriorSubtractedFirst, f::kPriorSubtractedLast);
  F(f::kPriorAdjusted) = Sub(F(f::kPriorTotal), F(f::kPriorSubtracted));
  F(f::kPriorTaxForLine12) = F(f::kPriorAdjusted);
  int32_t limit = g_separate ? kHighIncomeSeparate : kHighIncome;
  if (F(f::kPriorAgi) > limit)
    F(f::kPriorTaxForLine12) = PercentOf(kHighIncomeRate, F(f::kPriorAdjusted));
}

// Lines 2 to 11 from the return; returns the withholding W.
int32_t CurrentYearTax() {
  int32_t withheld = Add({S(summary::kFederalWithheld), S(summary::kExcessSocSec)});
  F(f::kTaxAfterCredits) = S(summary::kTaxAfterCredits);
  F(f::kOtherTaxesFirst) = Add({S(summary::kSeTax), S(summary::kSeTax + 1)});
  F(f::kOtherTaxesFirst + 1) = S(summary::kAlternativeMinimumTax);
  F(f::kOtherTaxesFirst + 2) = S(summary::kRecaptureTaxes);
  F(f::kOtherTaxes) = SumFields(f::kOtherTaxesFirst, f::kOtherTaxesLast);
  F(f::kTaxPlusOther) = Add({F(f::kTaxAfterCredits), F(f::kOtherTaxes)});
  F(f::kEic) = S(summary::kEarnedIncomeCredit);
  F(f::kFuelCredit) = S(summary::kForm4136Credit);
  F(f::kCredits) = SumFields(f::kEic, f::kFuelCredit);
  F(f::kCurrentTax) = NonNeg(Sub(F(f::kTaxPlusOther), F(f::kCredits)));
  F(f::kNinetyPercent) = PercentOf(kRequiredRate, F(f::kCurrentTax));
  F(f::kFederalWithheld) = withheld;
  F(f::kWithholding) = Add({F(f::kFederalWithheld), F(f::kOtherWithholding)});
  F(f::kAfterWithholding) = NonNeg(Sub(F(f::kCurrentTax), F(f::kWithholding)));
  return withheld;
}

void Installments() {
  bool entered = false;
  for (int k = 0; k < 4; ++k) entered = entered || F(f::kEnteredInstallment + k) != 0;
  if (entered) {
    for (int k = 0; k < 4; ++k) F(f::kInstallment + k) = F(f::kEnteredInstallment + k);
    RecordText(f::kAnnualizedFlag) = kAnnualizedUsed;
    return;
  }
  int32_t quarter = (F(f::kRequiredAnnual) + 1) / 4;
  for (int k = 0; k < 3; ++k) F(f::kInstallment + k) = quarter;
  F(f::kInstallment + 3) = Sub(F(f::kRequiredAnnual), int64_t{3} * quarter);
  RecordText(f::kAnnualizedFlag) = ' ';
}

// Each dated payment counts in the first column whose due date is on or
// after it; later or undated payments count in none.
void PaymentsByDueDate(const Days& days) {
  for (int n = f::kFirstPayment; n <= f::kLastPayment; ++n) {
    if (F(n) <= 0) continue;
    int32_t paid = DateAt(f::kPaymentDate + f::kDateLength * (n - f::kFirstPayment));
    for (int k = 0; k < 4; ++k) {
      if (days.due[k] >= paid) {
        AddTo(F(f::kPaidByDueDate + k), F(n));
        break;
      }
    }
  }
}

// Section A, column by column: what each installment lacks or has over,
// carried into the next column.
void SectionA(int32_t withheld) {
  int32_t share = (withheld + 1) / 4;
  for (int k = 0; k < 3; ++k) F(f::kWithheldShare + k) = share;
  F(f::kWithheldShare + 3) = Sub(withheld, int64_t{3} * share);
  F(f::kLine26) = Add({F(f::kPaidByDueDate), F(f::kWithheldShare)});
  for (int k = 0; k < 4; ++k) {
    F(f::kUnderpayment + k) = NonNeg(Sub(F(f::kInstallment + k), F(f::kLine26 + k)));
    F(f::kOverpayment + k) = NonNeg(Sub(F(f::kLine26 + k), F(f::kInstallment + k)));
    if (k == 3) break;
    F(f::kCarriedOverpayment + k) = F(f::kOverpayment + k);
    F(f::kLine24 + k) = Add({F(f::kWithheldShare + 1 + k), F(f::kCarriedOverpayment + k),
                             F(f::kPaidByDueDate + 1 + k)});
    F(f::kLine25 + k) = Add({F(f::kUnderpayment + k), F(f::kLine27 + k)});
    F(f::kLine26 + 1 + k) = NonNeg(Sub(F(f::kLine24 + k), F(f::kLine25 + k)));
    F(f::kLine27 + 1 + k) = NonNeg(Sub(F(f::kLine25 + k), F(f::kLine24 + k)));
  }
}

void BalanceDue(const Days& days) {
  F(f::kBalanceDue) = NonNeg(Sub(S(summary::kTotalTax), S(summary::kTotalPayments)));
  if (!ExistsOrChanged() || F(f::kBalanceDue) == 0) return;
  if (BlankAt(f::kBalanceDueDate, f::kDateLength))
    RaiseDiagnostic(kDiag2210NeedsPayDate);
  else if (DateAt(f::kBalanceDueDate) < days.today)
    RaiseDiagnostic(kDiag2210PayDateBeforeToday);
}

struct Payment {
  int32_t day;
  int32_t left;
};

// The payments that stop the penalty, by day, one entry per day: the
// withholding shares of columns (b) to (d) and every dated payment up to
// the end of the last rate period.
int PaymentSchedule(const Days& days, Payment* out) {
  int n = 0;
  for (int k = 1; k < 4; ++k)
    if (F(f::kWithheldShare + k) > 0) out[n++] = {days.due[k], F(f::kWithheldShare + k)};
  for (int i = f::kFirstPayment; i <= f::kLastPayment; ++i) {
    if (F(i) <= 0) continue;
    int32_t paid = DateAt(f::kPaymentDate + f::kDateLength * (i - f::kFirstPayment));
    if (paid <= days.boundary[3]) out[n++] = {paid, F(i)};
  }
  std::stable_sort(out, out + n, [](const Payment& a, const Payment& b) { return a.day < b.day; });
  int merged = 0;
  for (int i = 0; i < n; ++i) {
    if (merged > 0 && out[merged - 1].day == out[i].day)
      out[merged - 1].left = Clamp(int64_t(out[merged - 1].left) + out[i].left);
    else
      out[merged++] = out[i];
  }
  return merged;
}

// Section B: the penalty of every column in every rate period it reaches,
// payments used up in date order across the columns. Returns the total.
int32_t SectionB(const Days& days) {
  Payment schedule[3 + (f::kLastPayment - f::kFirstPayment + 1)];
  int entries = PaymentSchedule(days, schedule);
  g_detailCount = 0;
  int64_t total = 0;
  for (int k = 0; k < 4; ++k) {
    int32_t owed = F(f::kUnderpayment + k);
    // Column (a) and (b) start in period 1, (c) in period 2, (d) in period 3.
    int firstPeriod = k < 2 ? 0 : k - 1;
    for (int p = firstPeriod; p < 3; ++p) {
      int32_t start = std::max(days.due[k], days.boundary[p]);
      int32_t end = days.boundary[p + 1];
      int32_t ran = 0;
      int64_t penalty = 0;
      for (int e = 0; e < entries && owed > 0; ++e) {
        Payment& pay = schedule[e];
        if (pay.left <= 0 || pay.day <= days.boundary[p] || pay.day > end) continue;
        if (pay.day - start <= 0) continue;
        ran = pay.day - start;
        int32_t applied = std::min(owed, pay.left);
        int32_t amount = Interest(ran, p, applied);
        AddDetail(p + 1, k, ran, amount);
        penalty += amount;
        AddTo(owed, -int64_t{applied});
        pay.left -= applied;
      }
      if (owed > 0) {
        ran = end - start;
        int32_t amount = Interest(ran, p, owed);
        AddDetail(p + 1, k, ran, amount);
        penalty += amount;
      }
      F(f::kPeriodFields[p] + 2 * k) = ran;
      F(f::kPeriodFields[p] + 2 * k + 1) = Clamp(penalty);
      total += penalty;
    }
  }
  return Clamp(total);
}

void Compute() {
  Days days = DayNumbers();
  // The adjustment only ever lowers the penalty.
  F(f::kAdjustment) = Clamp(-std::abs(int64_t(F(f::kAdjustment))));
  PriorYearTax();
  int32_t withheld = CurrentYearTax();
  ZeroFields(f::kPaidByDueDate, f::kPenalty);
  ZeroFields(f::kWithheldShare, f::kAppliedPayment);
  SetTextAt(f::kPaymentDate, "        ", f::kDateLength);
  g_detailCount = 0;

  if (F(f::kAfterWithholding) < kMinimumUnderpayment) {
    F(f::kPriorYearLine12) = F(f::kRequiredAnnual) = 0;
  } else {
    // A 12-month 1994 return that showed no tax requires no payment; a
    // line 12 of 0 without that answer is taken as not entered.
    bool noTax1994 = RecordText(f::kNoTax1994) == kYes;
    F(f::kPriorYearLine12) = noTax1994 ? 0 : NonNeg(F(f::kPriorTaxForLine12));
    F(f::kRequiredAnnual) = noTax1994 ? 0
                            : F(f::kPriorYearLine12) == 0
                                ? F(f::kNinetyPercent)
                                : MinAmt(F(f::kNinetyPercent), F(f::kPriorYearLine12));
    if (F(f::kWithholding) < F(f::kRequiredAnnual)) {
      Installments();
      SetTextAt(f::kPaymentDate, kAppliedDate, f::kDateLength);
      F(f::kAppliedPayment) = S(summary::kAppliedFrom1994);
      if (ExistsOrChanged() &&
          SumFields(f::kFirstEstimatedPayment, f::kLastEstimatedPayment) != S(summary::kEstimatedPayments))
        RaiseDiagnostic(kDiag2210PaymentsNotLine56);
      PaymentsByDueDate(days);
      SectionA(withheld);
      BalanceDue(days);
      F(f::kPenaltyTotal) = SectionB(days);
      F(f::kPenalty) = NonNeg(Add({F(f::kPenaltyTotal), F(f::kAdjustment)}));
    }
  }

  Summary(summary::k2210Result) = F(f::kAdjustment);
  Summary(summary::kEstimatedTaxPenalty) = F(f::kPenalty);
  if (F(f::kPenalty) > 0 && !ExistsOrChanged()) {
    // Form 2210 not filled in: the penalty is only pointed out.
    RaiseDiagnostic(kDiagMayOwePenalty);
    Summary(summary::kEstimatedTaxPenalty) = 0;
  }
  SetPresence(PresenceBits(), presence::kForm2210);
}

}  // namespace

int PenaltyDetailCount() { return g_detailCount; }
const PenaltyDetail& PenaltyDetailAt(int i) {
  static const PenaltyDetail kNone{};
  return (i >= 0 && i < g_detailCount) ? g_details[i] : kNone;
}

int Form2210Handler(int mode) {
  if (mode == kModeOpen) g_eraseText = "ERASE ALL OF FORM 2210";
  if (mode == kModeCompute) Compute();
  return 1;
}
