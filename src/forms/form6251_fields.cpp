// The field tables of the Form 6251 screens 6251 (lines 1 to 13), 6251B
// (line 14 items and line 15) and 6251C (Parts II and III), record "6251A",
// in reading order.
#include "forms/credit_amt_fields.h"
#include "forms/credit_amt_screens.h"
#include "records/6251A.h"

namespace {

using namespace credit_fields;
namespace r = record_6251a;

constexpr FieldDecl k6251Fields[] = {
    Computed("line 1", r::kLine1StandardDeduction),
    Computed("line 2", r::kLine2Medical),
    Computed("line 3", r::kLine3Taxes),
    Computed("mortgage interest", r::kLine4ScheduleAInterest),
    Entered("interest not added back", r::kLine4InterestNotAddedBack),
    Computed("line 4", r::kLine4MortgageInterest),
    Computed("line 5", r::kLine5Miscellaneous),
    Computed("taxable refunds", r::kLine6TaxableRefunds),
    Entered("other refunds", r::kLine6OtherRefunds),
    Computed("line 6", r::kLine6RefundOfTaxes),
    EnteredSigned("line 7", r::kLine7InvestmentInterest),
    EnteredSigned("line 8", r::kLine8Post1986Depreciation),
    EnteredSigned("line 9", r::kLine9AdjustedGainOrLoss),
    Entered("line 10", r::kLine10IncentiveStockOptions),
    EnteredSigned("line 11", r::kLine11PassiveActivities),
    EnteredSigned("line 12", r::kLine12EstatesTrusts),
    Entered("line 13", r::kLine13PrivateActivityBondInterest),
};

constexpr FieldDecl k6251BFields[] = {
    Entered("line 14a", r::kLine14aCharitableContributions),
    EnteredSigned("line 14h", r::kLine14hLossLimitations),
    EnteredSigned("line 14b", r::kLine14bCirculationExpenditures),
    EnteredSigned("line 14i", r::kLine14iMiningCosts),
    Entered("line 14c", r::kLine14cDepletion),
    EnteredSigned("line 14j", r::kLine14jPatronsAdjustment),
    Entered("line 14d", r::kLine14dPre1987Depreciation),
    EnteredSigned("line 14k", r::kLine14kPollutionControl),
    EnteredSigned("line 14e", r::kLine14eInstallmentSales),
    EnteredSigned("line 14l", r::kLine14lResearchExperimental),
    Entered("line 14f", r::kLine14fIntangibleDrilling),
    EnteredSigned("line 14m", r::kLine14mTaxShelterFarm),
    EnteredSigned("line 14g", r::kLine14gLongTermContracts),
    EnteredSigned("line 14n", r::kLine14nRelatedAdjustments),
    Computed("line 14", r::kLine14Total),
    Computed("line 15", r::kLine15AdjustmentsPreferences),
};

constexpr FieldDecl k6251CFields[] = {
    Computed("Form 1040 line 35", r::kLine16Form1040Line35),
    EnteredSigned("line 16 adjustment", r::kLine16Adjustment),
    Computed("line 16", r::kLine16TaxableIncome),
    Entered("line 17", r::kLine17NetOperatingLoss),
    Computed("line 18", r::kLine18ItemizedLimitation),
    Computed("line 19", r::kLine19Combined),
    Entered("line 20", r::kLine20AlternativeNol),
    Computed("line 21", r::kLine21Amti),
    Computed("line 22", r::kLine22Exemption),
    Computed("line 23", r::kLine23Net),
    Computed("line 24", r::kLine24TentativeTaxBeforeCredit),
    Entered("line 25", r::kLine25ForeignTaxCredit),
    Computed("line 26", r::kLine26TentativeMinimumTax),
    Computed("Form 1040 tax", r::kLine27Form1040Tax),
    Computed("Form 4970 tax", r::kLine27Form4970Tax),
    Computed("foreign tax credit", r::kLine27ForeignTaxCredit),
    Computed("line 27", r::kLine27RegularTax),
    Computed("line 28", r::kLine28AlternativeMinimumTax),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_6251.size()> g_fields_6251 =
    JoinFieldDecls(kScreenMarks_6251, k6251Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_6251B.size()> g_fields_6251B =
    JoinFieldDecls(kScreenMarks_6251B, k6251BFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_6251C.size()> g_fields_6251C =
    JoinFieldDecls(kScreenMarks_6251C, k6251CFields, r::kFields);
