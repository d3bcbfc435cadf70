// Form 8606 (nondeductible IRAs), record "8606A" with "T" or "S": the basis
// in the IRAs from the nondeductible contributions of the IRA worksheet, the
// nontaxable part of the year's distributions, and the taxable and total
// distributions for Form 1040 lines 15a and 15b. Also its field table.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

constexpr int32_t kWholeBasis = 100;  // the basis percentage is whole percent

int32_t& F(int n) { return RecordAmount(n); }

void Compute8606() {
  const int p = PersonIndex(RecordText(0));
  F(11) = Summary(summary::kNondeductibleIra + p);
  F(13) = Add({F(11), F(12)});
  F(23) = NonNeg(Add({F(40), -int64_t{F(21)}, -int64_t{F(41)}, -int64_t{F(44)}}));
  if (F(23) == 0) {
    for (int n : {15, 16, 17, 22, 24, 25}) F(n) = 0;
    F(19) = F(13);
  } else {
    F(22) = Add({F(20), F(21)});
    F(15) = Sub(F(13), F(14));
    F(24) = Add({F(22), F(23)});
    F(25) = MinAmt(MulDivRound(kWholeBasis, F(15), F(24)), kWholeBasis);
    F(16) = MulDivRound(F(23), F(25), kWholeBasis);
    F(17) = Sub(F(15), F(16));
    F(19) = Add({F(17), F(14)});
  }
  F(30) = NonNeg(Sub(F(23), F(16)));
  F(42) = F(40);
  Summary(summary::kTaxableIraDistributions + p) = F(30);
  Summary(summary::kIraDistributions + p) = F(42);
  SetPresence(PresenceBits(), p ? presence::kForm8606Spouse : presence::kForm8606Taxpayer);
}


constexpr FieldDecl k8606Fields[] = {
    {.name = "taxpayer or spouse", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    Computed("1 nondeductible contributions", 11),
    Entered("2 basis for 1994 and earlier", 12),
    Computed("3", 13),
    Entered("4 contributions in 1996", 14),
    Computed("5", 15),
    Entered("6 value of all IRAs", 20),
    Entered("6 outstanding rollovers", 21),
    Computed("6 total", 22),
    Entered("7 distributions received", 40),
    Entered("7 rolled over", 41),
    Entered("7 other amounts", 44),
    Computed("7", 23),
    Computed("8", 24),
    {.name = "9 basis percentage", .kind = kKindWholeAmount, .index = 25, .length = 4},
    Computed("10 nontaxable distributions", 16),
    Computed("11 basis at year end", 17),
    Computed("12 total basis", 19),
    Computed("13 taxable distributions", 30),
    Computed("total distributions", 42),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_8606.size()> g_fields_8606 =
    JoinFieldDecls(kScreenMarks_8606, k8606Fields);

int Form8606Handler(int mode) {
  int result = StandardInstanceHandling(mode, 1);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = 0;
      g_instanceNameLength = 0;
      g_eraseText = "ERASE ALL OF FORM 8606";
      break;
    case kModeCompute:
      Compute8606();
      break;
    default:
      break;
  }
  return result;
}
