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
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

// A row at offset `off` uses field 30 + off for the taxpayer, 60 + off for
// the spouse and off for the total.
constexpr int kTaxpayerBase = 30;
constexpr int kSpouseBase = 60;

constexpr int kAdvanceEic = 10;
constexpr int kFederalWithheld = 11;
constexpr int kLine7Wages = 12;
constexpr int kChurchIncome = 13;
constexpr int kSocSecTax = 14;
constexpr int kSocSecWages = 15;
constexpr int kMedicareWages = 16;
constexpr int kMedicareTax = 17;
constexpr int kStateWithheld = 18;
constexpr int kLocalWithheld = 19;
constexpr int kW2Wages = 20;
constexpr int k2106Excess = 21;
constexpr int kUnreportedTips = 22;
constexpr int k4137Tax = 27;
constexpr int kRailroadTax = 28;  // entered
constexpr int kTotalTax = 29;
constexpr int kMaximum = 30;
constexpr int kExcess = 31;
constexpr int kExcessToLine59 = 39;

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = enterable};
}
// The taxpayer, spouse and total cells of one row.
#define QFIL_ROW3(name, off) \
  Amount(name, kTaxpayerBase + (off)), Amount(name, kSpouseBase + (off)), Amount(name, (off))
#define QFIL_ROW2(name, off, enterable) \
  Amount(name, kTaxpayerBase + (off), enterable), Amount(name, kSpouseBase + (off), enterable)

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
    QFIL_ROW2("social security tax withheld", kSocSecTax, false),
    QFIL_ROW2("Form 4137 social security tax", k4137Tax, false),
    QFIL_ROW2("tier 1 railroad retirement tax", kRailroadTax, true),
    QFIL_ROW2("total withheld", kTotalTax, false),
    QFIL_ROW2("maximum", kMaximum, false),
    QFIL_ROW2("excess", kExcess, false),
    QFIL_ROW3("excess to line 59", kExcessToLine59),
};
#undef QFIL_ROW3
#undef QFIL_ROW2

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_W2T.size()> g_fields_W2T =
    JoinFieldDecls(kScreenMarks_W2T, kW2TFields);
constinit std::array<FieldEntry, kScreenMarks_W2X.size()> g_fields_W2X =
    JoinFieldDecls(kScreenMarks_W2X, kW2XFields);

int W2TotalsHandler(int mode) {
  if (mode != kModeCompute) return 1;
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
  for (int j = 0; j < 30; ++j)
    RecordAmount(10 + j) = Add({RecordAmount(kTaxpayerBase + 10 + j), RecordAmount(kSpouseBase + 10 + j)});
  Summary(summary::kExcessSocSec) = RecordAmount(kExcessToLine59);
  return 1;
}
