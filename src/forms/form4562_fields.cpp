// The field tables of the Form 4562 screens, in the reading order of their
// screen sources: 4562 (Part I), 4562B (Part II), 4562C (Parts III and IV)
// on record "4562A"; 4562D (listed property) on "4562B"; 4562E (use of
// vehicles) and 4562F (Section C, amortization) on "4562C". Field 1 of each
// shows the instance letter.
#include "forms/supporting_forms_screens.h"
#include "screens/field_decl.h"

namespace {

constexpr FieldDecl kLetter = {.name = "form letter", .kind = kKindText, .index = 1, .length = 1,
                               .upper = true};
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDate, .index = position + 1, .length = 8, .enterable = true};
}
constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}

constexpr FieldDecl k4562Fields[] = {
    kLetter,
    TextAt("business or activity", 10, 70),
    Computed("1 maximum", 70),
    Entered("2 total cost", 71),
    Computed("3 threshold", 72),
    Computed("4 reduction", 73),
    Computed("5 dollar limitation", 74),
    TextAt("6 description 1", 80, 36), Entered("6 cost 1", 1), Entered("6 elected cost 1", 3),
    TextAt("6 description 2", 120, 36), Entered("6 cost 2", 2), Entered("6 elected cost 2", 4),
    Computed("7 listed property", 75),
    Computed("8 total elected cost", 82),
    Computed("9 tentative deduction", 76),
    Entered("10 carryover from 1994", 78),
    Entered("11 business income", 81),
    Computed("11 income limitation", 77),
    Computed("12 section 179 deduction", 79),
    Computed("13 carryover to 1996", 80),
};

// Part II: thirteen rows (14a-f, 14g twice, 14h twice, 15a-c). Each row's
// texts start at 160 + 20 * row: recovery period (5), convention (3),
// method (5), month and year placed in service (5).
enum RowTexts { kPeriodConvMethod, kMonthYearFixed, kPeriodConv, kConvOnly };
constexpr int kBasis[13] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 60, 61, 62};
constexpr int kDeduction[13] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
constexpr RowTexts kRowTexts[13] = {
    kPeriodConvMethod, kPeriodConvMethod, kPeriodConvMethod, kPeriodConvMethod,
    kPeriodConvMethod, kPeriodConvMethod, kMonthYearFixed,   kMonthYearFixed,
    kMonthYearFixed,   kMonthYearFixed,   kPeriodConv,       kConvOnly,
    kMonthYearFixed};

struct PartIIDecls {
  FieldDecl d[1 + 13 * 2 + 6 * 3 + 5 + 2 + 1];
};
constexpr PartIIDecls MakePartII() {
  PartIIDecls p{};
  int i = 0;
  p.d[i++] = kLetter;
  for (int r = 0; r < 13; ++r) {
    const int base = 160 + 20 * r;
    const RowTexts t = kRowTexts[r];
    if (t == kMonthYearFixed) p.d[i++] = TextAt("month and year", base + 13, 5, Entry::kTyped, Letters::kUpper);
    p.d[i++] = Entered("basis", kBasis[r]);
    if (t == kPeriodConvMethod || t == kPeriodConv) p.d[i++] = TextAt("recovery period", base, 5, Entry::kTyped, Letters::kUpper);
    if (t != kMonthYearFixed) p.d[i++] = TextAt("convention", base + 5, 3, Entry::kTyped, Letters::kUpper);
    if (t == kPeriodConvMethod) p.d[i++] = TextAt("method", base + 8, 5, Entry::kTyped, Letters::kUpper);
    p.d[i++] = Entered("deduction", kDeduction[r]);
  }
  return p;
}
constexpr PartIIDecls kPartII = MakePartII();

constexpr FieldDecl k4562CFields[] = {
    kLetter,
    Entered("16 GDS and ADS before 1995", 34),
    Entered("17 section 168(f)(1)", 35),
    Entered("18 ACRS and other", 36),
    Computed("19 listed property", 33),
    Computed("20 total", 43),
    Entered("21 section 263A", 44),
};

// Part V Section A: six rows; row r's texts start at 10 + 40 * r.
struct ListedDecls {
  FieldDecl d[3 + 3 * 9 + 3 * 8 + 2];
};
constexpr ListedDecls MakeListed() {
  ListedDecls l{};
  int i = 0;
  l.d[i++] = kLetter;
  l.d[i++] = YesNo("22a evidence", 1);
  l.d[i++] = YesNo("22b written", 2);
  for (int r = 0; r < 6; ++r) {
    const int base = 10 + 40 * r;
    l.d[i++] = TextAt("type of property", base, 10);
    l.d[i++] = Date("date placed in service", base + 10);
    l.d[i++] = TextAt("business use", base + 18, 4, Entry::kTyped, Letters::kUpper);
    l.d[i++] = Entered("cost", r);
    l.d[i++] = Entered("basis", 10 + r);
    l.d[i++] = TextAt("recovery period", base + 22, 4, Entry::kTyped, Letters::kUpper);
    l.d[i++] = TextAt("method and convention", base + 26, 5, Entry::kTyped, Letters::kUpper);
    l.d[i++] = Entered("depreciation", 20 + r);
    if (r < 3) l.d[i++] = Entered("elected section 179 cost", 30 + r);
  }
  l.d[i++] = Computed("25 total depreciation", 40);
  l.d[i++] = Computed("26 total elected cost", 41);
  return l;
}
constexpr ListedDecls kListed = MakeListed();

// Section B: six vehicles, miles in fields 1 + 4k (total) to 4 + 4k, the
// three answers of vehicle k at texts 1 + 3k to 3 + 3k.
struct VehicleDecls {
  FieldDecl d[1 + 4 * 6 + 3 * 6];
};
constexpr VehicleDecls MakeVehicles() {
  VehicleDecls v{};
  int i = 0;
  v.d[i++] = kLetter;
  for (int line : {2, 3, 4, 1}) {
    for (int k = 0; k < 6; ++k)
      v.d[i++] = {.name = "miles", .kind = kKindWholeAmount, .index = line + 4 * k, .length = 7,
                  .enterable = line != 1};
  }
  for (int q = 1; q <= 3; ++q)
    for (int k = 0; k < 6; ++k) v.d[i++] = YesNo("vehicle question", q + 3 * k);
  return v;
}
constexpr VehicleDecls kVehicles = MakeVehicles();

constexpr FieldDecl k4562FFields[] = {
    kLetter,
    YesNo("34", 19), YesNo("35", 20), YesNo("36", 21), YesNo("37", 22), YesNo("38", 23),
    TextAt("39 description 1", 410, 19), Date("39 date 1", 429), Entered("39 amount 1", 45),
    TextAt("39 code section 1", 437, 8, Entry::kTyped, Letters::kUpper), TextAt("39 period 1", 445, 6, Entry::kTyped, Letters::kUpper), Entered("39 amortization 1", 47),
    TextAt("39 description 2", 452, 19), Date("39 date 2", 471), Entered("39 amount 2", 46),
    TextAt("39 code section 2", 479, 8, Entry::kTyped, Letters::kUpper), TextAt("39 period 2", 487, 6, Entry::kTyped, Letters::kUpper), Entered("39 amortization 2", 48),
    Entered("40 before 1995", 49),
    Computed("41 total", 50),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_4562.size()> g_fields_4562 =
    JoinFieldDecls(kScreenMarks_4562, k4562Fields);
constinit std::array<FieldEntry, kScreenMarks_4562B.size()> g_fields_4562B =
    JoinFieldDecls(kScreenMarks_4562B, kPartII.d);
constinit std::array<FieldEntry, kScreenMarks_4562C.size()> g_fields_4562C =
    JoinFieldDecls(kScreenMarks_4562C, k4562CFields);
constinit std::array<FieldEntry, kScreenMarks_4562D.size()> g_fields_4562D =
    JoinFieldDecls(kScreenMarks_4562D, kListed.d);
constinit std::array<FieldEntry, kScreenMarks_4562E.size()> g_fields_4562E =
    JoinFieldDecls(kScreenMarks_4562E, kVehicles.d);
constinit std::array<FieldEntry, kScreenMarks_4562F.size()> g_fields_4562F =
    JoinFieldDecls(kScreenMarks_4562F, k4562FFields);
