// The field tables of the Schedule E screens ER (a property "E010"), ET
// ("E020"), EP ("E030"), EE ("E040") and ES ("E050"), in the reading order
// of their screen sources. Amounts are 9 digits and a sign cell; texts sit
// at the record's text positions + 1.
#include "forms/schedule_de_screens.h"
#include "forms/schedule_e.h"
#include "records/E010.h"
#include "records/E020.h"
#include "records/E030.h"
#include "records/E040.h"
#include "records/E050.h"
#include "screens/field_decl.h"

namespace {

namespace e = sched_e;
namespace r1 = record_e010;
namespace r2 = record_e020;
namespace r3 = record_e030;
namespace r4 = record_e040;
namespace r5 = record_e050;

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
    TextAt("property letter", r1::kPropertyLetter, r1::kPropertyLetterLength, Entry::kComputed,
           Letters::kUpper),
    TextAt("line 1 kind and location", r1::kLine1KindLocation1, r1::kLine1KindLocation1Length),
    TextAt("line 1 second line", r1::kLine1KindLocation2, r1::kLine1KindLocation2Length),
    {.name = "line 2 personal use", .kind = kKindYesNo, .index = r1::kLine2PersonalUse + 1,
     .length = r1::kLine2PersonalUseLength, .enterable = true},
    Entered("line 3 rents", r1::kLine3Rents),
    Entered("line 13 other interest", r1::kLine13OtherInterest),
    Entered("line 4 royalties", r1::kLine4Royalties),
    Entered("line 14 repairs", r1::kLine14Repairs),
    Entered("line 5 advertising", r1::kLine5Advertising),
    Entered("line 15 supplies", r1::kLine15Supplies),
    Entered("line 6 auto and travel", r1::kLine6AutoTravel),
    Entered("line 16 taxes", r1::kLine16Taxes),
    Entered("line 7 cleaning and maintenance", r1::kLine7CleaningMaintenance),
    Entered("line 17 utilities", r1::kLine17Utilities),
    Entered("line 8 commissions", r1::kLine8Commissions), Shared(0),
    Entered("line 18 amount 1", r1::kLine18Other1),
    Entered("line 9 insurance", r1::kLine9Insurance), Shared(1),
    Entered("line 18 amount 2", r1::kLine18Other2),
    Entered("line 10 legal and professional fees", r1::kLine10LegalProfessional), Shared(2),
    Entered("line 18 amount 3", r1::kLine18Other3),
    Entered("line 11 management fees", r1::kLine11ManagementFees), Shared(3),
    Entered("line 18 amount 4", r1::kLine18Other4),
    Entered("line 12 mortgage interest", r1::kLine12MortgageInterest), Shared(4),
    Entered("line 18 amount 5", r1::kLine18Other5),
    Computed("line 19", r1::kLine19Expenses),
    Entered("line 20 depreciation", r1::kLine20Depreciation),
    Entered("line 23 not deductible", r1::kNotDeductible),
    Computed("line 21", r1::kLine21TotalExpenses),
    Computed("line 23", r1::kLine23DeductibleLoss),
    Computed("line 22", r1::kLine22IncomeOrLoss),
};

constexpr FieldDecl kEtFields[] = {
    Computed("line 24", r2::kLine24Income),
    Computed("line 25", r2::kLine25Losses),
    Computed("line 26", r2::kLine26Total),
};

constexpr Decls<e::kPartnershipRows * 11 + 8> Partnerships() {
  Decls<e::kPartnershipRows * 11 + 8> a{};
  int i = 0;
  for (int r = 0; r < e::kPartnershipRows; ++r) {
    int t = e::kPartnershipStride * r;
    int b = e::kPartnershipBoxStride * r;
    a.d[i++] = TextAt("name", r3::kLine27aName + t, r3::kLine27aNameLength);
    a.d[i++] = {.name = "P or S", .kind = kKindText, .index = e::kPartnershipKind + b + 1,
                .length = 1, .check = 1, .enterable = true, .upper = true};
    a.d[i++] = Box("foreign partnership", e::kForeignBox + b);
    a.d[i++] = TextAt("employer identification number", r3::kLine27aEin + t,
                      r3::kLine27aEinLength, Entry::kTyped, Letters::kUpper);
    a.d[i++] = Box("all at risk", e::kAllAtRisk + b);
    a.d[i++] = Box("some not at risk", e::kSomeNotAtRisk + b);
    for (int c = 0; c < e::kPartnershipColumns; ++c)
      a.d[i++] = Entered("amount", e::ColumnAmount(c, r));
  }
  a.d[i++] = Computed("line 28a (h)", r3::kLine28HPassiveIncomeTotal);
  a.d[i++] = Computed("line 28a (k)", r3::kLine28KNonpassiveIncomeTotal);
  a.d[i++] = Computed("line 28b (g)", r3::kLine28GPassiveLossTotal);
  a.d[i++] = Computed("line 28b (i)", r3::kLine28INonpassiveLossTotal);
  a.d[i++] = Computed("line 28b (j)", r3::kLine28JSection179Total);
  a.d[i++] = Computed("line 29", r3::kLine29Income);
  a.d[i++] = Computed("line 30", r3::kLine30Losses);
  a.d[i++] = Computed("line 31", r3::kLine31Total);
  return a;
}
constexpr auto kEpFields = Partnerships();

constexpr Decls<e::kEstateRows * 6 + 7> Estates() {
  Decls<e::kEstateRows * 6 + 7> a{};
  int i = 0;
  for (int r = 0; r < e::kEstateRows; ++r) {
    int t = e::kEstateStride * r;
    a.d[i++] = TextAt("name", r4::kLine32aName + t, r4::kLine32aNameLength);
    a.d[i++] = TextAt("employer identification number", r4::kLine32aEin + t,
                      r4::kLine32aEinLength, Entry::kTyped, Letters::kUpper);
    for (int c = 0; c < e::kEstateColumns; ++c) a.d[i++] = Entered("amount", e::ColumnAmount(c, r));
  }
  a.d[i++] = Computed("line 33a (d)", r4::kLine33DPassiveIncomeTotal);
  a.d[i++] = Computed("line 33a (f)", r4::kLine33FNonpassiveIncomeTotal);
  a.d[i++] = Computed("line 33b (c)", r4::kLine33CPassiveLossTotal);
  a.d[i++] = Computed("line 33b (e)", r4::kLine33ENonpassiveLossTotal);
  a.d[i++] = Computed("line 34", r4::kLine34Income);
  a.d[i++] = Computed("line 35", r4::kLine35Losses);
  a.d[i++] = Computed("line 36", r4::kLine36Total);
  return a;
}
constexpr auto kEeFields = Estates();

constexpr FieldDecl kEsFields[] = {
    TextAt("REMIC name", r5::kLine37Name, r5::kLine37NameLength),
    TextAt("REMIC employer identification number", r5::kLine37Ein, r5::kLine37EinLength,
           Entry::kTyped, Letters::kUpper),
    Entered("excess inclusion", r5::kLine37ExcessInclusion),
    EnteredSigned("taxable income or net loss", r5::kLine37TaxableIncome),
    Entered("income from Schedules Q", r5::kLine37Income),
    Computed("line 38", r5::kLine38Total),
    EnteredSigned("line 39 farm rental", r5::kLine39FarmRental),
    Computed("line 40", r5::kLine40Total),
    Entered("line 41", r5::kLine41FarmingReconciliation),
    EnteredSigned("line 42", r5::kLine42ProfessionalReconciliation),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_ER.size()> g_fields_ER =
    JoinFieldDecls(kScreenMarks_ER, kErFields, r1::kFields);
constinit std::array<FieldEntry, kScreenMarks_ET.size()> g_fields_ET =
    JoinFieldDecls(kScreenMarks_ET, kEtFields, r2::kFields);
constinit std::array<FieldEntry, kScreenMarks_EP.size()> g_fields_EP =
    JoinFieldDecls(kScreenMarks_EP, kEpFields.d, r3::kFields);
constinit std::array<FieldEntry, kScreenMarks_EE.size()> g_fields_EE =
    JoinFieldDecls(kScreenMarks_EE, kEeFields.d, r4::kFields);
constinit std::array<FieldEntry, kScreenMarks_ES.size()> g_fields_ES =
    JoinFieldDecls(kScreenMarks_ES, kEsFields, r5::kFields);
