// The field tables of the Form 2210 screens, in the reading order of their
// sources: amounts of record "2210A" (9 digits in 10 cells, 8 in 9 cells in
// the four installment columns, 5 for day counts), dates "MM/DD/YY" and
// descriptions at the record's text positions + 1.
#include <array>

#include "forms/form2210.h"
#include "forms/form2210_screens.h"
#include "screens/field_decl.h"

namespace {

namespace f = f2210;

constexpr FieldDecl Amount(const char* name, int index, bool entered = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = entered};
}
// An amount of one installment column (a)..(d).
constexpr FieldDecl Column(const char* name, int index, bool entered = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 8, .enterable = entered};
}
constexpr FieldDecl DayCount(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 5};
}
constexpr FieldDecl Date(const char* name, int pos, bool entered = true) {
  return {.name = name, .kind = kKindDate, .index = pos + 1, .length = f::kDateLength,
          .enterable = entered};
}
constexpr FieldDecl Box(const char* name, int pos) {
  return {.name = name, .kind = kKindYesNo, .index = pos + 1, .length = 1, .enterable = true};
}

constexpr FieldDecl k2210Fields[] = {
    Box("1a waiver", f::kReasons),
    Box("1b annualized income method", f::kReasons + 1),
    Box("1c withholding when withheld", f::kReasons + 2),
    Box("1d joint return one year", f::kReasons + 3),
};

constexpr FieldDecl k2210BFields[] = {
    Entered("1994 tax after credits", f::kPriorTax),
    Entered("self-employment tax", f::kPriorAddedFirst),
    Entered("alternative minimum tax", f::kPriorAddedFirst + 1),
    Entered("recapture taxes", f::kPriorAddedFirst + 2),
    TextAt("other tax 1 description", f::kPriorAddedText1, f::kDescriptionLength),
    Entered("other tax 1", f::kPriorAddedFirst + 3),
    TextAt("other tax 2 description", f::kPriorAddedText2, f::kDescriptionLength),
    Entered("other tax 2", f::kPriorAddedFirst + 4),
    Amount("added taxes", f::kPriorAdded),
    Amount("tax and added taxes", f::kPriorTotal),
    Entered("earned income credit", f::kPriorSubtractedFirst),
    Entered("fuel credit", f::kPriorSubtractedFirst + 1),
    Amount("credits", f::kPriorSubtracted),
    Amount("1994 tax", f::kPriorAdjusted),
    EnteredSigned("1994 adjusted gross income", f::kPriorAgi),
    Amount("1994 tax for line 12", f::kPriorTaxForLine12),
    Box("no tax in 1994", f::kNoTax1994),
};

constexpr FieldDecl k2210CFields[] = {
    Amount("line 2", f::kTaxAfterCredits),
    Amount("self-employment tax", f::kOtherTaxesFirst),
    Amount("alternative minimum tax", f::kOtherTaxesFirst + 1),
    Amount("recapture taxes", f::kOtherTaxesFirst + 2),
    TextAt("other tax 1 description", f::kOtherTaxText1, f::kDescriptionLength),
    Entered("other tax 1", f::kOtherTaxesFirst + 3),
    TextAt("other tax 2 description", f::kOtherTaxText2, f::kDescriptionLength),
    Entered("other tax 2", f::kOtherTaxesLast),
    Amount("line 3", f::kOtherTaxes),
    Amount("line 4", f::kTaxPlusOther),
    Amount("line 5", f::kEic),
    Amount("line 6", f::kFuelCredit),
    Amount("line 7", f::kCredits),
    Amount("line 8", f::kCurrentTax),
    Amount("line 9", f::kNinetyPercent),
    Amount("federal income tax withheld", f::kFederalWithheld),
    Entered("other withholding", f::kOtherWithholding),
    Amount("line 10", f::kWithholding),
    Amount("line 11", f::kAfterWithholding),
    Amount("line 12", f::kPriorYearLine12),
    Amount("line 13", f::kRequiredAnnual),
};

// Row r of the payments: withholding share, then two dated payments.
#define PAYMENT_ROW(r, left, right)                                                  \
  Amount("withheld share", f::kWithheldShare + (r)),                                \
      Date("payment date", f::kPaymentDate + f::kDateLength * (left), (left) != 0), \
      Amount("payment", f::kFirstPayment + (left), (left) != 0),                     \
      Date("payment date", f::kPaymentDate + f::kDateLength * (right)),             \
      Entered("payment", f::kFirstPayment + (right))

constexpr FieldDecl k2210DFields[] = {
    PAYMENT_ROW(0, 0, 4),
    PAYMENT_ROW(1, 1, 5),
    PAYMENT_ROW(2, 2, 6),
    PAYMENT_ROW(3, 3, 7),
    Date("balance due date", f::kBalanceDueDate),
    Amount("balance due", f::kBalanceDue),
};
#undef PAYMENT_ROW

#define FOUR(name, first, entered)                                          \
  Column(name " (a)", (first), entered), Column(name " (b)", (first) + 1, entered), \
      Column(name " (c)", (first) + 2, entered), Column(name " (d)", (first) + 3, entered)
#define LAST_THREE(name, first) \
  Column(name " (b)", (first)), Column(name " (c)", (first) + 1), Column(name " (d)", (first) + 2)

constexpr FieldDecl k2210EFields[] = {
    FOUR("line 21", f::kInstallment, false),
    TextAt("annualized method used", f::kAnnualizedFlag, 1, Entry::kComputed),
    FOUR("annualized installment", f::kEnteredInstallment, true),
    FOUR("estimated tax paid", f::kPaidByDueDate, false),
    FOUR("tax withheld", f::kWithheldShare, false),
    LAST_THREE("line 23", f::kCarriedOverpayment),
    LAST_THREE("line 24", f::kLine24),
    LAST_THREE("line 25", f::kLine25),
    FOUR("line 26", f::kLine26, false),
    LAST_THREE("line 27", f::kLine27 + 1),
    FOUR("line 28", f::kUnderpayment, false),
    FOUR("line 29", f::kOverpayment, false),
};
#undef FOUR
#undef LAST_THREE

// Days and penalty of column k in rate period p (0..2).
constexpr FieldDecl PeriodDays(int p, int k) { return DayCount("days", f::kPeriodFields[p] + 2 * k); }
constexpr FieldDecl PeriodPenalty(int p, int k) {
  return Column("penalty", f::kPeriodFields[p] + 2 * k + 1);
}

constexpr FieldDecl k2210FFields[] = {
    PeriodDays(0, 0),    PeriodDays(0, 1),    PeriodPenalty(0, 0), PeriodPenalty(0, 1),
    PeriodDays(1, 0),    PeriodDays(1, 1),    PeriodDays(1, 2),    PeriodPenalty(1, 0),
    PeriodPenalty(1, 1), PeriodPenalty(1, 2), PeriodDays(2, 0),    PeriodDays(2, 1),
    PeriodDays(2, 2),    PeriodDays(2, 3),    PeriodPenalty(2, 0), PeriodPenalty(2, 1),
    PeriodPenalty(2, 2), PeriodPenalty(2, 3), Amount("penalty before adjustment", f::kPenaltyTotal),
    EnteredSigned("adjustment", f::kAdjustment),    Amount("penalty", f::kPenalty),
};

// Section A shows the withholding shares of the payments screen in its
// narrower columns: they are checked against the record source at the width
// it gives them, the rest of the screen as it is declared.
consteval bool SectionAAgreesWithRecord() {
  for (FieldDecl d : k2210EFields) {
    if (d.kind == kKindAmount && d.index >= f::kWithheldShare && d.index < f::kWithheldShare + 4)
      d.length = 9;
    if (FieldDeclRecordProblem(d, record_2210a::kFields, std::size(record_2210a::kFields)))
      return false;
  }
  return true;
}
static_assert(SectionAAgreesWithRecord(), "a field of screen 2210E differs from record 2210A");

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2210.size()> g_fields_2210 =
    JoinFieldDecls(kScreenMarks_2210, k2210Fields, record_2210a::kFields);
constinit std::array<FieldEntry, kScreenMarks_2210B.size()> g_fields_2210B =
    JoinFieldDecls(kScreenMarks_2210B, k2210BFields, record_2210a::kFields);
constinit std::array<FieldEntry, kScreenMarks_2210C.size()> g_fields_2210C =
    JoinFieldDecls(kScreenMarks_2210C, k2210CFields, record_2210a::kFields);
constinit std::array<FieldEntry, kScreenMarks_2210D.size()> g_fields_2210D =
    JoinFieldDecls(kScreenMarks_2210D, k2210DFields, record_2210a::kFields);
constinit std::array<FieldEntry, kScreenMarks_2210E.size()> g_fields_2210E =
    JoinFieldDecls(kScreenMarks_2210E, k2210EFields);
constinit std::array<FieldEntry, kScreenMarks_2210F.size()> g_fields_2210F =
    JoinFieldDecls(kScreenMarks_2210F, k2210FFields, record_2210a::kFields);
