// The 1996 estimated tax worksheet and payment record (record "W070",
// screens EST and EST2): shown read-only, with the hint that the form of
// the coming year was not yet available; nothing is computed.
#include <array>

#include "forms/wage_screens.h"
#include "records/W070.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w070;

// A worksheet line; line 1, the adjusted gross income expected, may be
// below zero.
constexpr FieldDecl Line(int index, bool entered) {
  return {.name = "worksheet line", .kind = kKindAmount, .index = index, .length = 9,
          .enterable = entered, .negative = index == r::kLine1Agi};
}

// The worksheet, with the number of exemptions of line 4 beside its amount.
constexpr FieldDecl kESTFields[] = {
    Line(r::kLine1Agi, true), Line(r::kLine2Deductions, true), Line(r::kLine3Difference, false),
    {.name = "exemptions", .kind = kKindAmount, .index = r::kLine4ExemptionCount, .length = 3,
     .enterable = true},
    Line(r::kLine4Exemptions, false), Line(r::kLine5Difference, false), Line(r::kLine6Tax, false),
    Line(r::kLine7AdditionalTaxes, true), Line(r::kLine8Sum, false), Line(r::kLine9Credits, true),
    Line(r::kLine10Difference, false), Line(r::kLine11SeTax, true), Line(r::kLine12OtherTaxes, true),
    Line(r::kLine13aTotal, false), Line(r::kLine13bCredits, true), Line(r::kLine13cEstimatedTax, false),
    Line(r::kLine14aNinetyPercent, false), Line(r::kLine14b1995Tax, true),
    Line(r::kLine14cRequiredPayment, false), Line(r::kLine15Withholding, true),
    Line(r::kLine16Balance, false),
};

constexpr FieldDecl Paid(int position) {
  return {.name = "date paid", .kind = kKindDate, .index = position + 1, .length = r::kPayment1DateLength,
          .enterable = true};
}

// Line 17, the four payments (date and amount), the 1995 overpayment
// applied and the total paid.
constexpr FieldDecl kEST2Fields[] = {
    Line(r::kLine17EachPayment, false),
    Paid(r::kPayment1Date), Line(r::kPayment1Amount, true), Paid(r::kPayment2Date), Line(r::kPayment2Amount, true),
    Paid(r::kPayment3Date), Line(r::kPayment3Amount, true), Paid(r::kPayment4Date), Line(r::kPayment4Amount, true),
    Line(r::kOverpaymentApplied, true), Line(r::kTotalPaid, false),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_EST.size()> g_fields_EST =
    JoinFieldDecls(kScreenMarks_EST, kESTFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_EST2.size()> g_fields_EST2 =
    JoinFieldDecls(kScreenMarks_EST2, kEST2Fields, r::kFields);

int EstimatedTaxHandler(int mode) {
  if (mode == kModeOpen) SetReadOnlyScreen();
  return 1;
}
