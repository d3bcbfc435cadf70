// Schedule SE, Section B (record "S010" with "T" or "S"): self-employment tax
// of one person from the Schedule C and F results and W-2 amounts in the
// summary, with the farm and nonfarm optional methods, posted back to the
// person's summary fields. The 1995 constants sit beside the lines using them.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/figures_1995.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/schedule_se_screens.h"
#include "records/S010.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Record fields, by the names of the record source.
namespace r = record_s010;
enum : int {
  kGrossFarm = r::kGrossFarmIncome,
  kGrossNonfarm = r::kGrossNonfarmIncome,
  kLine14 = r::kLine14OptionalMaximum,
  kLine15 = r::kLine15FarmOptional,
  kLine16 = r::kLine16OptionalLeft,
  kLine17 = r::kLine17NonfarmOptional,
  kSchFNet = r::kLine1ScheduleFNet,
  kOtherFarm = r::kLine1OtherFarmNet,
  kSchCNet = r::kLine2ScheduleCNet,
  kOtherNonfarm = r::kLine2OtherNonfarmNet,
  kLine1 = r::kLine1NetFarm,
  kLine2 = r::kLine2NetNonfarm,
  kLine3 = r::kLine3Combined,
  kLine4a = r::kLine4aNetEarnings,
  kLine4b = r::kLine4bOptionalMethods,
  kLine4c = r::kLine4cNetEarnings,
  kSchFGross = r::kFarmGrossScheduleF,
  kOtherGrossFarm = r::kFarmGrossOther,
  kSchCGross = r::kNonfarmGrossScheduleC,
  kOtherGrossNonfarm = r::kNonfarmGrossOther,
  kLine6 = r::kLine6NetEarnings,
  kLine7 = r::kLine7WageBase,
  kLine8c = r::kLine8cWagesAndTips,
  kLine9 = r::kLine9RoomUnderBase,
  kLine10 = r::kLine10SocialSecurityTax,
  kLine11 = r::kLine11MedicareTax,
  kLine12 = r::kLine12SelfEmploymentTax,
  kLine5a = r::kLine5aChurchIncome,
  kLine5b = r::kLine5bChurchEarnings,
  kLine8a = r::kLine8aWagesAndTips,
  kLine8b = r::kLine8bUnreportedTips,
  kLine13 = r::kLine13HalfSeTax,
  kW2SocSecWages = r::kLine8aW2SocialSecurityWages,
  kOtherWages = r::kLine8aRailroadTier1,
};
// Text positions (from 0).
constexpr int kElectFarmText = r::kElectFarmMethod;
constexpr int kElectNonfarmText = r::kElectNonfarmMethod;
constexpr int kFarmAllowedText = r::kFarmMethodAllowed;        // "YES" or "NO "
constexpr int kNonfarmAllowedText = r::kNonfarmMethodAllowed;  // "YES" or "NO "

// 1995 figures.
constexpr int32_t kWageBase = figures_1995::kSocialSecurityWageBase;  // line 7
constexpr int32_t kNetEarningsRate = 9235;    // 92.35%, in ten-thousandths
constexpr int32_t kMinimumNetEarnings = 400;  // line 4c
constexpr int32_t kMinimumChurchEarnings = 100;  // line 5b
constexpr int32_t kOptionalMaximum = 1600;    // line 14
constexpr int32_t kFarmGrossLimit = 2400;     // farm method: gross income at most
constexpr int32_t kOptionalProfitLimit = 1733;  // both methods: net profit below
constexpr int32_t kNonfarmShare = 72189;      // 72.189% of gross, in 1/100,000
constexpr int32_t kSocialSecurityRate = 124;  // 12.4%, line 10
constexpr int32_t kMedicareRate = 29;         // 2.9%, line 11
constexpr int32_t kHalf = 500;                // 50%, line 13

constexpr FieldDecl kInstance = {.name = "taxpayer or spouse", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};

constexpr FieldDecl kSEFields[] = {
    kInstance,
    {.name = "line A Form 4361", .kind = kKindYesNo, .index = 5, .length = 1, .enterable = true},
    Computed("Schedule F net profit", kSchFNet),
    EnteredSigned("other net farm profit", kOtherFarm),
    Computed("line 1", kLine1),
    Computed("Schedule C net profit", kSchCNet),
    EnteredSigned("other net nonfarm profit", kOtherNonfarm),
    Computed("line 2", kLine2),
    Computed("line 3", kLine3),
    Computed("line 4a", kLine4a),
    Computed("line 4b", kLine4b),
    Computed("line 4c", kLine4c),
};
constexpr FieldDecl kSTFields[] = {
    kInstance,
    Computed("line 5a", kLine5a),
    Computed("line 5b", kLine5b),
    Computed("line 6", kLine6),
    Computed("line 7", kLine7),
    Computed("W-2 social security wages", kW2SocSecWages),
    Entered("other wages", kOtherWages),
    Computed("line 8a", kLine8a),
    Computed("line 8b", kLine8b),
    Computed("line 8c", kLine8c),
    Computed("line 9", kLine9),
    Computed("line 10", kLine10),
    Computed("line 11", kLine11),
    Computed("line 12", kLine12),
    Computed("line 13", kLine13),
};
constexpr FieldDecl kSOFields[] = {
    kInstance,
    Computed("Schedule F gross income", kSchFGross),
    Entered("other gross farm income", kOtherGrossFarm),
    Computed("gross farm income", kGrossFarm),
    {.name = "farm method allowed", .kind = kKindText, .index = kFarmAllowedText + 1, .length = 3},
    Computed("Schedule C gross income", kSchCGross),
    Entered("other gross nonfarm income", kOtherGrossNonfarm),
    Computed("gross nonfarm income", kGrossNonfarm),
    {.name = "nonfarm method allowed", .kind = kKindText, .index = kNonfarmAllowedText + 1,
     .length = 3},
    {.name = "elect farm method", .kind = kKindYesNo, .index = kElectFarmText + 1, .length = 1,
     .enterable = true},
    {.name = "elect nonfarm method", .kind = kKindYesNo, .index = kElectNonfarmText + 1,
     .length = 1, .enterable = true},
    Computed("line 14", kLine14),
    Computed("line 15", kLine15),
    Computed("line 16", kLine16),
    Computed("line 17", kLine17),
};

int32_t& F(int i) { return RecordAmount(i); }

void SetYesNoText(int pos, bool yes) {
  const char* word = yes ? "YES" : "NO ";
  for (int i = 0; i < 3; ++i) RecordText(pos + i) = word[i];
}

// Net earnings at 92.35%.
int32_t NetEarnings(int32_t x) { return MulDivRound(kNetEarningsRate, x, 10000); }

void ComputeSelfEmploymentTax() {
  int p = PersonIndex(RecordText(0));
  // Lines 1 to 3 as reported.
  F(kSchFNet) = Summary(summary::kSchFNet + p);
  F(kLine1) = Add({F(kSchFNet), F(kOtherFarm)});
  F(kSchCNet) = Summary(summary::kSchCNetNonStatutory + p);
  F(kLine2) = Add({F(kSchCNet), F(kOtherNonfarm)});
  Summary(summary::kSeLine3 + p) = Add({F(kLine1), F(kLine2)});
  int32_t netFarm = NonNeg(F(kLine1));
  int32_t netNonfarm = NonNeg(F(kLine2));

  // Part II: which optional methods may be used, and the elected amounts.
  F(kSchFGross) = Summary(summary::kSchFGross + p);
  F(kSchCGross) = Summary(summary::kSchCGrossNonStatutory + p);
  F(kGrossFarm) = Add({F(kSchFGross), F(kOtherGrossFarm)});
  F(kGrossNonfarm) = Add({F(kSchCGross), F(kOtherGrossNonfarm)});
  int32_t grossFarm = F(kGrossFarm), grossNonfarm = F(kGrossNonfarm);
  bool farmAllowed = grossFarm <= kFarmGrossLimit || netFarm < kOptionalProfitLimit;
  bool nonfarmAllowed = netNonfarm < kOptionalProfitLimit &&
                        MulDivRound(kNonfarmShare, grossNonfarm, 100000) > netNonfarm;
  SetYesNoText(kFarmAllowedText, farmAllowed);
  SetYesNoText(kNonfarmAllowedText, nonfarmAllowed);
  ZeroFields(kLine14, kLine17);
  F(kLine14) = kOptionalMaximum;
  if (farmAllowed && RecordText(kElectFarmText) == 'Y') {
    F(kLine15) = MinAmt(F(kLine14), MulDivRound(20, NonNeg(grossFarm), 30));
    F(kLine1) = 0;
  }
  if (nonfarmAllowed && RecordText(kElectNonfarmText) == 'Y') {
    F(kLine16) = Sub(F(kLine14), F(kLine15));
    F(kLine17) = MinAmt(F(kLine16), MulDivRound(20, grossNonfarm, 30));
    F(kLine2) = 0;
  }

  // Lines 3 to 6: net earnings from self-employment.
  F(kLine3) = Add({F(kLine1), F(kLine2)});
  F(kLine4a) = F(kLine3) > 0 ? NetEarnings(F(kLine3)) : F(kLine3);
  F(kLine4b) = Add({F(kLine15), F(kLine17)});
  F(kLine4c) = Add({F(kLine4b), F(kLine4a)});
  if (F(kLine4c) < kMinimumNetEarnings) F(kLine4c) = 0;
  F(kLine5a) = Summary(summary::kSeW2Amount + p);
  int32_t church = NetEarnings(F(kLine5a));
  F(kLine5b) = church < kMinimumChurchEarnings ? 0 : church;
  F(kLine6) = Add({F(kLine4c), F(kLine5b)});

  // Lines 7 to 13: the wage base left after wages and tips, and the tax.
  F(kLine7) = kWageBase;
  F(kW2SocSecWages) = Summary(summary::kSocSecWages + p);
  F(kLine8a) = Add({F(kW2SocSecWages), F(kOtherWages)});
  F(kLine8b) = Summary(summary::kTipsSubjectToSocSec + p);
  F(kLine8c) = Add({F(kLine8a), F(kLine8b)});
  F(kLine9) = NonNeg(Sub(F(kLine7), F(kLine8c)));
  F(kLine10) = PercentOf(kSocialSecurityRate, MinAmt(F(kLine6), F(kLine9)));
  F(kLine11) = PercentOf(kMedicareRate, F(kLine6));
  F(kLine12) = Add({F(kLine10), F(kLine11)});
  F(kLine13) = PercentOf(kHalf, F(kLine12));

  Summary(summary::kSeTax + p) = F(kLine12);
  Summary(summary::kHalfSeTax + p) = F(kLine13);
  // A schedule with tax belongs on file even when never opened.
  if (F(kLine12) != 0 && !CurrentRecord()->onFile) CurrentRecord()->changed = true;
  Summary(summary::kSeOptionalAmount + p) = F(kLine4b);
  Summary(summary::kSeLine3Plus4b + p) = Add({F(kLine3), F(kLine4b)});
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_SE.size()> g_fields_SE =
    JoinFieldDecls(kScreenMarks_SE, kSEFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_ST.size()> g_fields_ST =
    JoinFieldDecls(kScreenMarks_ST, kSTFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_SO.size()> g_fields_SO =
    JoinFieldDecls(kScreenMarks_SO, kSOFields, r::kFields);

int ScheduleSEHandler(int mode) {
  int result = StandardInstanceHandling(mode, kTaxpayerOrSpouse);
  if (mode == kModeOpen) g_eraseText = "ERASE ALL OF THIS SCHEDULE SE";
  if (mode == kModeCompute) ComputeSelfEmploymentTax();
  return result;
}
