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
#include "records/W050.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w050;

// Line 13 is computed but not shown on the screen, so the record source
// does not name it.
constexpr int kLine13HalfOfLine12 = 23;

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
    TextAt("taxpayer's name", r::kLine1TaxpayerName, r::kLine1TaxpayerNameLength),
    Benefits("taxpayer's benefits", r::kLine1TaxpayerBenefits),
    TextAt("spouse's name", r::kLine1SpouseName, r::kLine1SpouseNameLength),
    Benefits("spouse's benefits", r::kLine1SpouseBenefits),
    Amount("line 1", r::kLine1TotalBenefits),
    Amount("line 2", r::kLine2HalfBenefits),
    Amount("line 3", r::kLine3OtherIncome),
    Amount("line 4", r::kLine4TaxExemptInterest),
    Amount("line 5", r::kLine5Sum),
    Amount("line 6", r::kLine6Adjustments),
    Amount("line 7", r::kLine7Difference),
    {.name = "lived apart", .kind = kKindYesNo, .index = r::kLivedApart + 1, .length = 1,
     .enterable = true},
    TextAt("line 20a marker", r::kForm1040Line20aMarker, r::kForm1040Line20aMarkerLength, Entry::kComputed),
    Amount("line 8", r::kLine8BaseAmount),
    Amount("line 9", r::kLine9Excess),
    Amount("line 10", r::kLine10SecondBase),
    Amount("line 11", r::kLine11ExcessOverSecond),
    Amount("line 12", r::kLine12Smaller),
    Amount("line 14", r::kLine14Smaller),
    Amount("line 15", r::kLine15UpperShare),
    Amount("line 16", r::kLine16Sum),
    Amount("line 17", r::kLine17Limit),
    Amount("line 18", r::kLine18TaxableBenefits),
};

int32_t& F(int i) { return RecordAmount(i); }

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WS.size()> g_fields_WS =
    JoinFieldDecls(kScreenMarks_WS, kWSFields, r::kFields);

int SocialSecurityHandler(int mode) {
  if (mode != kModeCompute) return 1;
  F(r::kLine1TotalBenefits) = Add({F(r::kLine1TaxpayerBenefits), F(r::kLine1SpouseBenefits)});
  F(r::kLine2HalfBenefits) = PercentOf(kHalf, F(r::kLine1TotalBenefits));
  F(r::kLine3OtherIncome) = Summary(summary::kIncomeLessSocSec);
  F(r::kLine4TaxExemptInterest) = Summary(summary::kTaxExemptInterest);
  F(r::kLine5Sum) = Add({F(r::kLine4TaxExemptInterest), F(r::kLine2HalfBenefits), F(r::kLine3OtherIncome)});
  F(r::kLine6Adjustments) = Sub(Summary(summary::kTotalIncome), Summary(summary::kAgi));
  F(r::kLine7Difference) = Sub(F(r::kLine5Sum), F(r::kLine6Adjustments));

  SharedText(shared_text::kLine20aMarker) = ' ';
  int i = 0;
  if (g_joint) {
    i = 1;
  } else if (g_separate) {
    if (RecordText(r::kLivedApart) == 'Y') {
      SharedText(shared_text::kLine20aMarker) = 'D';
    } else {
      i = 2;
    }
  }
  RecordText(r::kForm1040Line20aMarker) = SharedText(shared_text::kLine20aMarker);

  F(r::kLine8BaseAmount) = kFirstBase[i];
  F(r::kLine9Excess) = NonNeg(Sub(F(r::kLine7Difference), F(r::kLine8BaseAmount)));
  F(r::kLine10SecondBase) = kSecondBase[i];
  F(r::kLine11ExcessOverSecond) = NonNeg(Sub(F(r::kLine9Excess), F(r::kLine10SecondBase)));
  F(r::kLine12Smaller) = MinAmt(F(r::kLine9Excess), F(r::kLine10SecondBase));
  F(kLine13HalfOfLine12) = PercentOf(kHalf, F(r::kLine12Smaller));
  F(r::kLine14Smaller) = MinAmt(F(kLine13HalfOfLine12), F(r::kLine2HalfBenefits));
  F(r::kLine15UpperShare) = PercentOf(kUpperShare, F(r::kLine11ExcessOverSecond));
  F(r::kLine16Sum) = Add({F(r::kLine14Smaller), F(r::kLine15UpperShare)});
  F(r::kLine17Limit) = PercentOf(kUpperShare, F(r::kLine1TotalBenefits));
  F(r::kLine18TaxableBenefits) = MinAmt(F(r::kLine16Sum), F(r::kLine17Limit));
  Summary(summary::kSocSecTotal) = F(r::kLine1TotalBenefits);
  Summary(summary::kSocSecTaxable) = F(r::kLine18TaxableBenefits);
  return 1;
}
