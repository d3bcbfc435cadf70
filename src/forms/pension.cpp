// Pension and annuity worksheet (record "W040"): three columns of the 1995
// simplified general rule (the tax-free part of each payment from the cost
// and the expected months by age), three further pensions entered as they
// are, and the totals posted to Form 1040 lines 16a, 16b and 55.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

// Fields of worksheet column c are kColumnStep * c + these.
enum : int {
  kReceived = 0, kCost = 1, kAge = 2, kMonths = 3, kMonthlyCents = 4, kPayments = 5,
  kTaxFree1995 = 6, kEarlierTaxFree = 7, kRemainingCost = 8, kTaxFreeAllowed = 9,
  kTaxable = 10,
};
constexpr int kColumnStep = 20;
constexpr int kColumns = 3;
constexpr int kPayerText = 20;  // column c at 20 + 10c, 9 characters
// Text c: "Y" = the tax-free amount is not limited to the remaining cost
// (annuity starting date before 1987).
constexpr int kUnlimitedText = 0;

// Page 2: the worksheet totals and three further pensions, then the totals.
constexpr int kTotalReceived = 60, kTotalTaxable = 70, kWithheld = 80;
constexpr int kSumReceived = 69, kSumTaxable = 79, kSumWithheld = 89;
constexpr int kDescriptionText = 100;  // pension i at 100 + 50i, 40 characters

constexpr int kCents = kKindDecimalFirst + 1;

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false, int length = 9,
                           int kind = kKindAmount) {
  return {.name = name, .kind = kind, .index = index, .length = length, .enterable = enterable};
}
constexpr FieldDecl Payer(int c) {
  return {.name = "payer", .kind = kKindText, .index = kPayerText + 10 * c + 1, .length = 9,
          .enterable = true};
}
constexpr FieldDecl Unlimited(int c) {
  return {.name = "annuity before 1987", .kind = kKindYesNo, .index = kUnlimitedText + c + 1,
          .length = 1, .enterable = true};
}
#define QFIL_ROW(name, field, ...)                                             \
  Amount(name, (field), __VA_ARGS__), Amount(name, kColumnStep + (field), __VA_ARGS__), \
      Amount(name, 2 * kColumnStep + (field), __VA_ARGS__)

constexpr FieldDecl kWPFields[] = {
    Payer(0), Payer(1), Payer(2),
    QFIL_ROW("line 1 received", kReceived, true),
    QFIL_ROW("line 2 cost", kCost, true),
    QFIL_ROW("line 3 age", kAge, true, 5),
    QFIL_ROW("months", kMonths, false),
    QFIL_ROW("line 4 per month", kMonthlyCents, false, 9, kCents),
    QFIL_ROW("payments in 1995", kPayments, true),
    QFIL_ROW("line 5", kTaxFree1995, false),
    Unlimited(0), Unlimited(1), Unlimited(2),
    QFIL_ROW("line 6 earlier years", kEarlierTaxFree, true),
    QFIL_ROW("line 7", kRemainingCost, false),
    QFIL_ROW("line 8", kTaxFreeAllowed, false),
    QFIL_ROW("line 9 taxable", kTaxable, false),
};
#undef QFIL_ROW

constexpr FieldDecl Description(int i) {
  return {.name = "pension", .kind = kKindText, .index = kDescriptionText + 50 * i + 1,
          .length = 40, .enterable = true};
}
constexpr FieldDecl kWP2Fields[] = {
    Amount("worksheet received", kTotalReceived), Amount("worksheet taxable", kTotalTaxable),
    Amount("worksheet withheld", kWithheld, true),
    Description(0), Amount("received", kTotalReceived + 1, true),
    Amount("taxable", kTotalTaxable + 1, true), Amount("withheld", kWithheld + 1, true),
    Description(1), Amount("received", kTotalReceived + 2, true),
    Amount("taxable", kTotalTaxable + 2, true), Amount("withheld", kWithheld + 2, true),
    Description(2), Amount("received", kTotalReceived + 3, true),
    Amount("taxable", kTotalTaxable + 3, true), Amount("withheld", kWithheld + 3, true),
    Amount("total received", kSumReceived), Amount("total taxable", kSumTaxable),
    Amount("total withheld", kSumWithheld),
};

int32_t& F(int i) { return RecordAmount(i); }

void ComputeColumn(int c) {
  int b = kColumnStep * c;
  F(b + kMonths) = PensionMonthsByAge(F(b + kAge));
  F(b + kMonthlyCents) = MulDivRound(100, F(b + kCost), F(b + kMonths));
  F(b + kTaxFree1995) = MulDivRound(F(b + kMonthlyCents), F(b + kPayments), 100);
  F(b + kRemainingCost) = 0;
  F(b + kTaxFreeAllowed) = 0;
  if (RecordText(kUnlimitedText + c) == 'Y') {
    F(b + kTaxFreeAllowed) = F(b + kTaxFree1995);
  } else {
    F(b + kRemainingCost) = Sub(F(b + kCost), F(b + kEarlierTaxFree));
    F(b + kTaxFreeAllowed) = MinAmt(F(b + kRemainingCost), F(b + kTaxFree1995));
  }
  F(b + kTaxable) = Sub(F(b + kReceived), F(b + kTaxFreeAllowed));
  AddTo(F(kTotalReceived), F(b + kReceived));
  AddTo(F(kTotalTaxable), F(b + kTaxable));
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WP.size()> g_fields_WP =
    JoinFieldDecls(kScreenMarks_WP, kWPFields);
constinit std::array<FieldEntry, kScreenMarks_WP2.size()> g_fields_WP2 =
    JoinFieldDecls(kScreenMarks_WP2, kWP2Fields);

int32_t PensionMonthsByAge(int32_t age) {
  if (age == 0) return 0;
  if (age <= 55) return 300;
  if (age <= 60) return 260;
  if (age <= 65) return 240;
  if (age <= 70) return 170;
  return 120;
}

int PensionHandler(int mode) {
  if (mode != kModeCompute) return 1;
  F(kTotalReceived) = 0;
  F(kTotalTaxable) = 0;
  for (int c = 0; c < kColumns; ++c) ComputeColumn(c);
  F(kSumReceived) = SumFields(kTotalReceived, kTotalReceived + 3);
  F(kSumTaxable) = SumFields(kTotalTaxable, kTotalTaxable + 3);
  F(kSumWithheld) = SumFields(kWithheld, kWithheld + 3);
  Summary(summary::kPensionsTotal) = F(kSumReceived);
  Summary(summary::kPensionsTaxable) = F(kSumTaxable);
  Summary(summary::kPensionWithheld) = F(kSumWithheld);
  return 1;
}
