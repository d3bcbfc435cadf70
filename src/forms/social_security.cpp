// Taxable social security benefits worksheet (record "W050"): the 1995
// worksheet of Form 1040 line 20 with its base amounts by filing status, up
// to 50% and then 85% of the benefits taxable; posts lines 20a and 20b and
// the "D" marker of a separate return whose spouses lived apart all year.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

enum : int {
  kTaxpayerBenefits = 0, kSpouseBenefits = 1, kLine4 = 9, kLine1 = 10, kLine2 = 11,
  kLine3 = 12, kLine5 = 13, kLine6 = 14, kLine7 = 15, kLine8 = 16, kLine9 = 17,
  kLine18 = 19, kLine10 = 20, kLine11 = 21, kLine12 = 22, kLine13 = 23, kLine14 = 24,
  kLine15 = 25, kLine16 = 26, kLine17 = 27,
};
constexpr int kLivedApartText = 0;  // "Y": separate return, lived apart all year
constexpr int kMarkerText = 1;      // copy of the line 20a marker

// 1995 base amounts by case: 0 single (and separate, lived apart), 1 joint,
// 2 separate and lived with the spouse.
constexpr int32_t kFirstBase[3] = {25000, 32000, 0};
constexpr int32_t kSecondBase[3] = {9000, 12000, 0};
constexpr int32_t kHalf = 500;         // 50%
constexpr int32_t kUpperShare = 850;   // 85%

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = enterable};
}
// Net benefits (box 5 of Form SSA-1099) are below zero when more was repaid
// than received.
constexpr FieldDecl Benefits(const char* name, int index) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = true,
          .negative = true};
}
constexpr FieldDecl kWSFields[] = {
    {.name = "taxpayer's name", .kind = kKindText, .index = 11, .length = 25, .enterable = true},
    Benefits("taxpayer's benefits", kTaxpayerBenefits),
    {.name = "spouse's name", .kind = kKindText, .index = 36, .length = 25, .enterable = true},
    Benefits("spouse's benefits", kSpouseBenefits),
    Amount("line 1", kLine1),
    Amount("line 2", kLine2),
    Amount("line 3", kLine3),
    Amount("line 4", kLine4),
    Amount("line 5", kLine5),
    Amount("line 6", kLine6),
    Amount("line 7", kLine7),
    {.name = "lived apart", .kind = kKindYesNo, .index = kLivedApartText + 1, .length = 1,
     .enterable = true},
    {.name = "line 20a marker", .kind = kKindText, .index = kMarkerText + 1, .length = 1},
    Amount("line 8", kLine8),
    Amount("line 9", kLine9),
    Amount("line 10", kLine10),
    Amount("line 11", kLine11),
    Amount("line 12", kLine12),
    Amount("line 14", kLine14),
    Amount("line 15", kLine15),
    Amount("line 16", kLine16),
    Amount("line 17", kLine17),
    Amount("line 18", kLine18),
};

int32_t& F(int i) { return RecordAmount(i); }

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WS.size()> g_fields_WS =
    JoinFieldDecls(kScreenMarks_WS, kWSFields);

int SocialSecurityHandler(int mode) {
  if (mode != kModeCompute) return 1;
  F(kLine1) = Add({F(kTaxpayerBenefits), F(kSpouseBenefits)});
  F(kLine2) = PercentOf(kHalf, F(kLine1));
  F(kLine3) = Summary(summary::kIncomeLessSocSec);
  F(kLine4) = Summary(summary::kTaxExemptInterest);
  F(kLine5) = Add({F(kLine4), F(kLine2), F(kLine3)});
  F(kLine6) = Sub(Summary(summary::kTotalIncome), Summary(summary::kAgi));
  F(kLine7) = Sub(F(kLine5), F(kLine6));

  SharedText(shared_text::kLine20aMarker) = ' ';
  int i = 0;
  if (g_joint) {
    i = 1;
  } else if (g_separate) {
    if (RecordText(kLivedApartText) == 'Y') {
      SharedText(shared_text::kLine20aMarker) = 'D';
    } else {
      i = 2;
    }
  }
  RecordText(kMarkerText) = SharedText(shared_text::kLine20aMarker);

  F(kLine8) = kFirstBase[i];
  F(kLine9) = NonNeg(Sub(F(kLine7), F(kLine8)));
  F(kLine10) = kSecondBase[i];
  F(kLine11) = NonNeg(Sub(F(kLine9), F(kLine10)));
  F(kLine12) = MinAmt(F(kLine9), F(kLine10));
  F(kLine13) = PercentOf(kHalf, F(kLine12));
  F(kLine14) = MinAmt(F(kLine13), F(kLine2));
  F(kLine15) = PercentOf(kUpperShare, F(kLine11));
  F(kLine16) = Add({F(kLine14), F(kLine15)});
  F(kLine17) = PercentOf(kUpperShare, F(kLine1));
  F(kLine18) = MinAmt(F(kLine16), F(kLine17));
  Summary(summary::kSocSecTotal) = F(kLine1);
  Summary(summary::kSocSecTaxable) = F(kLine18);
  return 1;
}
