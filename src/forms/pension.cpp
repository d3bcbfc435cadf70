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
#include "records/W040.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w040;

// Worksheet column c (a, b, c) holds its amounts kColumnStep * c fields
// after column (a)'s, its payer kPayerStep * c positions after column (a)'s
// and its "annuity starting date before 1987" answer c positions after.
// "Y" there: the tax-free amount is not limited to the remaining cost.
constexpr int kColumnStep = r::kLine1ColBReceived - r::kLine1ColAReceived;
constexpr int kPayerStep = r::kColBPayer - r::kColAPayer;
constexpr int kColumns = 3;

// Page 2: the worksheet totals and three further pensions, each one field
// after the one before, then the totals.
constexpr int kOtherPensions = 3;
constexpr int kDescriptionStep = r::kOther2Description - r::kOther1Description;

constexpr int kCents = kKindDecimalFirst + 1;

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false, int length = 9,
                           int kind = kKindAmount) {
  return {.name = name, .kind = kind, .index = index, .length = length, .enterable = enterable};
}
constexpr FieldDecl Payer(int c) {
  return TextAt("payer", r::kColAPayer + kPayerStep * c, r::kColAPayerLength);
}
constexpr FieldDecl Unlimited(int c) {
  return {.name = "annuity before 1987", .kind = kKindYesNo, .index = r::kColABefore1987 + c + 1,
          .length = 1, .enterable = true};
}
#define QFIL_ROW(name, field, ...)                                             \
  Amount(name, (field), __VA_ARGS__), Amount(name, kColumnStep + (field), __VA_ARGS__), \
      Amount(name, 2 * kColumnStep + (field), __VA_ARGS__)

constexpr FieldDecl kWPFields[] = {
    Payer(0), Payer(1), Payer(2),
    QFIL_ROW("line 1 received", r::kLine1ColAReceived, true),
    QFIL_ROW("line 2 cost", r::kLine2ColACost, true),
    QFIL_ROW("line 3 age", r::kLine3ColAAge, true, 5),
    QFIL_ROW("months", r::kColAMonths, false),
    QFIL_ROW("line 4 per month", r::kLine4ColAPerMonth, false, 9, kCents),
    QFIL_ROW("payments in 1995", r::kColAPayments, true),
    QFIL_ROW("line 5", r::kLine5ColATaxFree, false),
    Unlimited(0), Unlimited(1), Unlimited(2),
    QFIL_ROW("line 6 earlier years", r::kLine6ColARecovered, true),
    QFIL_ROW("line 7", r::kLine7ColARemainingCost, false),
    QFIL_ROW("line 8", r::kLine8ColATaxFreeAllowed, false),
    QFIL_ROW("line 9 taxable", r::kLine9ColATaxable, false),
};
#undef QFIL_ROW

constexpr FieldDecl Description(int i) {
  return TextAt("pension", r::kOther1Description + kDescriptionStep * i, r::kOther1DescriptionLength);
}
constexpr FieldDecl kWP2Fields[] = {
    Amount("worksheet received", r::kWorksheetReceived), Amount("worksheet taxable", r::kWorksheetTaxable),
    Amount("worksheet withheld", r::kWorksheetWithheld, true),
    Description(0), Amount("received", r::kOther1Received, true),
    Amount("taxable", r::kOther1Taxable, true), Amount("withheld", r::kOther1Withheld, true),
    Description(1), Amount("received", r::kOther2Received, true),
    Amount("taxable", r::kOther2Taxable, true), Amount("withheld", r::kOther2Withheld, true),
    Description(2), Amount("received", r::kOther3Received, true),
    Amount("taxable", r::kOther3Taxable, true), Amount("withheld", r::kOther3Withheld, true),
    Amount("total received", r::kTotalReceived), Amount("total taxable", r::kTotalTaxable),
    Amount("total withheld", r::kTotalWithheld),
};

int32_t& F(int i) { return RecordAmount(i); }

void ComputeColumn(int c) {
  int b = kColumnStep * c;
  F(b + r::kColAMonths) = PensionMonthsByAge(F(b + r::kLine3ColAAge));
  F(b + r::kLine4ColAPerMonth) = MulDivRound(100, F(b + r::kLine2ColACost), F(b + r::kColAMonths));
  F(b + r::kLine5ColATaxFree) = MulDivRound(F(b + r::kLine4ColAPerMonth), F(b + r::kColAPayments), 100);
  F(b + r::kLine7ColARemainingCost) = 0;
  F(b + r::kLine8ColATaxFreeAllowed) = 0;
  if (RecordText(r::kColABefore1987 + c) == 'Y') {
    F(b + r::kLine8ColATaxFreeAllowed) = F(b + r::kLine5ColATaxFree);
  } else {
    F(b + r::kLine7ColARemainingCost) = Sub(F(b + r::kLine2ColACost), F(b + r::kLine6ColARecovered));
    F(b + r::kLine8ColATaxFreeAllowed) = MinAmt(F(b + r::kLine7ColARemainingCost), F(b + r::kLine5ColATaxFree));
  }
  F(b + r::kLine9ColATaxable) = Sub(F(b + r::kLine1ColAReceived), F(b + r::kLine8ColATaxFreeAllowed));
  AddTo(F(r::kWorksheetReceived), F(b + r::kLine1ColAReceived));
  AddTo(F(r::kWorksheetTaxable), F(b + r::kLine9ColATaxable));
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WP.size()> g_fields_WP =
    JoinFieldDecls(kScreenMarks_WP, kWPFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_WP2.size()> g_fields_WP2 =
    JoinFieldDecls(kScreenMarks_WP2, kWP2Fields, r::kFields);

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
  F(r::kWorksheetReceived) = 0;
  F(r::kWorksheetTaxable) = 0;
  for (int c = 0; c < kColumns; ++c) ComputeColumn(c);
  F(r::kTotalReceived) = SumFields(r::kWorksheetReceived, r::kWorksheetReceived + kOtherPensions);
  F(r::kTotalTaxable) = SumFields(r::kWorksheetTaxable, r::kWorksheetTaxable + kOtherPensions);
  F(r::kTotalWithheld) = SumFields(r::kWorksheetWithheld, r::kWorksheetWithheld + kOtherPensions);
  Summary(summary::kPensionsTotal) = F(r::kTotalReceived);
  Summary(summary::kPensionsTaxable) = F(r::kTotalTaxable);
  Summary(summary::kPensionWithheld) = F(r::kTotalWithheld);
  return 1;
}
