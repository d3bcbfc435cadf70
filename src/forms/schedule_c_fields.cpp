// The field tables of the Schedule C screens CN, CI, CD, CC, CV and CO
// (record "C010 "), in the reading order of their screen sources. Amounts
// are 9 digits and a sign cell; texts sit at the record's text position + 1.
#include "forms/schedule_cf_screens.h"
#include "records/C010.h"
#include "screens/field_decl.h"

namespace {

namespace c = record_c010;

constexpr FieldDecl Letter(const char* name, int kind, int position) {
  return {.name = name, .kind = kind, .index = position + 1, .length = 1, .enterable = true};
}
// Field 1 of every page: the instance letter, which the instance prompt edits.
constexpr FieldDecl kInstance = {.name = "form letter", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};
constexpr FieldDecl kBusinessNameShown = TextAt("business name", c::kBusinessName, c::kBusinessNameLength, Entry::kComputed);

constexpr FieldDecl kCnFields[] = {
    kInstance,
    Letter("proprietor T or S", kKindTaxpayerSpouse, c::kOwner),
    TextAt("A principal business", c::kAPrincipalBusiness, c::kAPrincipalBusinessLength),
    TextAt("B business code", c::kBBusinessCode, c::kBBusinessCodeLength),
    TextAt("C business name", c::kBusinessName, c::kBusinessNameLength),
    TextAt("D employer ID number", c::kDEmployerId, c::kDEmployerIdLength),
    TextAt("E business address", c::kEBusinessAddress, c::kEBusinessAddressLength),
    TextAt("E city, state, ZIP", c::kECityStateZip, c::kECityStateZipLength),
    Letter("F cash", kKindCheck, c::kFCash),
    Letter("F accrual", kKindCheck, c::kFAccrual),
    TextAt("F other method", c::kFOtherMethod, c::kFOtherMethodLength),
    Letter("G cost", kKindCheck, c::kGCost),
    Letter("G lower of cost or market", kKindCheck, c::kGLowerOfCostOrMarket),
    TextAt("G other", c::kGOtherMethod, c::kGOtherMethodLength),
    Letter("H change in inventory", kKindYesNo, c::kHInventoryChange),
    Letter("I materially participate", kKindYesNo, c::kIMateriallyParticipate),
    Letter("J started or acquired", kKindCheck, c::kJStartedAcquired),
};

constexpr FieldDecl kCiFields[] = {
    kInstance,
    kBusinessNameShown,
    Entered("line 1", c::kLine1Receipts),
    Letter("line 1 statutory employee", kKindYesNo, c::kLine1StatutoryEmployee),
    Entered("line 2", c::kLine2Returns),
    Computed("line 3", c::kLine3NetReceipts),
    Computed("line 4", c::kLine4CostOfGoods),
    Computed("line 5", c::kLine5GrossProfit),
    Entered("line 6", c::kLine6OtherIncome),
    Computed("line 7", c::kLine7GrossIncome),
};

constexpr FieldDecl kCdFields[] = {
    kInstance,
    Entered("line 8", c::kLine8Advertising),
    Entered("line 20a", c::kLine20aRentVehicles),
    Entered("line 9", c::kLine9BadDebts),            Entered("line 20b", c::kLine20bRentProperty),
    Entered("line 10", c::kLine10CarTruck),           Entered("line 21", c::kLine21Repairs),
    Entered("line 11", c::kLine11Commissions),           Entered("line 22", c::kLine22Supplies),
    Entered("line 12", c::kLine12Depletion),           Entered("line 23", c::kLine23TaxesLicenses),
    Entered("line 13", c::kLine13Depreciation),           Entered("line 24a", c::kLine24aTravel),
    Entered("line 14", c::kLine14EmployeeBenefits),
    Entered("line 15", c::kLine15Insurance),           Entered("line 24b not limited", c::kLine24bMealsNotLimited),
    Entered("line 16a", c::kLine16aMortgageInterest),          Entered("line 24b limited", c::kLine24bMealsLimited),
    Entered("line 16b", c::kLine16bOtherInterest),
    Computed("line 24c", c::kLine24cMealsDisallowed),
    Entered("line 17", c::kLine17LegalProfessional),           Computed("line 24d", c::kLine24dTravelMeals),
    Entered("line 18", c::kLine18Office),           Entered("line 25", c::kLine25Utilities),
    Entered("line 26", c::kLine26Wages),
    Entered("line 19", c::kLine19PensionPlans),           Computed("line 27", c::kLine27OtherExpenses),
    Computed("line 28", c::kLine28TotalExpenses),
};

constexpr FieldDecl kCcFields[] = {
    kInstance,
    Computed("line 29", c::kLine29TentativeProfit),
    Computed("line 30", c::kLine30HomeOffice),
    Computed("line 31", c::kLine31NetProfit),
    Letter("line 32a", kKindCheck, c::kLine32aAllAtRisk),
    Letter("line 32b", kKindCheck, c::kLine32bSomeNotAtRisk),
    Entered("loss not at risk", c::kLine32NotAtRisk),
    Computed("net after at-risk limit", c::kLine32AllowedProfit),
    Computed("self-employment gross income", c::kSeGrossIncome),
    Computed("self-employment net profit", c::kSeNetProfit),
    Entered("line 33", c::kLine33BeginInventory),
    Entered("line 34", c::kLine34Purchases),
    Entered("line 35", c::kLine35Labor),
    Entered("line 36", c::kLine36Materials),
    Entered("line 37", c::kLine37OtherCosts),
    Computed("line 38", c::kLine38CogsSubtotal),
    Entered("line 39", c::kLine39EndInventory),
    Computed("line 40", c::kLine40CostOfGoods),
};

constexpr FieldDecl Miles(const char* name, int index) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = 7, .enterable = true};
}

constexpr FieldDecl kCvFields[] = {
    kInstance,
    {.name = "line 41 date", .kind = kKindDate, .index = c::kLine41InServiceDate + 1,
     .length = c::kLine41InServiceDateLength, .enterable = true},
    Miles("line 42a", c::kLine42aBusinessMiles),
    Miles("line 42b", c::kLine42bCommutingMiles),
    Miles("line 42c", c::kLine42cOtherMiles),
    Letter("line 43", kKindYesNo, c::kLine43OtherVehicle),
    Letter("line 44", kKindYesNo, c::kLine44OffDutyUse),
    Letter("line 45a", kKindYesNo, c::kLine45aEvidence),
    Letter("line 45b", kKindYesNo, c::kLine45bWrittenEvidence),
};

struct CoDecls {
  FieldDecl d[1 + 2 * 10 + 1];
};
constexpr CoDecls MakeCoFields() {
  CoDecls c{};
  int i = 0;
  c.d[i++] = kInstance;
  for (int k = 0; k < 10; ++k) {
    c.d[i++] = TextAt("other expense description", c::kPart5OtherDescription1 + 40 * k, c::kPart5OtherDescription1Length);
    c.d[i++] = Entered("other expense", c::kPart5OtherExpense1 + k);
  }
  c.d[i++] = Computed("line 46", c::kLine27OtherExpenses);
  return c;
}
constexpr CoDecls kCoFields = MakeCoFields();

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_CN.size()> g_fields_CN =
    JoinFieldDecls(kScreenMarks_CN, kCnFields, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_CI.size()> g_fields_CI =
    JoinFieldDecls(kScreenMarks_CI, kCiFields, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_CD.size()> g_fields_CD =
    JoinFieldDecls(kScreenMarks_CD, kCdFields, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_CC.size()> g_fields_CC =
    JoinFieldDecls(kScreenMarks_CC, kCcFields, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_CV.size()> g_fields_CV =
    JoinFieldDecls(kScreenMarks_CV, kCvFields, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_CO.size()> g_fields_CO =
    JoinFieldDecls(kScreenMarks_CO, kCoFields.d, c::kFields);
