// The field tables of the Schedule A screens AM, AT, AI, AC, AO and AW
// (record "A010 "), in the reading order of their screen sources. Amounts
// are 9 digits and a sign cell; descriptions are text at the record's text
// positions + 1.
#include "forms/schedule_ab_screens.h"

#include "records/A010.h"
#include "screen_definitions.h"
#include "screens/field_decl.h"

namespace {

namespace r = record_a010;

constexpr FieldDecl kAmFields[] = {
    TextAt("line 1 description 1", r::kLine1Description1, r::kLine1Description1Length),
    Entered("line 1 amount 1", r::kLine1Medical1),
    TextAt("line 1 description 2", r::kLine1Description2, r::kLine1Description2Length),
    Entered("line 1 amount 2", r::kLine1Medical2),
    TextAt("line 1 description 3", r::kLine1Description3, r::kLine1Description3Length),
    Entered("line 1 amount 3", r::kLine1Medical3),
    TextAt("line 1 description 4", r::kLine1Description4, r::kLine1Description4Length),
    Entered("line 1 amount 4", r::kLine1Medical4),
    Computed("line 1", r::kLine1MedicalTotal),
    Computed("line 2 AGI", r::kLine2Agi),
    Computed("line 3", r::kLine3AgiFloor),
    Computed("line 4", r::kLine4MedicalDeduction),
};

constexpr FieldDecl kAtFields[] = {
    Computed("line 5 withheld", r::kLine5Withheld),
    Entered("line 5 other", r::kLine5OtherStateLocal),
    Computed("line 5", r::kLine5StateLocalTaxes),
    Entered("line 6", r::kLine6RealEstateTaxes),
    Entered("line 7", r::kLine7PersonalPropertyTaxes),
    TextAt("line 8 description", r::kLine8Description, r::kLine8DescriptionLength),
    Entered("line 8", r::kLine8OtherTaxes),
    Computed("line 9", r::kLine9Taxes),
};

constexpr FieldDecl kAiFields[] = {
    Entered("line 10", r::kLine10MortgageInterest1098),
    Entered("line 11", r::kLine11MortgageInterestNot1098),
    TextAt("line 11 name", r::kLine11PayeeName, r::kLine11PayeeNameLength),
    TextAt("line 11 address", r::kLine11PayeeAddress, r::kLine11PayeeAddressLength),
    TextAt("line 11 city", r::kLine11PayeeCity, r::kLine11PayeeCityLength),
    Entered("line 12", r::kLine12Points),
    Entered("line 13", r::kLine13InvestmentInterest),
    Computed("line 14", r::kLine14Interest),
};

struct AcDecls {
  FieldDecl d[1 + 6 * 5 + 7];
};
constexpr AcDecls MakeAcFields() {
  AcDecls a{};
  int i = 0;
  a.d[i++] = Computed("AGI", r::kLine2Agi);
  // The six gift rows lie at consecutive amounts, and their descriptions
  // one after another.
  // The kind and the limit are checked by the handler, a sign too.
  for (int row = 0; row < 6; ++row) {
    a.d[i++] = {.name = "gift kind", .kind = kKindWholeAmount, .index = r::kGift1Kind + row,
                .length = 1, .check = 1, .enterable = true, .negative = true};
    a.d[i++] = {.name = "gift limit", .kind = kKindWholeAmount, .index = r::kGift1Limit + row,
                .length = 2, .check = 2, .enterable = true, .negative = true};
    a.d[i++] = TextAt("gift description", r::kGift1Description + r::kGift1DescriptionLength * row,
                      r::kGift1DescriptionLength);
    a.d[i++] = Entered("gift amount", r::kGift1Amount + row);
    a.d[i++] = Computed("gift allowed", r::kGift1Allowed + row);
  }
  a.d[i++] = Computed("total of gifts", r::kGiftsTotal);
  a.d[i++] = Computed("line 15", r::kLine15GiftsCash);
  a.d[i++] = Computed("line 16", r::kLine16GiftsOther);
  a.d[i++] = Computed("line 17", r::kLine17Carryover);
  a.d[i++] = Computed("line 18", r::kLine18Gifts);
  a.d[i++] = Computed("gifts disallowed", r::kGiftsDisallowed);
  a.d[i++] = Entered("line 19", r::kLine19CasualtyTheft);
  return a;
}
constexpr AcDecls kAcFields = MakeAcFields();

constexpr FieldDecl kAoFields[] = {
    Computed("line 20 Form 2106", r::kLine20Form2106),
    TextAt("line 20 description 1", r::kLine20Description1, r::kLine20Description1Length),
    Entered("line 20 amount 1", r::kLine20Amount1),
    TextAt("line 20 description 2", r::kLine20Description2, r::kLine20Description2Length),
    Entered("line 20 amount 2", r::kLine20Amount2),
    Computed("line 20", r::kLine20EmployeeExpenses),
    Entered("line 21", r::kLine21TaxPreparation),
    TextAt("line 22 description 1", r::kLine22Description1, r::kLine22Description1Length),
    Entered("line 22 amount 1", r::kLine22Amount1),
    TextAt("line 22 description 2", r::kLine22Description2, r::kLine22Description2Length),
    Entered("line 22 amount 2", r::kLine22Amount2),
    Computed("line 22", r::kLine22OtherExpenses),
    Computed("line 23", r::kLine23Total),
    Computed("line 24 AGI", r::kLine2Agi),
    Computed("line 25", r::kLine25AgiFloor),
    Computed("line 26", r::kLine26JobAndMiscDeduction),
    Computed("line 27 impairment-related", r::kLine27Impairment2106),
    TextAt("line 27 description", r::kLine27Description, r::kLine27DescriptionLength),
    Entered("line 27 other", r::kLine27Other),
    Entered("line 27 gambling losses", r::kLine27GamblingLosses),
    Computed("line 27", r::kLine27OtherMisc),
};

constexpr FieldDecl kAwFields[] = {
    Computed("line 28 before the limit", r::kLine28BeforeLimit),
    Computed("line 28", r::kLine28Total),
    Computed("worksheet line 1", r::kWorksheetLine1Total),
    Computed("worksheet line 2", r::kWorksheetLine2NotLimited),
    Computed("worksheet line 3", r::kWorksheetLine3Limited),
    Computed("worksheet line 4", r::kWorksheetLine4LimitOfReduction),
    Computed("worksheet line 5", r::kWorksheetLine5Agi),
    Computed("worksheet line 6", r::kWorksheetLine6Threshold),
    Computed("worksheet line 7", r::kWorksheetLine7ExcessAgi),
    Computed("worksheet line 8", r::kWorksheetLine8ExcessShare),
    Computed("worksheet line 9", r::kWorksheetLine9Reduction),
    Computed("worksheet line 10", r::kWorksheetLine10Allowed),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_AM.size()> g_fields_AM =
    JoinFieldDecls(kScreenMarks_AM, kAmFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_AT.size()> g_fields_AT =
    JoinFieldDecls(kScreenMarks_AT, kAtFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_AI.size()> g_fields_AI =
    JoinFieldDecls(kScreenMarks_AI, kAiFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_AC.size()> g_fields_AC =
    JoinFieldDecls(kScreenMarks_AC, kAcFields.d, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_AO.size()> g_fields_AO =
    JoinFieldDecls(kScreenMarks_AO, kAoFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_AW.size()> g_fields_AW =
    JoinFieldDecls(kScreenMarks_AW, kAwFields, r::kFields);
