// The field tables of the Schedule F screens FN, FI, FE, FT and FA (record
// "F010 "), in the reading order of their screen sources. Amounts are 9
// digits and a sign cell; texts sit at the record's text position + 1.
#include "forms/schedule_cf_screens.h"
#include "records/F010.h"
#include "screens/field_decl.h"

namespace {

namespace f = record_f010;

constexpr FieldDecl Letter(const char* name, int kind, int position) {
  return {.name = name, .kind = kind, .index = position + 1, .length = 1, .enterable = true};
}
constexpr FieldDecl kInstance = {.name = "form letter", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};

constexpr FieldDecl kFnFields[] = {
    kInstance,
    Letter("farmer T or S", kKindTaxpayerSpouse, f::kOwner),
    TextAt("name of farm", f::kFarmName, f::kFarmNameLength),
    TextAt("A principal product", f::kAPrincipalProduct, f::kAPrincipalProductLength),
    TextAt("B activity code", f::kBActivityCode, f::kBActivityCodeLength),
    Letter("C cash method", kKindYesNo, f::kCCash),
    Letter("C accrual method", kKindYesNo, f::kCAccrual),
    TextAt("D employer ID number", f::kDEmployerId, f::kDEmployerIdLength),
    Letter("E materially participate", kKindYesNo, f::kEMateriallyParticipate),
};

constexpr FieldDecl kFiFields[] = {
    kInstance,
    Entered("line 1", f::kLine1ResaleSales),
    Entered("line 2", f::kLine2ResaleCost),
    Computed("line 3", f::kLine3ResaleProfit),
    Entered("line 4", f::kLine4SalesRaised),
    Entered("line 5a", f::kLine5aCooperativeDistributions),  Entered("line 5b", f::kLine5bCooperativeTaxable),
    Entered("line 6a", f::kLine6aProgramPayments),  Entered("line 6b", f::kLine6bProgramTaxable),
    Entered("line 7a", f::kLine7aCccLoansElected),
    Entered("line 7b", f::kLine7bCccForfeited),  Entered("line 7c", f::kLine7cCccTaxable),
    Entered("line 8a", f::kLine8aInsuranceReceived),  Entered("line 8b", f::kLine8bInsuranceTaxable),
    Letter("line 8c election", kKindCheck, f::kLine8cDeferElection),
    Entered("line 8d", f::kLine8dDeferredFrom1994),
    Entered("line 9", f::kLine9CustomHire),
    Entered("line 10", f::kLine10OtherIncome),
    Computed("line 11 cash method", f::kLine11CashGrossIncome),
    Computed("line 11", f::kLine11GrossIncome),
};

struct FeDecls {
  FieldDecl d[1 + 24 + 2 * 6 + 1];
};
constexpr FeDecls MakeFeFields() {
  // Lines 12 to 33 are fields 20 to 43 (line 23a/b and 26a/b two each); the
  // screen pairs the left column (12-23b) with the right one (24-33, 34a-b).
  FeDecls f{};
  int i = 0;
  f.d[i++] = kInstance;
  constexpr int kLeft[] = {f::kLine12CarTruck,     f::kLine13Chemicals,   f::kLine14Conservation,
                           f::kLine15CustomHire,   -1,                    f::kLine16Depreciation,
                           f::kLine17EmployeeBenefits, f::kLine18Feed,    f::kLine19Fertilizers,
                           f::kLine20Freight,      f::kLine21Fuel,        f::kLine22Insurance};
  constexpr int kRight[] = {f::kLine24Labor,       f::kLine25PensionPlans, f::kLine26aRentVehicles,
                            f::kLine26bRentLand,   f::kLine27Repairs,      f::kLine28SeedsPlants,
                            f::kLine29Storage,     f::kLine30Supplies,     f::kLine31Taxes,
                            f::kLine32Utilities,   f::kLine33Veterinary,   -1};
  for (int r = 0; r < 12; ++r) {
    if (kLeft[r] >= 0) f.d[i++] = Entered("expense", kLeft[r]);
    if (kRight[r] >= 0) f.d[i++] = Entered("expense", kRight[r]);
  }
  constexpr int kOther[] = {f::kLine34aOtherExpense, f::kLine34bOtherExpense, f::kLine34cOtherExpense,
                            f::kLine34dOtherExpense, f::kLine34eOtherExpense, f::kLine34fOtherExpense};
  for (int k = 0; k < 6; ++k) {
    if (k < 2) f.d[i++] = Entered(k == 0 ? "line 23a" : "line 23b", f::kLine23aMortgageInterest + k);
    f.d[i++] = TextAt("other expense description", f::kLine34aDescription + 20 * k, f::kLine34aDescriptionLength);
    f.d[i++] = Entered("other expense", kOther[k]);
  }
  f.d[i++] = Computed("line 35", f::kLine35TotalExpenses);
  return f;
}
constexpr FeDecls kFeFields = MakeFeFields();

constexpr FieldDecl kFtFields[] = {
    kInstance,
    Computed("line 11", f::kLine11GrossIncome),
    Computed("line 35", f::kLine35TotalExpenses),
    Computed("line 36", f::kLine36NetProfit),
    Letter("line 37a", kKindCheck, f::kLine37aAllAtRisk),
    Letter("line 37b", kKindCheck, f::kLine37bSomeNotAtRisk),
    Entered("line 37 not at risk", f::kLine37NotAtRisk),
    Computed("net after at-risk limit", f::kLine36AllowedProfit),
};

constexpr FieldDecl kFaFields[] = {
    kInstance,
    Entered("line 38", f::kLine38SalesRaised),
    Entered("line 39a", f::kLine39aCooperativeDistributions), Entered("line 39b", f::kLine39bCooperativeTaxable),
    Entered("line 40a", f::kLine40aProgramPayments), Entered("line 40b", f::kLine40bProgramTaxable),
    Entered("line 41a", f::kLine41aCccLoansElected),
    Entered("line 41b", f::kLine41bCccForfeited), Entered("line 41c", f::kLine41cCccTaxable),
    Entered("line 42", f::kLine42CropInsurance),
    Entered("line 43", f::kLine43CustomHire),
    Entered("line 44", f::kLine44OtherIncome),
    Computed("line 45", f::kLine45AccrualIncome),
    Entered("line 46", f::kLine46BeginInventory),
    Entered("line 47", f::kLine47LivestockPurchased),
    Computed("line 48", f::kLine48InventoryPlusPurchases),
    Entered("line 49", f::kLine49EndInventory),
    Computed("line 50", f::kLine50CostSold),
    Computed("line 51", f::kLine51AccrualGrossIncome),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_FN.size()> g_fields_FN =
    JoinFieldDecls(kScreenMarks_FN, kFnFields, f::kFields);
constinit std::array<FieldEntry, kScreenMarks_FI.size()> g_fields_FI =
    JoinFieldDecls(kScreenMarks_FI, kFiFields, f::kFields);
constinit std::array<FieldEntry, kScreenMarks_FE.size()> g_fields_FE =
    JoinFieldDecls(kScreenMarks_FE, kFeFields.d, f::kFields);
constinit std::array<FieldEntry, kScreenMarks_FT.size()> g_fields_FT =
    JoinFieldDecls(kScreenMarks_FT, kFtFields, f::kFields);
constinit std::array<FieldEntry, kScreenMarks_FA.size()> g_fields_FA =
    JoinFieldDecls(kScreenMarks_FA, kFaFields, f::kFields);
