// The 1996 estimated tax worksheet and payment record (record "W070",
// screens EST and EST2): shown read-only, with the hint that the form of
// the coming year was not yet available; nothing is computed.
#include <array>

#include "forms/wage_screens.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

// Line 1, the adjusted gross income expected, may be below zero.
constexpr FieldDecl Line(int index, bool entered) {
  return {.name = "worksheet line", .kind = kKindAmount, .index = index, .length = 9,
          .enterable = entered, .negative = index == 1};
}

// Lines 1 to 16 in fields 1 to 20 (13a-c at 13-15, 14a-c at 16-18, 15 at
// 19, 16 at 20); the number of exemptions of line 4 in field 30.
constexpr FieldDecl kESTFields[] = {
    Line(1, true), Line(2, true), Line(3, false),
    {.name = "exemptions", .kind = kKindAmount, .index = 30, .length = 3, .enterable = true},
    Line(4, false), Line(5, false), Line(6, false), Line(7, true), Line(8, false),
    Line(9, true), Line(10, false), Line(11, true), Line(12, true), Line(13, false),
    Line(14, true), Line(15, false), Line(16, false), Line(17, true), Line(18, false),
    Line(19, true), Line(20, false),
};

constexpr FieldDecl Paid(int i) {
  return {.name = "date paid", .kind = kKindDate, .index = 10 * i + 1, .length = 8,
          .enterable = true};
}

// Line 17 in field 21; the four payments' dates at text 0, 10, 20, 30 and
// amounts in fields 40 to 43; the 1995 overpayment applied in 44; the
// total paid in 45.
constexpr FieldDecl kEST2Fields[] = {
    Line(21, false),
    Paid(0), Line(40, true), Paid(1), Line(41, true),
    Paid(2), Line(42, true), Paid(3), Line(43, true),
    Line(44, true), Line(45, false),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_EST.size()> g_fields_EST =
    JoinFieldDecls(kScreenMarks_EST, kESTFields);
constinit std::array<FieldEntry, kScreenMarks_EST2.size()> g_fields_EST2 =
    JoinFieldDecls(kScreenMarks_EST2, kEST2Fields);

int EstimatedTaxHandler(int mode) {
  if (mode == kModeOpen) SetReadOnlyScreen();
  return 1;
}
