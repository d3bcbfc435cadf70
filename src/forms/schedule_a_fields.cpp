// The field tables of the Schedule A screens AM, AT, AI, AC, AO and AW
// (record "A010 "), in the reading order of their screen sources. Amounts
// are 9 digits and a sign cell; descriptions are text at the record's text
// positions + 1.
#include "forms/schedule_ab_screens.h"

#include "screen_definitions.h"
#include "screens/field_decl.h"

namespace {


constexpr FieldDecl kAmFields[] = {
    TextAt("line 1 description 1", 20, 30), Entered("line 1 amount 1", 1),
    TextAt("line 1 description 2", 50, 30), Entered("line 1 amount 2", 2),
    TextAt("line 1 description 3", 80, 30), Entered("line 1 amount 3", 3),
    TextAt("line 1 description 4", 110, 30), Entered("line 1 amount 4", 4),
    Computed("line 1", 5),
    Computed("line 2 AGI", 0),
    Computed("line 3", 6),
    Computed("line 4", 7),
};

constexpr FieldDecl kAtFields[] = {
    Computed("line 5 withheld", 60),
    Entered("line 5 other", 61),
    Computed("line 5", 8),
    Entered("line 6", 9),
    Entered("line 7", 62),
    TextAt("line 8 description", 140, 28),
    Entered("line 8", 10),
    Computed("line 9", 11),
};

constexpr FieldDecl kAiFields[] = {
    Entered("line 10", 14),
    Entered("line 11", 15),
    TextAt("line 11 name", 510, 35),
    TextAt("line 11 address", 170, 35),
    TextAt("line 11 city", 205, 35),
    Entered("line 12", 16),
    Entered("line 13", 17),
    Computed("line 14", 20),
};

struct AcDecls {
  FieldDecl d[1 + 6 * 5 + 7];
};
constexpr AcDecls MakeAcFields() {
  AcDecls a{};
  int i = 0;
  a.d[i++] = Computed("AGI", 0);
  for (int r = 0; r < 6; ++r) {
    a.d[i++] = {.name = "gift kind", .kind = kKindWholeAmount, .index = 70 + r, .length = 1,
                .check = 1, .enterable = true};
    a.d[i++] = {.name = "gift limit", .kind = kKindWholeAmount, .index = 76 + r, .length = 2,
                .check = 2, .enterable = true};
    a.d[i++] = TextAt("gift description", 240 + 20 * r, 20);
    a.d[i++] = Entered("gift amount", 82 + r);
    a.d[i++] = Computed("gift allowed", 88 + r);
  }
  a.d[i++] = Computed("total of gifts", 23);
  a.d[i++] = Computed("line 15", 24);
  a.d[i++] = Computed("line 16", 25);
  a.d[i++] = Computed("line 17", 26);
  a.d[i++] = Computed("line 18", 32);
  a.d[i++] = Computed("gifts disallowed", 27);
  a.d[i++] = Entered("line 19", 35);
  return a;
}
constexpr AcDecls kAcFields = MakeAcFields();

constexpr FieldDecl kAoFields[] = {
    Computed("line 20 Form 2106", 51),
    TextAt("line 20 description 1", 360, 30), Entered("line 20 amount 1", 52),
    TextAt("line 20 description 2", 390, 30), Entered("line 20 amount 2", 53),
    Computed("line 20", 33),
    Entered("line 21", 37),
    TextAt("line 22 description 1", 420, 30), Entered("line 22 amount 1", 54),
    TextAt("line 22 description 2", 450, 30), Entered("line 22 amount 2", 55),
    Computed("line 22", 34),
    Computed("line 23", 39),
    Computed("line 24 AGI", 0),
    Computed("line 25", 40),
    Computed("line 26", 41),
    Computed("line 27 impairment-related", 42),
    TextAt("line 27 description", 480, 30), Entered("line 27 other", 43),
    Entered("line 27 gambling losses", 44),
    Computed("line 27", 47),
};

constexpr FieldDecl kAwFields[] = {
    Computed("line 28 before the limit", 48), Computed("line 28", 50),
    Computed("worksheet line 1", 101),        Computed("worksheet line 2", 102),
    Computed("worksheet line 3", 103),        Computed("worksheet line 4", 104),
    Computed("worksheet line 5", 105),        Computed("worksheet line 6", 106),
    Computed("worksheet line 7", 107),        Computed("worksheet line 8", 108),
    Computed("worksheet line 9", 109),        Computed("worksheet line 10", 110),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_AM.size()> g_fields_AM =
    JoinFieldDecls(kScreenMarks_AM, kAmFields);
constinit std::array<FieldEntry, kScreenMarks_AT.size()> g_fields_AT =
    JoinFieldDecls(kScreenMarks_AT, kAtFields);
constinit std::array<FieldEntry, kScreenMarks_AI.size()> g_fields_AI =
    JoinFieldDecls(kScreenMarks_AI, kAiFields);
constinit std::array<FieldEntry, kScreenMarks_AC.size()> g_fields_AC =
    JoinFieldDecls(kScreenMarks_AC, kAcFields.d);
constinit std::array<FieldEntry, kScreenMarks_AO.size()> g_fields_AO =
    JoinFieldDecls(kScreenMarks_AO, kAoFields);
constinit std::array<FieldEntry, kScreenMarks_AW.size()> g_fields_AW =
    JoinFieldDecls(kScreenMarks_AW, kAwFields);
