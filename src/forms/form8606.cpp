// Form 8606 (nondeductible IRAs), record "8606A" with "T" or "S": the basis
// in the IRAs from the nondeductible contributions of the IRA worksheet, the
// nontaxable part of the year's distributions, and the taxable and total
// distributions for Form 1040 lines 15a and 15b. Also its field table.
#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "records/8606A.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_8606a;

constexpr int32_t kWholeBasis = 100;  // the basis percentage is whole percent

int32_t& F(int n) { return RecordAmount(n); }

// The form is filed for the person when there are nondeductible
// contributions to report (the complete calculation then writes it), when
// the user changed it, or when it is on file with entries of its own (a
// form without them and without contributions is removed by the complete
// calculation). The presence bit says the same, so that it does not wait
// for a second calculation to agree with the records.
bool Filed(int p) {
  const RecordDescriptor* record = CurrentRecord();
  if (record->changed || Summary(summary::kNondeductibleIra + p) != 0) return true;
  if (!record->onFile) return false;
  for (int n : {r::kLine2BasisBefore1995, r::kLine4ContributionsIn1996, r::kLine6ValueOfIras,
                r::kLine6OutstandingRollovers, r::kLine7DistributionsReceived, r::kLine7RolledOver,
                r::kLine7OtherAmounts})
    if (F(n) != 0) return true;
  return false;
}

void Compute8606() {
  const int p = PersonIndex(RecordText(r::kOwner));
  F(r::kLine1NondeductibleContributions) = Summary(summary::kNondeductibleIra + p);
  F(r::kLine3Total) = Add({F(r::kLine1NondeductibleContributions), F(r::kLine2BasisBefore1995)});
  F(r::kLine7Distributions) = NonNeg(Add({F(r::kLine7DistributionsReceived),
                                          -int64_t{F(r::kLine6OutstandingRollovers)},
                                          -int64_t{F(r::kLine7RolledOver)},
                                          -int64_t{F(r::kLine7OtherAmounts)}}));
  if (F(r::kLine7Distributions) == 0) {
    for (int n : {r::kLine5BasisLess1996, r::kLine10NontaxableDistributions, r::kLine11BasisAtYearEnd,
                  r::kLine6Total, r::kLine8Total, r::kLine9BasisPercent})
      F(n) = 0;
    F(r::kLine12TotalBasis) = F(r::kLine3Total);
  } else {
    F(r::kLine6Total) = Add({F(r::kLine6ValueOfIras), F(r::kLine6OutstandingRollovers)});
    F(r::kLine5BasisLess1996) = Sub(F(r::kLine3Total), F(r::kLine4ContributionsIn1996));
    F(r::kLine8Total) = Add({F(r::kLine6Total), F(r::kLine7Distributions)});
    F(r::kLine9BasisPercent) =
        MinAmt(MulDivRound(kWholeBasis, F(r::kLine5BasisLess1996), F(r::kLine8Total)), kWholeBasis);
    F(r::kLine10NontaxableDistributions) =
        MulDivRound(F(r::kLine7Distributions), F(r::kLine9BasisPercent), kWholeBasis);
    F(r::kLine11BasisAtYearEnd) = Sub(F(r::kLine5BasisLess1996), F(r::kLine10NontaxableDistributions));
    F(r::kLine12TotalBasis) = Add({F(r::kLine11BasisAtYearEnd), F(r::kLine4ContributionsIn1996)});
  }
  F(r::kLine13TaxableDistributions) =
      NonNeg(Sub(F(r::kLine7Distributions), F(r::kLine10NontaxableDistributions)));
  F(r::kTotalDistributions) = F(r::kLine7DistributionsReceived);
  Summary(summary::kTaxableIraDistributions + p) = F(r::kLine13TaxableDistributions);
  Summary(summary::kIraDistributions + p) = F(r::kTotalDistributions);
  const int32_t bit = p ? presence::kForm8606Spouse : presence::kForm8606Taxpayer;
  if (Filed(p)) {
    PresenceBits() |= bit;
  } else {
    PresenceBits() &= ~bit;
  }
}

constexpr FieldDecl k8606Fields[] = {
    {.name = "taxpayer or spouse", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    Computed("1 nondeductible contributions", r::kLine1NondeductibleContributions),
    Entered("2 basis for 1994 and earlier", r::kLine2BasisBefore1995),
    Computed("3", r::kLine3Total),
    Entered("4 contributions in 1996", r::kLine4ContributionsIn1996),
    Computed("5", r::kLine5BasisLess1996),
    Entered("6 value of all IRAs", r::kLine6ValueOfIras),
    Entered("6 outstanding rollovers", r::kLine6OutstandingRollovers),
    Computed("6 total", r::kLine6Total),
    Entered("7 distributions received", r::kLine7DistributionsReceived),
    Entered("7 rolled over", r::kLine7RolledOver),
    Entered("7 other amounts", r::kLine7OtherAmounts),
    Computed("7", r::kLine7Distributions),
    Computed("8", r::kLine8Total),
    {.name = "9 basis percentage", .kind = kKindWholeAmount, .index = r::kLine9BasisPercent,
     .length = 4},
    Computed("10 nontaxable distributions", r::kLine10NontaxableDistributions),
    Computed("11 basis at year end", r::kLine11BasisAtYearEnd),
    Computed("12 total basis", r::kLine12TotalBasis),
    Computed("13 taxable distributions", r::kLine13TaxableDistributions),
    Computed("total distributions", r::kTotalDistributions),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_8606.size()> g_fields_8606 =
    JoinFieldDecls(kScreenMarks_8606, k8606Fields, r::kFields);

int Form8606Handler(int mode) {
  int result = StandardInstanceHandling(mode, kTaxpayerOrSpouse);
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
