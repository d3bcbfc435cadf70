// The field tables of the Schedule F screens FN, FI, FE, FT and FA (record
// "F010 "), in the reading order of their screen sources. Amounts are 9
// digits and a sign cell; texts sit at the record's text position + 1.
#include "forms/schedule_cf_screens.h"
#include "screens/field_decl.h"

namespace {

constexpr FieldDecl Text(const char* name, int position, int length) {
  return {.name = name, .kind = kKindText, .index = position + 1, .length = length,
          .enterable = true};
}
constexpr FieldDecl Letter(const char* name, int kind, int position) {
  return {.name = name, .kind = kind, .index = position + 1, .length = 1, .enterable = true};
}
constexpr FieldDecl kInstance = {.name = "form letter", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};

constexpr FieldDecl kFnFields[] = {
    kInstance,
    Letter("farmer T or S", kKindTaxpayerSpouse, 1),
    Text("name of farm", 155, 45),
    Text("A principal product", 76, 50),
    Text("B activity code", 126, 4),
    Letter("C cash method", kKindYesNo, 2),
    Letter("C accrual method", kKindYesNo, 3),
    Text("D employer ID number", 134, 11),
    Letter("E materially participate", kKindYesNo, 4),
};

constexpr FieldDecl kFiFields[] = {
    kInstance,
    Entered("line 1", 13),
    Entered("line 2", 14),
    Computed("line 3", 1),
    Entered("line 4", 2),
    Entered("line 5a", 15),  Entered("line 5b", 3),
    Entered("line 6a", 16),  Entered("line 6b", 4),
    Entered("line 7a", 5),
    Entered("line 7b", 17),  Entered("line 7c", 6),
    Entered("line 8a", 18),  Entered("line 8b", 7),
    Letter("line 8c election", kKindCheck, 10),
    Entered("line 8d", 8),
    Entered("line 9", 9),
    Entered("line 10", 10),
    Computed("line 11 cash method", 11),
    Computed("line 11", 12),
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
  constexpr int kLeft[] = {20, 21, 22, 23, -1, 24, 25, 26, 27, 28, 29, 30};
  constexpr int kRight[] = {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, -1};
  for (int r = 0; r < 12; ++r) {
    if (kLeft[r] >= 0) f.d[i++] = Entered("expense", kLeft[r]);
    if (kRight[r] >= 0) f.d[i++] = Entered("expense", kRight[r]);
  }
  constexpr int kOther[] = {44, 45, 46, 47, 48, 80};
  for (int k = 0; k < 6; ++k) {
    if (k < 2) f.d[i++] = Entered(k == 0 ? "line 23a" : "line 23b", 31 + k);
    f.d[i++] = Text("other expense description", 200 + 20 * k, 18);
    f.d[i++] = Entered("other expense", kOther[k]);
  }
  f.d[i++] = Computed("line 35", 49);
  return f;
}
constexpr FeDecls kFeFields = MakeFeFields();

constexpr FieldDecl kFtFields[] = {
    kInstance,
    Computed("line 11", 12),
    Computed("line 35", 49),
    Computed("line 36", 52),
    Entered("line 37 not at risk", 53),
    Computed("net after at-risk limit", 54),
};

constexpr FieldDecl kFaFields[] = {
    kInstance,
    Entered("line 38", 60),
    Entered("line 39a", 71), Entered("line 39b", 61),
    Entered("line 40a", 72), Entered("line 40b", 62),
    Entered("line 41a", 63),
    Entered("line 41b", 73), Entered("line 41c", 64),
    Entered("line 42", 65),
    Entered("line 43", 66),
    Entered("line 44", 67),
    Computed("line 45", 68),
    Entered("line 46", 75),
    Entered("line 47", 76),
    Computed("line 48", 77),
    Entered("line 49", 78),
    Computed("line 50", 69),
    Computed("line 51", 70),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_FN.size()> g_fields_FN =
    JoinFieldDecls(kScreenMarks_FN, kFnFields);
constinit std::array<FieldEntry, kScreenMarks_FI.size()> g_fields_FI =
    JoinFieldDecls(kScreenMarks_FI, kFiFields);
constinit std::array<FieldEntry, kScreenMarks_FE.size()> g_fields_FE =
    JoinFieldDecls(kScreenMarks_FE, kFeFields.d);
constinit std::array<FieldEntry, kScreenMarks_FT.size()> g_fields_FT =
    JoinFieldDecls(kScreenMarks_FT, kFtFields);
constinit std::array<FieldEntry, kScreenMarks_FA.size()> g_fields_FA =
    JoinFieldDecls(kScreenMarks_FA, kFaFields);
