// Form 2119 (sale of your home), record "2119A": the gain on the sale, the
// one-time exclusion for people 55 or older, the gain postponed by buying a
// new home and the adjusted basis of the new home; the taxable gain goes to
// Schedule D, short-term or long-term. Also the field tables of its screens
// 2119, 2119B and 2119C.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "records/2119A.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_2119a;

// One-time exclusion of 1995 (married filing separately: half).
constexpr int32_t kExclusionLimit = 125000;
constexpr int32_t kExclusionLimitSeparate = 62500;

int32_t& F(int n) { return RecordAmount(n); }

void Compute2119() {
  Summary(summary::k2119ShortTermGain) = 0;
  Summary(summary::k2119LongTermGain) = 0;
  for (int n : {r::kLine14Exclusion, r::kLine15GainAfterExclusion, r::kLine18AdjustedSalesPrice})
    F(n) = 0;
  ZeroFields(18, 22);
  const bool bought = RecordText(r::kLine2NewHomeBought) == 'Y';
  const bool plan = RecordText(r::kLine9PlanToReplace) == 'Y';
  // The exclusion is an election of its own; planning to replace the home
  // (line 9) does not take it. It needs someone 55 or older (line 10) who
  // owned and lived in the home 3 of the last 5 years (line 11).
  const char age = RecordText(r::kLine10Age55OrOlder);
  const bool exclusion = RecordText(r::kExclusionElected) == 'Y' &&
                         (age == 'Y' || age == 'S' || age == 'B') &&
                         RecordText(r::kLine11OwnedAndUsed3Years) == 'Y';
  const bool keep = RecordText(r::kGainNotCarried) == 'Y';

  F(r::kLine6AmountRealized) = Sub(F(r::kLine4SellingPrice), F(r::kLine5ExpenseOfSale));
  F(r::kLine8GainOnSale) = NonNeg(Sub(F(r::kLine6AmountRealized), F(r::kLine7AdjustedBasis)));
  if (F(r::kLine8GainOnSale) == 0) return;
  if (!bought && plan) return;  // the gain waits for the replacement
  if (exclusion) {
    F(r::kLine14Exclusion) =
        MinAmt(F(r::kLine8GainOnSale), g_separate ? kExclusionLimitSeparate : kExclusionLimit);
    RecordText(r::kGainShortTerm) = 'N';  // held three years: long-term
  }
  F(r::kLine15GainAfterExclusion) = Sub(F(r::kLine8GainOnSale), F(r::kLine14Exclusion));
  int32_t gain = F(r::kLine15GainAfterExclusion);
  if (F(r::kLine15GainAfterExclusion) > 0 && bought) {
    F(r::kLine17Total) = Add({F(r::kLine14Exclusion), F(r::kLine16FixingUpExpenses)});
    F(r::kLine18AdjustedSalesPrice) = Sub(F(r::kLine6AmountRealized), F(r::kLine17Total));
    F(r::kLine20Difference) =
        NonNeg(Sub(F(r::kLine18AdjustedSalesPrice), F(r::kLine19bCostOfNewHome)));
    F(r::kLine21TaxableGain) = MinAmt(F(r::kLine20Difference), F(r::kLine15GainAfterExclusion));
    gain = F(r::kLine21TaxableGain);
    F(r::kLine22PostponedGain) = Sub(F(r::kLine15GainAfterExclusion), F(r::kLine21TaxableGain));
    F(r::kLine23BasisOfNewHome) = Sub(F(r::kLine19bCostOfNewHome), F(r::kLine22PostponedGain));
  }
  if (keep) return;
  if (RecordText(r::kGainShortTerm) == 'Y') {
    Summary(summary::k2119ShortTermGain) = gain;
  } else {
    Summary(summary::k2119LongTermGain) = gain;
  }
}

constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDate, .index = position + 1, .length = 8, .enterable = true};
}
// "Y" you, "S" your spouse, "B" both.
constexpr FieldDecl Who(const char* name, int position) {
  return {.name = name, .kind = kKindText, .index = position + 1, .length = 1, .enterable = true,
          .upper = true};
}

constexpr FieldDecl k2119Fields[] = {
    Date("1 date sold", r::kLine1DateSold),
    YesNo("2 new home bought", r::kLine2NewHomeBought),
    YesNo("3 rented or business use", r::kLine3RentedOrBusiness),
    Entered("4 selling price", r::kLine4SellingPrice),
    Entered("5 expense of sale", r::kLine5ExpenseOfSale),
    Computed("6 amount realized", r::kLine6AmountRealized),
    Entered("7 adjusted basis", r::kLine7AdjustedBasis),
    Computed("8 gain on sale", r::kLine8GainOnSale),
    YesNo("9 plan to replace", r::kLine9PlanToReplace),
    YesNo("gain is short-term", r::kGainShortTerm),
    YesNo("gain not carried", r::kGainNotCarried),
};

constexpr FieldDecl k2119BFields[] = {
    YesNo("exclusion elected", r::kExclusionElected),
    Who("10 age 55 or older", r::kLine10Age55OrOlder),
    YesNo("11 owned and used 3 years", r::kLine11OwnedAndUsed3Years),
    Who("12 owner at sale", r::kLine12OwnerAtSale),
    SsnAt("13 spouse's SSN", r::kLine13SpouseSsn),
    Computed("14 exclusion", r::kLine14Exclusion),
};

constexpr FieldDecl k2119CFields[] = {
    Computed("15 gain after exclusion", r::kLine15GainAfterExclusion),
    Entered("16 fixing-up expenses", r::kLine16FixingUpExpenses),
    Computed("17", r::kLine17Total),
    Computed("18 adjusted sales price", r::kLine18AdjustedSalesPrice),
    Date("19a date moved in", r::kLine19aDateMovedIn),
    Entered("19b cost of new home", r::kLine19bCostOfNewHome),
    Computed("20", r::kLine20Difference),
    Computed("21 taxable gain", r::kLine21TaxableGain),
    Computed("22 postponed gain", r::kLine22PostponedGain),
    Computed("23 basis of new home", r::kLine23BasisOfNewHome),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2119.size()> g_fields_2119 =
    JoinFieldDecls(kScreenMarks_2119, k2119Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2119B.size()> g_fields_2119B =
    JoinFieldDecls(kScreenMarks_2119B, k2119BFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2119C.size()> g_fields_2119C =
    JoinFieldDecls(kScreenMarks_2119C, k2119CFields, r::kFields);

int Form2119Handler(int mode) {
  switch (mode) {
    case kModeOpen:
      g_eraseText = "ERASE ALL OF FORM 2119";
      return 1;
    case kModeCompute:
      Compute2119();
      return 1;
    default:
      return 1;
  }
}
