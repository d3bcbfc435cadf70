// The W-2 totals worksheet (record "W012", screens W2T and W2X): the W-2
// amounts the summary holds, per person and in total, and the excess social
// security tax withheld by more than one employer, which goes to Form 1040
// line 59. Each person's excess is figured separately.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "records/W012.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w012;

// A row at offset `off` uses field 30 + off for the taxpayer, 60 + off for
// the spouse and off for the total.
constexpr int kTaxpayerBase = r::kTaxpayerAdvanceEic - r::kTotalAdvanceEic;
constexpr int kSpouseBase = r::kSpouseAdvanceEic - r::kTotalAdvanceEic;

// The rows by their offsets: the total's field, or for the rows of the
// excess worksheet (W2X) without a total, the taxpayer's less the base.
constexpr int kAdvanceEic = r::kTotalAdvanceEic;
constexpr int kFederalWithheld = r::kTotalFederalWithheld;
constexpr int kLine7Wages = r::kTotalWages;
constexpr int kChurchIncome = r::kTotalChurchIncome;
constexpr int kSocSecTax = r::kTotalSocialSecurityTax;
constexpr int kSocSecWages = r::kTotalSocialSecurityWages;
constexpr int kMedicareWages = r::kTotalMedicareWages;
constexpr int kMedicareTax = r::kTotalMedicareTax;
constexpr int kStateWithheld = r::kTotalStateWithheld;
constexpr int kLocalWithheld = r::kTotalLocalWithheld;
constexpr int kW2Wages = r::kTotalW2Wages;
constexpr int k2106Excess = r::kTotalForm2106Excess;
constexpr int kUnreportedTips = r::kTotalUnreportedTips;
constexpr int k4137Tax = r::kTaxpayerForm4137Tax - kTaxpayerBase;
constexpr int kRailroadTax = r::kTaxpayerRailroadTax - kTaxpayerBase;  // entered
constexpr int kTotalTax = r::kTaxpayerSocialSecurityTotal - kTaxpayerBase;
constexpr int kMaximum = r::kTaxpayerMaximum - kTaxpayerBase;
constexpr int kExcess = r::kTaxpayerExcess - kTaxpayerBase;
constexpr int kExcessToLine59 = r::kTotalExcessToLine59;
static_assert(r::kSpouseExcess == kSpouseBase + kExcess &&
              r::kSpouseExcessToLine59 == kSpouseBase + kExcessToLine59);

// The taxpayer, spouse and total cells of one row.
#define QFIL_ROW3(name, off) \
  Computed(name, kTaxpayerBase + (off)), Computed(name, kSpouseBase + (off)), Computed(name, (off))
#define QFIL_ROW2(name, off) \
  Computed(name, kTaxpayerBase + (off)), Computed(name, kSpouseBase + (off))
#define QFIL_ENTERED_ROW2(name, off) \
  Entered(name, kTaxpayerBase + (off)), Entered(name, kSpouseBase + (off))

constexpr FieldDecl kW2TFields[] = {
    QFIL_ROW3("W-2 wages", kW2Wages),
    QFIL_ROW3("Form 2106 excess reimbursements", k2106Excess),
    QFIL_ROW3("Form 4137 unreported tips", kUnreportedTips),
    QFIL_ROW3("wages line 7", kLine7Wages),
    QFIL_ROW3("church employee income", kChurchIncome),
    QFIL_ROW3("federal income tax withheld", kFederalWithheld),
    QFIL_ROW3("social security wages and tips", kSocSecWages),
    QFIL_ROW3("social security tax withheld", kSocSecTax),
    QFIL_ROW3("Medicare wages", kMedicareWages),
    QFIL_ROW3("Medicare tax", kMedicareTax),
    QFIL_ROW3("advance EIC", kAdvanceEic),
    QFIL_ROW3("state income tax withheld", kStateWithheld),
    QFIL_ROW3("local income tax withheld", kLocalWithheld),
};

constexpr FieldDecl kW2XFields[] = {
    QFIL_ROW2("social security tax withheld", kSocSecTax),
    QFIL_ROW2("Form 4137 social security tax", k4137Tax),
    QFIL_ENTERED_ROW2("tier 1 railroad retirement tax", kRailroadTax),
    QFIL_ROW2("total withheld", kTotalTax),
    QFIL_ROW2("maximum", kMaximum),
    QFIL_ROW2("excess", kExcess),
    QFIL_ROW3("excess to line 59", kExcessToLine59),
};
#undef QFIL_ROW3
#undef QFIL_ROW2
#undef QFIL_ENTERED_ROW2

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_W2T.size()> g_fields_W2T =
    JoinFieldDecls(kScreenMarks_W2T, kW2TFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_W2X.size()> g_fields_W2X =
    JoinFieldDecls(kScreenMarks_W2X, kW2XFields, r::kFields);

int W2TotalsHandler(int mode) {
  if (mode != kModeCompute) return kModeUnused;
  for (int p = 0; p < 2; ++p) {
    int b = p ? kSpouseBase : kTaxpayerBase;
    auto F = [b](int off) -> int32_t& { return RecordAmount(b + off); };
    F(kW2Wages) = Summary(summary::kW2Wages + p);
    F(k2106Excess) = Summary(summary::k2106ExcessReimbursement + p);
    F(kUnreportedTips) = Summary(summary::kUnreportedTips + p);
    F(kLine7Wages) = SumFields(b + kW2Wages, b + kUnreportedTips);
    F(kAdvanceEic) = Summary(summary::kAdvanceEic + p);
    F(kFederalWithheld) = Summary(summary::kW2FederalWithheld + p);
    F(kChurchIncome) = Summary(summary::kSeW2Amount + p);
    F(kSocSecTax) = Summary(summary::kSocSecTaxWithheld + p);
    F(kSocSecWages) = Summary(summary::kSocSecWages + p);
    F(kMedicareWages) = Summary(summary::kW2Field16 + p);
    F(kMedicareTax) = Summary(summary::kW2Field17 + p);
    F(kStateWithheld) = Summary(summary::kW2StateWithheld + p);
    F(kLocalWithheld) = Summary(summary::kFurtherStateWithheld + p);
    F(k4137Tax) = Summary(summary::k4137SocSecTax + p);
    F(kMaximum) = CentsToDollars(kMaxSocialSecurityTaxCents);
    F(kTotalTax) = Add({F(kSocSecTax), F(k4137Tax), F(kRailroadTax)});
    F(kExcess) = NonNeg(Sub(F(kTotalTax), F(kMaximum)));
    F(kExcessToLine59) = F(kExcess);
  }
  // Every row's total, the rows of the excess worksheet included.
  for (int off = r::kTotalAdvanceEic; off <= r::kTotalExcessToLine59; ++off)
    RecordAmount(off) = Add({RecordAmount(kTaxpayerBase + off), RecordAmount(kSpouseBase + off)});
  Summary(summary::kExcessSocSec) = RecordAmount(kExcessToLine59);
  return 1;
}
