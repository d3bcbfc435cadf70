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
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

enum : int {
  kLine1 = 1, kLine2 = 2, kLine3 = 3, kLine4 = 4, kLine5 = 5, kLine6 = 6, kLine7 = 7,
  kLine8 = 11, kLine9 = 12, kLine12 = 15, kW2SocSecWages = 20, kOtherWages = 21,
  kLine10 = 32, kLine11 = 37,
};

// 1995 figures.
constexpr int32_t kWageBase = figures_1995::kSocialSecurityWageBase;  // line 6
constexpr int32_t kSocialSecurityRate = figures_1995::kEmployeeSocialSecurityRate;  // 6.2%, line 10
constexpr int32_t kMedicareRate = 145;         // 1.45%, in hundredths of a percent

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = enterable};
}

constexpr FieldDecl k4137Fields[] = {
    {.name = "taxpayer or spouse", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    TextAt("person who received tips", 70, 25),
    TextAt("employer", 100, 50),
    TextAt("employer", 150, 50),
    TextAt("employer", 200, 50),
    Amount("line 1", kLine1, true),
    Amount("line 2", kLine2, true),
    Amount("line 3", kLine3),
    Amount("line 4", kLine4, true),
    Amount("line 5", kLine5),
    Amount("line 6", kLine6),
    Amount("W-2 social security wages", kW2SocSecWages),
    Amount("other wages", kOtherWages, true),
    Amount("line 7", kLine7),
    Amount("line 8", kLine8),
    Amount("line 9", kLine9),
    Amount("line 10", kLine10),
    Amount("line 11", kLine11),
    Amount("line 12", kLine12),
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
    JoinFieldDecls(kScreenMarks_4137, k4137Fields);

int Form4137Handler(int mode) {
  int result = StandardInstanceHandling(mode, 1);
  if (mode == kModeCompute) ComputeTipTax();
  return result;
}
