// The field tables of the Schedule C screens CN, CI, CD, CC, CV and CO
// (record "C010 "), in the reading order of their screen sources. Amounts
// are 9 digits and a sign cell; texts sit at the record's text position + 1.
#include "forms/schedule_cf_screens.h"
#include "screens/field_decl.h"

namespace {

// A text of `length` characters that starts at text position `position`.
constexpr FieldDecl Text(const char* name, int position, int length, bool enterable = true) {
  return {.name = name, .kind = kKindText, .index = position + 1, .length = length,
          .enterable = enterable, .upper = false};
}
constexpr FieldDecl Letter(const char* name, int kind, int position) {
  return {.name = name, .kind = kind, .index = position + 1, .length = 1, .enterable = true};
}
// Field 1 of every page: the instance letter, which the instance prompt edits.
constexpr FieldDecl kInstance = {.name = "form letter", .kind = kKindText, .index = 1,
                                 .length = 1, .upper = true};
constexpr FieldDecl kBusinessNameShown = Text("business name", 119, 40, false);

constexpr FieldDecl kCnFields[] = {
    kInstance,
    Letter("proprietor T or S", kKindTaxpayerSpouse, 1),
    Text("A principal business", 69, 50),
    Text("B business code", 54, 4),
    Text("C business name", 119, 40),
    Text("D employer ID number", 58, 11),
    Text("E business address", 159, 40),
    Text("E city, state, ZIP", 259, 40),
    Letter("F cash", kKindCheck, 2),
    Letter("F accrual", kKindCheck, 3),
    Text("F other method", 219, 20),
    Letter("G cost", kKindCheck, 4),
    Letter("G lower of cost or market", kKindCheck, 5),
    Text("G other", 239, 20),
    Letter("H change in inventory", kKindYesNo, 6),
    Letter("I materially participate", kKindYesNo, 7),
    Letter("J started or acquired", kKindCheck, 8),
};

constexpr FieldDecl kCiFields[] = {
    kInstance,
    kBusinessNameShown,
    Entered("line 1", 5),
    Letter("line 1 statutory employee", kKindYesNo, 14),
    Entered("line 2", 6),
    Computed("line 3", 7),
    Computed("line 4", 8),
    Computed("line 5", 9),
    Entered("line 6", 10),
    Computed("line 7", 11),
};

constexpr FieldDecl kCdFields[] = {
    kInstance,
    Entered("line 8", 15),
    Entered("line 20a", 28),
    Entered("line 9", 16),            Entered("line 20b", 29),
    Entered("line 10", 17),           Entered("line 21", 30),
    Entered("line 11", 18),           Entered("line 22", 31),
    Entered("line 12", 19),           Entered("line 23", 32),
    Entered("line 13", 20),           Entered("line 24a", 33),
    Entered("line 14", 21),
    Entered("line 15", 22),           Entered("line 24b not limited", 46),
    Entered("line 16a", 23),          Entered("line 24b limited", 47),
    Entered("line 16b", 24),
    Computed("line 24c", 48),
    Entered("line 17", 25),           Computed("line 24d", 34),
    Entered("line 18", 26),           Entered("line 25", 35),
    Entered("line 26", 36),
    Entered("line 19", 27),           Computed("line 27", 37),
    Computed("line 28", 51),
};

constexpr FieldDecl kCcFields[] = {
    kInstance,
    Entered("line 33", 60),
    Entered("line 34", 61),
    Entered("line 35", 62),
    Entered("line 36", 63),
    Entered("line 37", 64),
    Computed("line 38", 65),
    Entered("line 39", 66),
    Computed("line 40", 68),
    Computed("line 29", 55),
    Computed("line 30", 56),
    Computed("line 31", 52),
    Letter("line 32a", kKindCheck, 18),
    Letter("line 32b", kKindCheck, 19),
    Entered("loss not at risk", 53),
    Computed("net after at-risk limit", 54),
    Computed("self-employment gross income", 90),
    Computed("self-employment net profit", 91),
};

constexpr FieldDecl Miles(const char* name, int index) {
  return {.name = name, .kind = kKindWholeAmount, .index = index, .length = 7, .enterable = true};
}

constexpr FieldDecl kCvFields[] = {
    kInstance,
    {.name = "line 41 date", .kind = kKindDate, .index = 200, .length = 8, .enterable = true},
    Miles("line 42a", 80),
    Miles("line 42b", 81),
    Miles("line 42c", 82),
    Letter("line 43", kKindYesNo, 24),
    Letter("line 44", kKindYesNo, 25),
    Letter("line 45a", kKindYesNo, 26),
    Letter("line 45b", kKindYesNo, 27),
};

struct CoDecls {
  FieldDecl d[1 + 2 * 10 + 1];
};
constexpr CoDecls MakeCoFields() {
  CoDecls c{};
  int i = 0;
  c.d[i++] = kInstance;
  for (int k = 0; k < 10; ++k) {
    c.d[i++] = Text("other expense description", 299 + 40 * k, 40);
    c.d[i++] = Entered("other expense", 70 + k);
  }
  c.d[i++] = Computed("line 46", 37);
  return c;
}
constexpr CoDecls kCoFields = MakeCoFields();

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_CN.size()> g_fields_CN =
    JoinFieldDecls(kScreenMarks_CN, kCnFields);
constinit std::array<FieldEntry, kScreenMarks_CI.size()> g_fields_CI =
    JoinFieldDecls(kScreenMarks_CI, kCiFields);
constinit std::array<FieldEntry, kScreenMarks_CD.size()> g_fields_CD =
    JoinFieldDecls(kScreenMarks_CD, kCdFields);
constinit std::array<FieldEntry, kScreenMarks_CC.size()> g_fields_CC =
    JoinFieldDecls(kScreenMarks_CC, kCcFields);
constinit std::array<FieldEntry, kScreenMarks_CV.size()> g_fields_CV =
    JoinFieldDecls(kScreenMarks_CV, kCvFields);
constinit std::array<FieldEntry, kScreenMarks_CO.size()> g_fields_CO =
    JoinFieldDecls(kScreenMarks_CO, kCoFields.d);
