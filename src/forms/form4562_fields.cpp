// The field tables of the Form 4562 screens, in the reading order of their
// screen sources: 4562 (Part I), 4562B (Part II), 4562C (Parts III and IV)
// on record "4562A"; 4562D (listed property) on "4562B"; 4562E (use of
// vehicles) and 4562F (Section C, amortization) on "4562C". Field 1 of each
// shows the instance letter.
#include "forms/supporting_forms_screens.h"
#include "records/4562A.h"
#include "records/4562B.h"
#include "records/4562C.h"
#include "screens/field_decl.h"

namespace {

namespace a = record_4562a;
namespace b = record_4562b;
namespace c = record_4562c;

// The form letter stands at text position 0 of all three records.
constexpr FieldDecl kLetter = TextAt("form letter", a::kFormLetter, a::kFormLetterLength, Entry::kComputed,
                                     Letters::kUpper);
static_assert(a::kFormLetter == b::kFormLetter && a::kFormLetter == c::kFormLetter);
constexpr FieldDecl Date(const char* name, int position) {
  return {.name = name, .kind = kKindDate, .index = position + 1, .length = 8, .enterable = true};
}
constexpr FieldDecl YesNo(const char* name, int position) {
  return {.name = name, .kind = kKindYesNo, .index = position + 1, .length = 1,
          .enterable = true};
}

constexpr FieldDecl k4562Fields[] = {
    kLetter,
    TextAt("business or activity", a::kBusinessOrActivity, a::kBusinessOrActivityLength),
    Computed("1 maximum", a::kLine1Maximum),
    Entered("2 total cost", a::kLine2TotalCost),
    Computed("3 threshold", a::kLine3Threshold),
    Computed("4 reduction", a::kLine4Reduction),
    Computed("5 dollar limitation", a::kLine5DollarLimitation),
    TextAt("6 description 1", a::kLine6Description1, a::kLine6Description1Length),
    Entered("6 cost 1", a::kLine6Cost1), Entered("6 elected cost 1", a::kLine6ElectedCost1),
    TextAt("6 description 2", a::kLine6Description2, a::kLine6Description2Length),
    Entered("6 cost 2", a::kLine6Cost2), Entered("6 elected cost 2", a::kLine6ElectedCost2),
    Computed("7 listed property", a::kLine7ListedProperty),
    Computed("8 total elected cost", a::kLine8TotalElectedCost),
    Computed("9 tentative deduction", a::kLine9TentativeDeduction),
    Entered("10 carryover from 1994", a::kLine10CarryoverFrom1994),
    Entered("11 business income", a::kLine11BusinessIncome),
    Computed("11 income limitation", a::kLine11IncomeLimitation),
    Computed("12 section 179 deduction", a::kLine12Section179Deduction),
    Computed("13 carryover to 1996", a::kLine13CarryoverTo1996),
};

// Part II: thirteen rows (15a-f, 15g twice, 15h twice, 16a-c), each with
// its basis and deduction and the texts the row lets the user type:
// recovery period, convention and method, or the month and year placed in
// service where the form fixes the rest (-1: none).
enum RowTexts { kPeriodConvMethod, kMonthYearFixed, kPeriodConv, kConvOnly };
struct PartIIRow {
  RowTexts texts;
  int basis, deduction, period, convention, method, monthYear;
};
constexpr PartIIRow kRows[13] = {
    {kPeriodConvMethod, a::kLine14aBasis, a::kLine14aDeduction, a::kLine14aRecoveryPeriod, a::kLine14aConvention,
     a::kLine14aMethod, -1},
    {kPeriodConvMethod, a::kLine14bBasis, a::kLine14bDeduction, a::kLine14bRecoveryPeriod, a::kLine14bConvention,
     a::kLine14bMethod, -1},
    {kPeriodConvMethod, a::kLine14cBasis, a::kLine14cDeduction, a::kLine14cRecoveryPeriod, a::kLine14cConvention,
     a::kLine14cMethod, -1},
    {kPeriodConvMethod, a::kLine14dBasis, a::kLine14dDeduction, a::kLine14dRecoveryPeriod, a::kLine14dConvention,
     a::kLine14dMethod, -1},
    {kPeriodConvMethod, a::kLine14eBasis, a::kLine14eDeduction, a::kLine14eRecoveryPeriod, a::kLine14eConvention,
     a::kLine14eMethod, -1},
    {kPeriodConvMethod, a::kLine14fBasis, a::kLine14fDeduction, a::kLine14fRecoveryPeriod, a::kLine14fConvention,
     a::kLine14fMethod, -1},
    {kMonthYearFixed, a::kLine14g1Basis, a::kLine14g1Deduction, -1, -1, -1, a::kLine14g1MonthYear},
    {kMonthYearFixed, a::kLine14g2Basis, a::kLine14g2Deduction, -1, -1, -1, a::kLine14g2MonthYear},
    {kMonthYearFixed, a::kLine14h1Basis, a::kLine14h1Deduction, -1, -1, -1, a::kLine14h1MonthYear},
    {kMonthYearFixed, a::kLine14h2Basis, a::kLine14h2Deduction, -1, -1, -1, a::kLine14h2MonthYear},
    {kPeriodConv, a::kLine15aBasis, a::kLine15aDeduction, a::kLine15aRecoveryPeriod, a::kLine15aConvention, -1, -1},
    {kConvOnly, a::kLine15bBasis, a::kLine15bDeduction, -1, a::kLine15bConvention, -1, -1},
    {kMonthYearFixed, a::kLine15cBasis, a::kLine15cDeduction, -1, -1, -1, a::kLine15cMonthYear},
};

struct PartIIDecls {
  FieldDecl d[1 + 13 * 2 + 6 * 3 + 5 + 2 + 1];
};
constexpr PartIIDecls MakePartII() {
  PartIIDecls p{};
  int i = 0;
  p.d[i++] = kLetter;
  for (const PartIIRow& row : kRows) {
    const RowTexts t = row.texts;
    if (t == kMonthYearFixed)
      p.d[i++] = TextAt("month and year", row.monthYear, a::kLine14g1MonthYearLength, Entry::kTyped, Letters::kUpper);
    p.d[i++] = Entered("basis", row.basis);
    if (t == kPeriodConvMethod || t == kPeriodConv)
      p.d[i++] = TextAt("recovery period", row.period, a::kLine14aRecoveryPeriodLength, Entry::kTyped, Letters::kUpper);
    if (t != kMonthYearFixed)
      p.d[i++] = TextAt("convention", row.convention, a::kLine14aConventionLength, Entry::kTyped, Letters::kUpper);
    if (t == kPeriodConvMethod)
      p.d[i++] = TextAt("method", row.method, a::kLine14aMethodLength, Entry::kTyped, Letters::kUpper);
    p.d[i++] = Entered("deduction", row.deduction);
  }
  return p;
}
constexpr PartIIDecls kPartII = MakePartII();

constexpr FieldDecl k4562CFields[] = {
    kLetter,
    Entered("17 GDS and ADS before 1995", a::kLine16GdsAdsBefore1995),
    Entered("18 section 168(f)(1)", a::kLine17Section168f1Property),
    Entered("19 ACRS and other", a::kLine18AcrsAndOther),
    Computed("20 listed property", a::kLine19ListedProperty),
    Computed("21 total", a::kLine20Total),
    Entered("22 section 263A", a::kLine21Section263aBasis),
};

// Part V Section A: six rows (three of line 24, three of line 25) whose
// texts lie kListedTextStep apart and amounts one apart; only the rows of
// line 24 have an elected section 179 cost.
constexpr int kListedTextStep = b::kLine23Row2Type - b::kLine23Row1Type;
struct ListedDecls {
  FieldDecl d[3 + 3 * 9 + 3 * 8 + 2];
};
constexpr ListedDecls MakeListed() {
  ListedDecls l{};
  int i = 0;
  l.d[i++] = kLetter;
  l.d[i++] = YesNo("23a evidence", b::kLine22aEvidence);
  l.d[i++] = YesNo("23b written", b::kLine22bEvidenceWritten);
  for (int r = 0; r < 6; ++r) {
    const int t = kListedTextStep * r;
    l.d[i++] = TextAt("type of property", b::kLine23Row1Type + t, b::kLine23Row1TypeLength);
    l.d[i++] = Date("date placed in service", b::kLine23Row1DatePlaced + t);
    l.d[i++] = TextAt("business use", b::kLine23Row1BusinessUse + t, b::kLine23Row1BusinessUseLength, Entry::kTyped,
                      Letters::kUpper);
    l.d[i++] = Entered("cost", b::kLine23Row1Cost + r);
    l.d[i++] = Entered("basis", b::kLine23Row1Basis + r);
    l.d[i++] = TextAt("recovery period", b::kLine23Row1RecoveryPeriod + t, b::kLine23Row1RecoveryPeriodLength,
                      Entry::kTyped, Letters::kUpper);
    l.d[i++] = TextAt("method and convention", b::kLine23Row1Method + t, b::kLine23Row1MethodLength, Entry::kTyped,
                      Letters::kUpper);
    l.d[i++] = Entered("depreciation", b::kLine23Row1Depreciation + r);
    if (r < 3) l.d[i++] = Entered("elected section 179 cost", b::kLine23Row1ElectedCost + r);
  }
  l.d[i++] = Computed("26 total depreciation", b::kLine25TotalDepreciation);
  l.d[i++] = Computed("27 total elected cost", b::kLine26TotalElectedCost);
  return l;
}
constexpr ListedDecls kListed = MakeListed();

// Section B: six vehicles, the miles of lines 28-31 of vehicle k
// kMilesStep * k fields after vehicle 1's, its answers to lines 32-34
// kAnswersStep * k positions after vehicle 1's.
constexpr int kMilesStep = c::kLine30Vehicle2TotalMiles - c::kLine30Vehicle1TotalMiles;
constexpr int kAnswersStep = c::kLine31Vehicle2OffDuty - c::kLine31Vehicle1OffDuty;
struct VehicleDecls {
  FieldDecl d[1 + 4 * 6 + 3 * 6];
};
constexpr VehicleDecls MakeVehicles() {
  VehicleDecls v{};
  int i = 0;
  v.d[i++] = kLetter;
  for (int line : {c::kLine27Vehicle1BusinessMiles, c::kLine28Vehicle1CommutingMiles, c::kLine29Vehicle1OtherMiles,
                   c::kLine30Vehicle1TotalMiles}) {
    for (int k = 0; k < 6; ++k)
      v.d[i++] = {.name = "miles", .kind = kKindWholeAmount, .index = line + kMilesStep * k, .length = 7,
                  .enterable = line != c::kLine30Vehicle1TotalMiles};
  }
  for (int q : {c::kLine31Vehicle1OffDuty, c::kLine32Vehicle1OwnerUse, c::kLine33Vehicle1OtherVehicle})
    for (int k = 0; k < 6; ++k) v.d[i++] = YesNo("vehicle question", q + kAnswersStep * k);
  return v;
}
constexpr VehicleDecls kVehicles = MakeVehicles();

constexpr FieldDecl k4562FFields[] = {
    kLetter,
    YesNo("35", c::kLine34NoPersonalUsePolicy), YesNo("36", c::kLine35NoPersonalUseButCommuting),
    YesNo("37", c::kLine36AllUsePersonal), YesNo("38", c::kLine37MoreThanFiveVehicles),
    YesNo("39", c::kLine38QualifiedDemonstration),
    TextAt("40 description 1", c::kLine39Description1, c::kLine39Description1Length),
    Date("40 date 1", c::kLine39DateBegins1), Entered("40 amount 1", c::kLine39AmortizableAmount1),
    TextAt("40 code section 1", c::kLine39CodeSection1, c::kLine39CodeSection1Length, Entry::kTyped, Letters::kUpper),
    TextAt("40 period 1", c::kLine39Period1, c::kLine39Period1Length, Entry::kTyped, Letters::kUpper),
    Entered("40 amortization 1", c::kLine39Amortization1),
    TextAt("40 description 2", c::kLine39Description2, c::kLine39Description2Length),
    Date("40 date 2", c::kLine39DateBegins2), Entered("40 amount 2", c::kLine39AmortizableAmount2),
    TextAt("40 code section 2", c::kLine39CodeSection2, c::kLine39CodeSection2Length, Entry::kTyped, Letters::kUpper),
    TextAt("40 period 2", c::kLine39Period2, c::kLine39Period2Length, Entry::kTyped, Letters::kUpper),
    Entered("40 amortization 2", c::kLine39Amortization2),
    Entered("41 before 1995", c::kLine40Before1995),
    Computed("42 total", c::kLine41Total),
};

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_4562.size()> g_fields_4562 =
    JoinFieldDecls(kScreenMarks_4562, k4562Fields, a::kFields);
constinit std::array<FieldEntry, kScreenMarks_4562B.size()> g_fields_4562B =
    JoinFieldDecls(kScreenMarks_4562B, kPartII.d, a::kFields);
constinit std::array<FieldEntry, kScreenMarks_4562C.size()> g_fields_4562C =
    JoinFieldDecls(kScreenMarks_4562C, k4562CFields, a::kFields);
constinit std::array<FieldEntry, kScreenMarks_4562D.size()> g_fields_4562D =
    JoinFieldDecls(kScreenMarks_4562D, kListed.d, b::kFields);
constinit std::array<FieldEntry, kScreenMarks_4562E.size()> g_fields_4562E =
    JoinFieldDecls(kScreenMarks_4562E, kVehicles.d, c::kFields);
constinit std::array<FieldEntry, kScreenMarks_4562F.size()> g_fields_4562F =
    JoinFieldDecls(kScreenMarks_4562F, k4562FFields, c::kFields);
