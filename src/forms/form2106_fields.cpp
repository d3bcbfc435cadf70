// The field tables of the Form 2106 screens 2106 to 2106E (record "2106A"),
// in the reading order of their screen sources. Field 1 of each shows the
// instance letter ("T" or "S"); vehicle b's amounts are vehicle a's + 10.
#include "forms/supporting_forms_screens.h"
#include "records/2106A.h"
#include "screens/field_decl.h"

namespace {

namespace r = record_2106a;

constexpr FieldDecl kInstance =
    TextAt("taxpayer or spouse", r::kPerson, r::kPersonLength, Entry::kComputed, Letters::kUpper);
constexpr FieldDecl Miles(const char* name, int index, Entry entry) {
  return {.name = name,
          .kind = kKindWholeAmount,
          .index = index,
          .length = 9,
          .enterable = entry == Entry::kTyped};
}
// Hundredths of a percent, shown as 75.00.
constexpr FieldDecl Percent(const char* name, int index, Entry entry) {
  return {.name = name,
          .kind = kKindDecimalFirst + 1,
          .index = index,
          .length = 6,
          .enterable = entry == Entry::kTyped};
}
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDate, .index = position + 1, .length = 8, .enterable = true};
}
constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}

constexpr FieldDecl k2106Fields[] = {
    kInstance,
    TextAt("occupation", r::kOccupation, r::kOccupationLength),
    Computed("1 vehicle expense", r::kLine1VehicleExpense),
    Entered("2 parking and transportation", r::kLine2ParkingTransportation),
    Entered("3 travel", r::kLine3Travel),
    Entered("4 other business expenses", r::kLine4OtherExpenses),
    Entered("5 meals and entertainment", r::kLine5Meals),
    Computed("6 total column A", r::kLine6TotalOther),
    Computed("6 total column B", r::kLine6TotalMeals),
};

constexpr FieldDecl k2106BFields[] = {
    kInstance,
    Entered("7 reimbursements column A", r::kLine7ReimbursementsOther),
    Entered("7 reimbursements column B", r::kLine7ReimbursementsMeals),
    Computed("8 column A", r::kLine8Other),
    Computed("8 column B", r::kLine8Meals),
    Computed("excess reimbursement", r::kExcessReimbursement),
    Computed("9 column A", r::kLine8Other),
    Computed("9 column B", r::kLine9MealsLimited),
    Computed("10 total", r::kLine10Total),
    YesNo("qualified performing artist", r::kPerformingArtist),
    YesNo("impairment-related work expenses", r::kImpairmentRelated),
};

constexpr FieldDecl k2106CFields[] = {
    kInstance,
    Date("11a placed in service", r::kLine11PlacedInServiceA),
    Date("11b placed in service", r::kLine11PlacedInServiceB),
    Miles("12a total miles", r::kLine12TotalMilesA, Entry::kTyped),
    Miles("12b total miles", r::kLine12TotalMilesB, Entry::kTyped),
    Miles("13a business miles", r::kLine13BusinessMilesA, Entry::kTyped),
    Miles("13b business miles", r::kLine13BusinessMilesB, Entry::kTyped),
    Percent("14a business use", r::kLine14BusinessUseA, Entry::kComputed),
    Percent("14b business use", r::kLine14BusinessUseB, Entry::kComputed),
    Miles("15a commuting distance", r::kLine15CommutingDistanceA, Entry::kTyped),
    Miles("15b commuting distance", r::kLine15CommutingDistanceB, Entry::kTyped),
    Miles("16a commuting miles", r::kLine16CommutingMilesA, Entry::kTyped),
    Miles("16b commuting miles", r::kLine16CommutingMilesB, Entry::kTyped),
    Miles("17a other personal miles", r::kLine17OtherPersonalMilesA, Entry::kComputed),
    Miles("17b other personal miles", r::kLine17OtherPersonalMilesB, Entry::kComputed),
    YesNo("18 another vehicle", r::kLine18AnotherVehicle),
    YesNo("19 off-duty personal use", r::kLine19OffDutyUse),
    YesNo("20 evidence", r::kLine20Evidence),
    YesNo("21 written evidence", r::kLine21WrittenEvidence),
};

constexpr FieldDecl k2106DFields[] = {
    kInstance,
    YesNo("a actual expenses", r::kActualExpensesA),
    YesNo("b actual expenses", r::kActualExpensesB),
    Computed("22 standard mileage", r::kLine22StandardMileage),
    Entered("23a gasoline, oil, repairs", r::kLine23GasolineRepairsA),
    Entered("23b gasoline, oil, repairs", r::kLine23GasolineRepairsB),
    Entered("24a vehicle rentals a", r::kLine24aRentalsA),
    Entered("24a vehicle rentals b", r::kLine24aRentalsB),
    Entered("24b inclusion amount a", r::kLine24bInclusionA),
    Entered("24b inclusion amount b", r::kLine24bInclusionB),
    Computed("24c a", r::kLine24cNetRentalsA),
    Computed("24c b", r::kLine24cNetRentalsB),
    Entered("25a employer vehicle", r::kLine25EmployerVehicleA),
    Entered("25b employer vehicle", r::kLine25EmployerVehicleB),
    Computed("26a", r::kLine26TotalA),
    Computed("26b", r::kLine26TotalB),
    Computed("27a", r::kLine27BusinessPartA),
    Computed("27b", r::kLine27BusinessPartB),
    Computed("28a depreciation", r::kLine28DepreciationA),
    Computed("28b depreciation", r::kLine28DepreciationB),
    Computed("29a", r::kLine29ActualExpensesA),
    Computed("29b", r::kLine29ActualExpensesB),
};

constexpr FieldDecl k2106EFields[] = {
    kInstance,
    Entered("30a basis", r::kLine30BasisA),
    Entered("30b basis", r::kLine30BasisB),
    Entered("31a section 179", r::kLine31Section179A),
    Entered("31b section 179", r::kLine31Section179B),
    Computed("32a", r::kLine32BasisLess179A),
    Computed("32b", r::kLine32BasisLess179B),
    TextAt("33a method", r::kLine33MethodA, r::kLine33MethodALength, Entry::kTyped,
           Letters::kUpper),
    TextAt("33b method", r::kLine33MethodB, r::kLine33MethodBLength, Entry::kTyped,
           Letters::kUpper),
    Percent("33a percentage", r::kLine33PercentageA, Entry::kTyped),
    Percent("33b percentage", r::kLine33PercentageB, Entry::kTyped),
    Computed("34a", r::kLine34DepreciationA),
    Computed("34b", r::kLine34DepreciationB),
    Computed("35a", r::kLine35TotalA),
    Computed("35b", r::kLine35TotalB),
    Entered("36a limit", r::kLine36LimitA),
    Entered("36b limit", r::kLine36LimitB),
    Computed("37a", r::kLine37LimitBusinessPartA),
    Computed("37b", r::kLine37LimitBusinessPartB),
    Computed("38a", r::kLine38DeductionA),
    Computed("38b", r::kLine38DeductionB),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_2106.size()> g_fields_2106 =
    JoinFieldDecls(kScreenMarks_2106, k2106Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2106B.size()> g_fields_2106B =
    JoinFieldDecls(kScreenMarks_2106B, k2106BFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2106C.size()> g_fields_2106C =
    JoinFieldDecls(kScreenMarks_2106C, k2106CFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2106D.size()> g_fields_2106D =
    JoinFieldDecls(kScreenMarks_2106D, k2106DFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_2106E.size()> g_fields_2106E =
    JoinFieldDecls(kScreenMarks_2106E, k2106EFields, r::kFields);
