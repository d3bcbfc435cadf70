// The field tables of the Schedule B screens BI ("B010 "), BD ("B020 ") and
// BF ("B030 "), in the reading order of their screen sources.
#include "forms/schedule_ab_screens.h"

#include "screen_definitions.h"
#include "screens/field_decl.h"

namespace {


struct BiDecls {
  FieldDecl d[11 * 3 + 5];
};
constexpr BiDecls MakeBiFields() {
  BiDecls b{};
  int i = 0;
  for (int k = 0; k < 11; ++k) {
    b.d[i++] = TextAt("interest payer", 45 + 35 * k, 35);
    b.d[i++] = Entered("interest", 2 + k);
    b.d[i++] = Entered("tax-exempt interest", 22 + k);
  }
  b.d[i++] = Computed("line 2", 17);
  b.d[i++] = Computed("less tax-exempt interest", 39);
  b.d[i++] = Computed("line 2 less tax-exempt", 18);
  b.d[i++] = Entered("line 3", 19);
  b.d[i++] = Computed("line 4", 20);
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
    b.d[i++] = TextAt("dividend payer", 10 + 35 * k, 35);
    b.d[i++] = Entered("gross dividends", 1 + k);
    b.d[i++] = Entered("nontaxable dividends", 31 + k);
  }
  b.d[i++] = Computed("line 6", 20);
  b.d[i++] = Entered("line 7", 21);
  b.d[i++] = Computed("line 8", 22);
  b.d[i++] = Computed("line 9", 23);
  b.d[i++] = Computed("line 10", 24);
  return b;
}
constexpr BdDecls kBdFields = MakeBdFields();

constexpr FieldDecl kBfFields[] = {
    {.name = "line 11a", .kind = kKindYesNo, .index = 1, .length = 1, .enterable = true},
    {.name = "line 11b", .kind = kKindText, .index = 21, .length = 26, .enterable = true,
     .upper = false},
    {.name = "line 12", .kind = kKindYesNo, .index = 2, .length = 1, .enterable = true},
};

}  // namespace
constinit std::array<FieldEntry, kScreenMarks_BI.size()> g_fields_BI =
    JoinFieldDecls(kScreenMarks_BI, kBiFields.d);
constinit std::array<FieldEntry, kScreenMarks_BD.size()> g_fields_BD =
    JoinFieldDecls(kScreenMarks_BD, kBdFields.d);
constinit std::array<FieldEntry, kScreenMarks_BF.size()> g_fields_BF =
    JoinFieldDecls(kScreenMarks_BF, kBfFields);
