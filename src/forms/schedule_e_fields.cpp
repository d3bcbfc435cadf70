// The field tables of the Schedule E screens ER (a property "E010"), ET
// ("E020"), EP ("E030"), EE ("E040") and ES ("E050"), in the reading order
// of their screen sources. Amounts are 9 digits and a sign cell; texts sit
// at the record's text positions + 1.
#include "forms/schedule_de_screens.h"
#include "forms/schedule_e.h"
#include "screens/field_decl.h"

namespace {

namespace e = sched_e;

constexpr FieldDecl Box(const char* name, int position) {
  return {.name = name, .kind = kKindCheck, .index = position + 1, .length = 1,
          .enterable = true};
}
constexpr FieldDecl Shared(int k) {
  return {.name = "line 18 description", .kind = kKindText,
          .index = e::kOtherDescription[k] + 1,
          .length = k == 0 ? e::kFirstDescriptionLength : e::kDescriptionLength,
          .check = e::kSharedCheck, .enterable = true};
}

template <size_t N>
struct Decls {
  FieldDecl d[N];
};

constexpr FieldDecl kErFields[] = {
    {.name = "property letter", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    TextAt("line 1 kind and location", e::kKindLocation, e::kKindLocationLength),
    TextAt("line 1 second line", e::kKindLocation + e::kKindLocationLength, e::kKindLocationLength),
    {.name = "line 2 personal use", .kind = kKindYesNo, .index = e::kPersonalUse + 1,
     .length = 1, .enterable = true},
    Entered("line 3 rents", e::kRents), Shared(0), Entered("line 18 amount 1", 16),
    Entered("line 4 royalties", e::kRoyalties), Shared(1), Entered("line 18 amount 2", 17),
    Entered("line 5 advertising", 3), Shared(2), Entered("line 18 amount 3", 18),
    Entered("line 6 auto and travel", 4), Shared(3), Entered("line 18 amount 4", 19),
    Entered("line 7 cleaning and maintenance", 5), Shared(4), Entered("line 18 amount 5", 20),
    Entered("line 8 commissions", 6), Computed("line 19", e::kExpenseTotal),
    Entered("line 9 insurance", 7), Entered("line 20 depreciation", e::kDepreciation),
    Entered("line 10 legal and professional fees", 8), Computed("line 21", e::kTotalExpenses),
    Entered("line 11 management fees", 9), Computed("line 22", e::kIncomeOrLoss),
    Entered("line 12 mortgage interest", 10),
    Entered("line 13 other interest", 11), Entered("line 23 not deductible", e::kNotDeductible),
    Entered("line 14 repairs", 12), Computed("line 23", e::kDeductibleLoss),
    Entered("line 15 supplies", 13),
    Entered("line 16 taxes", 14),
    Entered("line 17 utilities", 15),
};

constexpr FieldDecl kEtFields[] = {
    Computed("line 24", e::kTotalIncome),
    Computed("line 25", e::kTotalLosses),
    Computed("line 26", e::kPartITotal),
};

constexpr Decls<e::kPartnershipRows * 11 + 8> Partnerships() {
  Decls<e::kPartnershipRows * 11 + 8> a{};
  int i = 0;
  for (int r = 0; r < e::kPartnershipRows; ++r) {
    int t = e::kPartnershipStride * r;
    a.d[i++] = TextAt("name", e::kPartnershipName + t, 32);
    a.d[i++] = {.name = "P or S", .kind = kKindText, .index = e::kPartnershipKind + 4 * r + 1,
                .length = 1, .check = 1, .enterable = true, .upper = true};
    a.d[i++] = Box("foreign partnership", e::kForeignBox + 4 * r);
    a.d[i++] = TextAt("employer identification number", e::kPartnershipEin + t, 11, Entry::kTyped, Letters::kUpper);
    a.d[i++] = Box("all at risk", e::kAllAtRisk + 4 * r);
    a.d[i++] = Box("some not at risk", e::kSomeNotAtRisk + 4 * r);
    for (int c = 0; c < e::kPartnershipColumns; ++c) a.d[i++] = Entered("amount", 1 + 6 * c + r);
  }
  a.d[i++] = Computed("line 28a (h)", 12);
  a.d[i++] = Computed("line 28a (k)", 30);
  a.d[i++] = Computed("line 28b (g)", 6);
  a.d[i++] = Computed("line 28b (i)", 18);
  a.d[i++] = Computed("line 28b (j)", 24);
  a.d[i++] = Computed("line 29", e::kLine29);
  a.d[i++] = Computed("line 30", e::kLine30);
  a.d[i++] = Computed("line 31", e::kLine31);
  return a;
}
constexpr auto kEpFields = Partnerships();

constexpr Decls<e::kEstateRows * 6 + 7> Estates() {
  Decls<e::kEstateRows * 6 + 7> a{};
  int i = 0;
  for (int r = 0; r < e::kEstateRows; ++r) {
    int t = e::kEstateStride * r;
    a.d[i++] = TextAt("name", e::kEstateName + t, 50);
    a.d[i++] = TextAt("employer identification number", e::kEstateEin + t, 11, Entry::kTyped, Letters::kUpper);
    for (int c = 0; c < e::kEstateColumns; ++c) a.d[i++] = Entered("amount", 1 + 6 * c + r);
  }
  a.d[i++] = Computed("line 33a (d)", 12);
  a.d[i++] = Computed("line 33a (f)", 24);
  a.d[i++] = Computed("line 33b (c)", 6);
  a.d[i++] = Computed("line 33b (e)", 18);
  a.d[i++] = Computed("line 34", e::kLine34);
  a.d[i++] = Computed("line 35", e::kLine35);
  a.d[i++] = Computed("line 36", e::kLine36);
  return a;
}
constexpr auto kEeFields = Estates();

constexpr FieldDecl kEsFields[] = {
    TextAt("REMIC name", e::kRemicName, 15),
    TextAt("REMIC employer identification number", e::kRemicEin, 11, Entry::kTyped, Letters::kUpper),
    Entered("excess inclusion", e::kExcessInclusion),
    Entered("taxable income or net loss", e::kRemicTaxableIncome),
    Entered("income from Schedules Q", e::kRemicIncome),
    Computed("line 38", e::kLine38),
    Entered("line 39 farm rental", e::kFarmRental),
    Computed("line 40", e::kLine40),
    Entered("line 41", e::kFarmingReconciliation),
    Entered("line 42", e::kProfessionalReconciliation),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_ER.size()> g_fields_ER =
    JoinFieldDecls(kScreenMarks_ER, kErFields);
constinit std::array<FieldEntry, kScreenMarks_ET.size()> g_fields_ET =
    JoinFieldDecls(kScreenMarks_ET, kEtFields);
constinit std::array<FieldEntry, kScreenMarks_EP.size()> g_fields_EP =
    JoinFieldDecls(kScreenMarks_EP, kEpFields.d);
constinit std::array<FieldEntry, kScreenMarks_EE.size()> g_fields_EE =
    JoinFieldDecls(kScreenMarks_EE, kEeFields.d);
constinit std::array<FieldEntry, kScreenMarks_ES.size()> g_fields_ES =
    JoinFieldDecls(kScreenMarks_ES, kEsFields);
