// Form 1040 front page (record "1040A"): exemptions, income, adjustments and
// adjusted gross income, lines 6 to 31, computed from the entered lines and
// the return summary; posts its results to the summary for the other forms.
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/form1040.h"
#include "forms/form1040_screens.h"
#include "forms/return_summary.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

namespace a = f1040a;
namespace s = summary;

// Performing-artist expenses are marked on the dotted line of line 30.
constexpr char kArtistMark[] = "QPA";

const char* const kIncomeHint[] = {
    "NOTE:  Values which you cannot enter directly here and",
    "elsewhere are calculated or come from other screens.  For",
    "example, line 7 of Form 1040 comes from the W-2 Worksheets.",
    nullptr,
};
int g_incomeHints = 2;  // the hint shows the first two times screen I opens

int32_t& F(int i) { return RecordAmount(i); }
char& T(int pos) { return RecordText(pos); }
int32_t S(int n) { return Summary(n); }
bool Checked(int pos) { return T(pos) == 'Y'; }


// Line 30's dotted line: "QPA" when a performing artist's expenses are
// claimed, unless the user already wrote something else there.
void DottedLineMark() {
  bool artist = T(a::kDottedLineText) == 'Q' && T(a::kDottedLineText + 1) == 'P' &&
                T(a::kDottedLineText + 2) == 'A';
  if (F(a::kPerformingArtist) == 0) {
    if (artist) SetRecordText(a::kDottedLineText, a::kDottedLineTextLength, "");
    return;
  }
  if (artist) {
    SetRecordText(a::kDottedLineText, a::kDottedLineTextLength, kArtistMark);
    return;
  }
  bool blank = T(a::kDottedLineText) == ' ' && T(a::kDottedLineText + 1) == ' ' &&
               T(a::kDottedLineText + 2) == ' ';
  if (!blank) {
    RaiseDiagnostic(kDiagNoRoomFor2106);
    return;
  }
  SetRecordText(a::kDottedLineText, a::kDottedLineTextLength, kArtistMark);
}

void ComputeFrontPage() {
  // Line 6: boxes and exemptions.
  F(a::kBoxesChecked) = Add({(Checked(a::kBox6a) ? 1 : 0), (Checked(a::kBox6b) ? 1 : 0)});
  SharedText(shared_text::kBox6a) = T(a::kBox6a);
  SharedText(shared_text::kBox6b) = T(a::kBox6b);
  F(a::kExemptions) = SumFields(a::kBoxesChecked, a::kOtherDependents);
  CheckDependentsListed();
  Summary(s::kTotalExemptions) = F(a::kExemptions);

  // Line 7.
  F(a::kW2Wages) = Add({S(s::kWages), S(s::kWages + 1)});
  F(a::kCareBenefits) = S(s::kTaxableCareBenefits);
  F(a::kMovingReimbursement) = S(s::kMovingExcessReimbursement);
  F(a::kWages) = Add({F(a::kMovingReimbursement), F(a::kW2Wages), F(a::kCareBenefits)});
  Summary(s::kLine7Wages) = F(a::kWages);

  // Lines 8a to 12.
  F(a::kTaxableInterest) = S(s::kTaxableInterest);
  F(a::kTaxExemptInterest) = S(s::kTaxExemptInterest);
  F(a::kDividends) = S(s::kOrdinaryDividends);
  Summary(s::kTaxableRefunds) = F(a::kTaxableRefunds);
  F(a::kBusiness) = Add({S(s::kSchCNet), S(s::kSchCNet + 1)});

  // Line 13: Schedule D, or the capital gain distributions marked "CGD".
  SetRecordText(a::kGainMarker, 3, "");
  if (PresenceBits() & presence::kScheduleD) {
    F(a::kCapitalGain) = S(s::kSchDResult);
  } else {
    F(a::kCapitalGain) = S(s::kCapitalGainDistributions);
    if (F(a::kCapitalGain) != 0) SetRecordText(a::kGainMarker, 3, "CGD");
  }

  // Lines 15 to 20.
  F(a::kIraDistributions) = Add({S(s::kIraDistributions), S(s::kIraDistributions + 1)});
  F(a::kTaxableIra) = Add({S(s::kTaxableIraDistributions), S(s::kTaxableIraDistributions + 1)});
  F(a::kPensions) = S(s::kPensionsTotal);
  F(a::kTaxablePensions) = S(s::kPensionsTaxable);
  F(a::kScheduleE) = S(s::kSchETotal);
  F(a::kFarm) = Add({S(s::kSchFNet), S(s::kSchFNet + 1)});
  F(a::kSocSecBenefits) = S(s::kSocSecTaxable) != 0 ? S(s::kSocSecTotal) : 0;
  F(a::kTaxableSocSec) = S(s::kSocSecTaxable);
  T(a::kSocSecMarker) = SharedText(shared_text::kLine20aMarker);

  // Lines 21 and 22.
  for (int k = 0; k < a::kOtherIncomeTextLength; ++k)
    T(a::kOtherIncomeText + k) = SharedText(shared_text::kOtherIncomeDescription + k);
  F(a::kOtherIncome) = S(s::kOtherIncome);
  int32_t withoutSocSec = Add({SumFields(a::kWages, a::kUnemployment), F(a::kOtherIncome), F(a::kTaxableIra)});
  F(a::kTotalIncome) = Add({F(a::kTaxableSocSec), withoutSocSec});
  Summary(s::kIncomeLessSocSec) = withoutSocSec;
  Summary(s::kTotalIncome) = F(a::kTotalIncome);

  // Lines 23a to 29.
  F(a::kIraYou) = S(s::kIraDeduction);
  F(a::kIraSpouse) = S(s::kIraDeduction + 1);
  F(a::kPerformingArtist) = Add({S(s::k2106PerformingArtist), S(s::k2106PerformingArtist + 1)});
  F(a::kMovingExpenses) = S(s::kMovingExpenses);
  // Line 25: each person's own Schedule SE line 13, added.
  F(a::kHalfSeTax) = Add({S(s::kHalfSeTax), S(s::kHalfSeTax + 1)});
  Summary(s::kKeoghDeduction) = F(a::kKeogh);
  Summary(s::kSepDeduction) = F(a::kSep);
  F(a::kKeoghSep) = Add({F(a::kKeogh), F(a::kSep)});
  Summary(s::kEarlyWithdrawalPenalty) = F(a::kEarlyWithdrawal);

  // Line 30 with its dotted line, and line 31.
  DottedLineMark();
  F(a::kDottedLineTotal) = Add({F(a::kOtherAdjustments), F(a::kPerformingArtist)});
  FormatAmountInto(&T(a::kDottedLineText), a::kDottedLineTextLength, F(a::kDottedLineTotal));
  F(a::kTotalAdjustments) =
      Add({SumFields(a::kIraYou, a::kDottedLineTotal), F(a::kHalfSeTax), F(a::kMovingExpenses)});
  F(a::kAgi) = Sub(F(a::kTotalIncome), F(a::kTotalAdjustments));
  Summary(s::kAdjustmentsLessIra) =
      Add({SumFields(a::kHealthInsurance, a::kDottedLineTotal), F(a::kHalfSeTax), F(a::kMovingExpenses)});
  Summary(s::kAgi) = F(a::kAgi);
}

}  // namespace

int Form1040FrontHandler(int mode) {
  if (mode == kModeOpen) {
    g_eraseText = "ERASE FRONT PAGE OF 1040";
    if (g_fieldTable == g_fields_I.data() && g_incomeHints > 0) {
      g_hintList = kIncomeHint;
      --g_incomeHints;
    }
    return 1;
  }
  if (mode == kModeCompute) ComputeFrontPage();
  return 1;
}
