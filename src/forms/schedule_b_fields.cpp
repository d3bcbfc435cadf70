// The field tables of the Schedule B screens BI ("B010 "), BD ("B020 ") and
// BF ("B030 "), in the reading order of their screen sources.
#include "forms/schedule_ab_screens.h"

#include "records/B010.h"
#include "records/B020.h"
#include "records/B030.h"
#include "screen_definitions.h"
#include "screens/field_decl.h"

namespace {

namespace bi = record_b010;
namespace bd = record_b020;
namespace bf = record_b030;

// The payer rows lie at consecutive amounts, and their names one after
// another.
struct BiDecls {
  FieldDecl d[11 * 3 + 5];
};
constexpr BiDecls MakeBiFields() {
  BiDecls b{};
  int i = 0;
  for (int k = 0; k < 11; ++k) {
    b.d[i++] = TextAt("interest payer", bi::kPayer1Name + bi::kPayer1NameLength * k,
                      bi::kPayer1NameLength);
    b.d[i++] = EnteredSigned("interest", bi::kPayer1Interest + k);
    b.d[i++] = Entered("tax-exempt interest", bi::kPayer1TaxExempt + k);
  }
  b.d[i++] = Computed("line 2", bi::kLine2Total);
  b.d[i++] = Computed("less tax-exempt interest", bi::kTaxExemptTotal);
  b.d[i++] = Computed("line 2 less tax-exempt", bi::kLine2LessTaxExempt);
  b.d[i++] = Entered("line 3", bi::kLine3ExcludableSavingsBondInterest);
  b.d[i++] = Computed("line 4", bi::kLine4TaxableInterest);
  return b;
}
constexpr BiDecls kBiFields = MakeBiFields();

struct BdDecls {
  FieldDecl d[13 * 3 + 5];
};
constexpr BdDecls MakeBdFields() {
  BdDecls b{};
  int i = 0;
  for (int k = 0; k < 13; ++k) {
    b.d[i++] = TextAt("dividend payer", bd::kPayer1Name + bd::kPayer1NameLength * k,
                      bd::kPayer1NameLength);
    b.d[i++] = EnteredSigned("gross dividends", bd::kPayer1GrossDividends + k);
    b.d[i++] = Entered("nontaxable dividends", bd::kPayer1Nontaxable + k);
  }
  b.d[i++] = Computed("line 6", bd::kLine6Total);
  b.d[i++] = Entered("line 7", bd::kLine7CapitalGainDistributions);
  b.d[i++] = Computed("line 8", bd::kLine8Nontaxable);
  b.d[i++] = Computed("line 9", bd::kLine9Total);
  b.d[i++] = Computed("line 10", bd::kLine10OrdinaryDividends);
  return b;
}
constexpr BdDecls kBdFields = MakeBdFields();

constexpr FieldDecl kBfFields[] = {
    {.name = "line 11a", .kind = kKindYesNo, .index = bf::kLine11aForeignAccount + 1,
     .length = bf::kLine11aForeignAccountLength, .enterable = true},
    TextAt("line 11b", bf::kLine11bCountry, bf::kLine11bCountryLength),
    {.name = "line 12", .kind = kKindYesNo, .index = bf::kLine12ForeignTrust + 1,
     .length = bf::kLine12ForeignTrustLength, .enterable = true},
};

}  // namespace
constinit std::array<FieldEntry, kScreenMarks_BI.size()> g_fields_BI =
    JoinFieldDecls(kScreenMarks_BI, kBiFields.d, bi::kFields);
constinit std::array<FieldEntry, kScreenMarks_BD.size()> g_fields_BD =
    JoinFieldDecls(kScreenMarks_BD, kBdFields.d, bd::kFields);
constinit std::array<FieldEntry, kScreenMarks_BF.size()> g_fields_BF =
    JoinFieldDecls(kScreenMarks_BF, kBfFields, bf::kFields);
