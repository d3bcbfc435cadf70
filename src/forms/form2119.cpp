// Form 2119 (sale of your home), record "2119A": the gain on the sale, the
// one-time exclusion for people 55 or older, the gain postponed by buying a
// new home and the adjusted basis of the new home; the taxable gain goes to
// Schedule D, short-term or long-term. Also the field tables of its screens
// 2119, 2119B and 2119C.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// One-time exclusion of 1995 (married filing separately: half).
constexpr int32_t kExclusionLimit = 125000;
constexpr int32_t kExclusionLimitSeparate = 62500;

constexpr int kBoughtText = 0;     // line 2
constexpr int kPlanText = 2;       // line 9
constexpr int kAgeText = 3;        // line 10: "Y" you, "S" your spouse, "B" both
constexpr int kThreeYearsText = 4; // line 11: owned and used 3 of the 5 years
constexpr int kElectText = 6;      // the one-time exclusion is taken
constexpr int kNotCarriedText = 13;
constexpr int kShortTermText = 14;

int32_t& F(int n) { return RecordAmount(n); }

void Compute2119() {
  Summary(summary::k2119ShortTermGain) = 0;
  Summary(summary::k2119LongTermGain) = 0;
  F(13) = F(14) = F(16) = 0;
  ZeroFields(18, 22);
  const bool bought = RecordText(kBoughtText) == 'Y';
  const bool plan = RecordText(kPlanText) == 'Y';
  // The exclusion is an election of its own; planning to replace the home
  // (line 9) does not take it. It needs someone 55 or older (line 10) who
  // owned and lived in the home 3 of the last 5 years (line 11).
  const char age = RecordText(kAgeText);
  const bool exclusion = RecordText(kElectText) == 'Y' && (age == 'Y' || age == 'S' || age == 'B') &&
                         RecordText(kThreeYearsText) == 'Y';
  const bool keep = RecordText(kNotCarriedText) == 'Y';

  F(10) = Sub(F(8), F(9));
  F(12) = NonNeg(Sub(F(10), F(11)));
  if (F(12) == 0) return;
  if (!bought && plan) return;  // the gain waits for the replacement
  if (exclusion) {
    F(13) = MinAmt(F(12), g_separate ? kExclusionLimitSeparate : kExclusionLimit);
    RecordText(kShortTermText) = 'N';  // held three years: long-term
  }
  F(14) = Sub(F(12), F(13));
  int32_t gain = F(14);
  if (F(14) > 0 && bought) {
    F(18) = Add({F(13), F(15)});
    F(16) = Sub(F(10), F(18));
    F(19) = NonNeg(Sub(F(16), F(17)));
    F(20) = MinAmt(F(19), F(14));
    gain = F(20);
    F(21) = Sub(F(14), F(20));
    F(22) = Sub(F(17), F(21));
  }
  if (keep) return;
  if (RecordText(kShortTermText) == 'Y') {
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
    Date("1 date sold", 20),
    YesNo("2 new home bought", kBoughtText),
    YesNo("3 rented or business use", 1),
    Entered("4 selling price", 8),
    Entered("5 expense of sale", 9),
    Computed("6 amount realized", 10),
    Entered("7 adjusted basis", 11),
    Computed("8 gain on sale", 12),
    YesNo("9 plan to replace", kPlanText),
    YesNo("gain is short-term", kShortTermText),
    YesNo("gain not carried", kNotCarriedText),
};

constexpr FieldDecl k2119BFields[] = {
    YesNo("exclusion elected", kElectText),
    Who("10 age 55 or older", kAgeText),
    YesNo("11 owned and used 3 years", kThreeYearsText),
    Who("12 owner at sale", 5),
    {.name = "13 spouse's SSN", .kind = kKindText, .index = 37, .length = 11, .enterable = true},
    Computed("14 exclusion", 13),
};

constexpr FieldDecl k2119CFields[] = {
    Computed("15 gain after exclusion", 14),
    Entered("16 fixing-up expenses", 15),
    Computed("17", 18),
    Computed("18 adjusted sales price", 16),
    Date("19a date moved in", 28),
    Entered("19b cost of new home", 17),
    Computed("20", 19),
    Computed("21 taxable gain", 20),
    Computed("22 postponed gain", 21),
    Computed("23 basis of new home", 22),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2119.size()> g_fields_2119 =
    JoinFieldDecls(kScreenMarks_2119, k2119Fields);
constinit std::array<FieldEntry, kScreenMarks_2119B.size()> g_fields_2119B =
    JoinFieldDecls(kScreenMarks_2119B, k2119BFields);
constinit std::array<FieldEntry, kScreenMarks_2119C.size()> g_fields_2119C =
    JoinFieldDecls(kScreenMarks_2119C, k2119CFields);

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
