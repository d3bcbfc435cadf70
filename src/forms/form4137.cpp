// Form 4137 (record "4137A" with "T" or "S"): social security and Medicare
// tax on one person's tips not reported to the employer; the unreported tips
// go to the wages of Form 1040 line 7, the tips subject to social security
// tax reduce the Schedule SE wage base, the taxes go to line 50.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/figures_1995.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_se_screens.h"
#include "records/4137A.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Record fields, by the names of the record source.
namespace r = record_4137a;
enum : int {
  kLine1 = r::kLine1TipsReceived,
  kLine2 = r::kLine2TipsReported,
  kLine3 = r::kLine3UnreportedTips,
  kLine4 = r::kLine4TipsUnder20,
  kLine5 = r::kLine5MedicareTips,
  kLine6 = r::kLine6WageBase,
  kLine7 = r::kLine7WagesAndTips,
  kLine8 = r::kLine8RoomUnderBase,
  kLine9 = r::kLine9SocialSecurityTips,
  kLine12 = r::kLine12TotalTax,
  kW2SocSecWages = r::kLine7W2SocialSecurityWages,
  kOtherWages = r::kLine7RailroadTier1,
  kLine10 = r::kLine10SocialSecurityTax,
  kLine11 = r::kLine11MedicareTax,
};

// 1995 figures.
constexpr int32_t kWageBase = figures_1995::kSocialSecurityWageBase;  // line 6
constexpr int32_t kSocialSecurityRate = figures_1995::kEmployeeSocialSecurityRate;  // 6.2%, line 10
constexpr int32_t kMedicareRate = figures_1995::kEmployeeMedicareRate;  // 1.45%, line 11

constexpr FieldDecl k4137Fields[] = {
    {.name = "taxpayer or spouse", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    TextAt("person who received tips", r::kPersonName, r::kPersonNameLength),
    TextAt("employer", r::kLineAEmployer1, r::kLineAEmployer1Length),
    TextAt("employer", r::kLineAEmployer2, r::kLineAEmployer2Length),
    TextAt("employer", r::kLineAEmployer3, r::kLineAEmployer3Length),
    Entered("line 1", kLine1),
    Entered("line 2", kLine2),
    Computed("line 3", kLine3),
    Entered("line 4", kLine4),
    Computed("line 5", kLine5),
    Computed("line 6", kLine6),
    Computed("W-2 social security wages", kW2SocSecWages),
    Entered("other wages", kOtherWages),
    Computed("line 7", kLine7),
    Computed("line 8", kLine8),
    Computed("line 9", kLine9),
    Computed("line 10", kLine10),
    Computed("line 11", kLine11),
    Computed("line 12", kLine12),
};

int32_t& F(int i) { return RecordAmount(i); }

void ComputeTipTax() {
  int p = PersonIndex(RecordText(0));
  F(kLine6) = kWageBase;
  F(kW2SocSecWages) = Summary(summary::kSocSecWages + p);
  F(kLine3) = Sub(F(kLine1), F(kLine2));
  F(kLine5) = Sub(F(kLine3), F(kLine4));
  F(kLine7) = Add({F(kW2SocSecWages), F(kOtherWages)});
  F(kLine8) = NonNeg(Sub(F(kLine6), F(kLine7)));
  F(kLine9) = NonNeg(MinAmt(F(kLine8), F(kLine5)));
  F(kLine10) = PercentOf(kSocialSecurityRate, F(kLine9));
  F(kLine11) = MulDivRound(kMedicareRate, F(kLine5), 10000);
  F(kLine12) = Add({F(kLine10), F(kLine11)});
  Summary(summary::kUnreportedTips + p) = F(kLine3);
  Summary(summary::kTipsSubjectToSocSec + p) = F(kLine9);
  Summary(summary::k4137SocSecTax + p) = F(kLine10);
  Summary(summary::k4137MedicareTax + p) = F(kLine11);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_4137.size()> g_fields_4137 =
    JoinFieldDecls(kScreenMarks_4137, k4137Fields, r::kFields);

int Form4137Handler(int mode) {
  int result = StandardInstanceHandling(mode, kTaxpayerOrSpouse);
  if (mode == kModeCompute) ComputeTipTax();
  return result;
}
