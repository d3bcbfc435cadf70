// IRA deduction worksheets (record "W060"): contributions and compensation
// of the taxpayer and the spouse (or a spousal IRA), the 1995 limits for a
// person covered by a retirement plan at work by modified AGI and filing
// status (full deduction, Worksheet 2's reduced deduction, or none), and the
// deductions and nondeductible contributions posted to Form 1040 and 8606.
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/pension_screens.h"
#include "forms/return_summary.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

// Fields of the taxpayer; the spouse's are kSpouse further on.
enum : int {
  kCase = 0, kContribution2 = 1, kAllowed = 2, kCompensation = 3, kOtherCompensation = 4,
  kTotalCompensation = 5, kLimit = 6, kChosenNondeductible = 7, kDeduction = 8,
  kNondeductible = 9, kSmaller = 10, kContribution1 = 11,
  // Worksheet 1
  kW1Allowed = 12, kW1Compensation = 13, kW1Smaller = 14, kW1Deductible = 15,
  // Worksheet 2
  kW2Upper = 17, kW2TotalIncome = 18, kW2Adjustments = 19, kW2Magi = 20, kW2Room = 21,
  kW2Limit = 22, kW2Compensation = 23, kW2Allowed = 24, kW2Smallest = 25, kW2Deductible = 26,
  kW2Nondeductible = 27,
  kSpouse = 30,
  kMagi = 60,
  // Worksheet 1, spousal IRA
  kS1Compensation = 62, kS1Own = 63, kS1Room = 64, kS1Allowed = 65, kS1Limit = 66,
  kS1Deductible = 67,
  // Worksheet 2, spousal IRA
  kS2Compensation = 70, kS2Own = 71, kS2Room = 72, kS2Allowed = 73, kS2Limit = 74,
  kS2OwnDeduction = 75, kS2Left = 76, kS2Smallest = 78, kS2Deductible = 79,
  kS2Nondeductible = 80,
};
constexpr int kCoveredText = 0;
constexpr int kSpousalText = 1;
constexpr int kLivedApartText = 2;

// 1995 limits.
constexpr int32_t kMaxContribution = 2000;
constexpr int32_t kMaxWithSpousal = 2250;   // both IRAs together
constexpr int32_t kPhaseOutWidth = 10000;
constexpr int32_t kReductionRate = 200;     // 20% of the room under the upper limit
constexpr int32_t kSpousalRate = 225;       // 22.5%
constexpr int32_t kRoundingUnit = 10;
constexpr int32_t kMinimumLimit = 200;
// Modified AGI limits by filing-status index (single, joint, separate, head
// of household, widow(er)); the upper limit of a separate return whose
// spouses lived apart all year is that of a single return.
constexpr ByFilingStatus<int32_t> kLowerLimit = {25000, 40000, 0, 25000, 40000};
constexpr ByFilingStatus<int32_t> kUpperLimit = {35000, 50000, 10000, 35000, 50000};
constexpr int32_t kUpperLivedApart = 35000;

constexpr FieldDecl Amount(const char* name, int index, bool enterable = false) {
  return {.name = name, .kind = kKindAmount, .index = index, .length = 9, .enterable = enterable};
}
constexpr FieldDecl YesNo(const char* name, int pos) {
  return {.name = name, .kind = kKindYesNo, .index = pos + 1, .length = 1, .enterable = true};
}
constexpr FieldDecl kCaseField = {.name = "worksheet", .kind = kKindAmount, .index = kCase,
                                  .length = 1};
#define QFIL_BOTH(name, field, ...) \
  Amount(name, (field), __VA_ARGS__), Amount(name, kSpouse + (field), __VA_ARGS__)

constexpr FieldDecl kWIFields[] = {
    YesNo("covered by a plan", kCoveredText),
    YesNo("spousal IRA", kSpousalText),
    YesNo("lived apart", kLivedApartText),
    kCaseField,
    QFIL_BOTH("contributions", kContribution1, true),
    QFIL_BOTH("contributions", kContribution2, true),
    QFIL_BOTH("contributions allowed", kAllowed, false),
    QFIL_BOTH("compensation", kCompensation, false),
    QFIL_BOTH("other compensation", kOtherCompensation, true),
    QFIL_BOTH("total compensation", kTotalCompensation, false),
    QFIL_BOTH("smaller", kSmaller, false),
    QFIL_BOTH("deduction limit", kLimit, false),
    QFIL_BOTH("treated as nondeductible", kChosenNondeductible, true),
    QFIL_BOTH("IRA deduction", kDeduction, false),
    QFIL_BOTH("nondeductible", kNondeductible, false),
};
constexpr FieldDecl kWI1Fields[] = {
    Amount("modified AGI", kMagi),
    kCaseField,
    QFIL_BOTH("line 1", kW1Allowed, false),
    QFIL_BOTH("line 2", kW1Compensation, false),
    QFIL_BOTH("line 3", kW1Smaller, false),
    QFIL_BOTH("line 4", kW1Deductible, false),
    Amount("line 5", kS1Compensation), Amount("line 6", kS1Own), Amount("line 7", kS1Room),
    Amount("line 8", kS1Allowed), Amount("line 9", kS1Limit), Amount("line 10", kS1Deductible),
};
constexpr FieldDecl kWI2Fields[] = {
    Amount("modified AGI", kMagi),
    kCaseField,
    QFIL_BOTH("line 1", kW2Upper, false),
    QFIL_BOTH("line 2", kW2TotalIncome, false),
    QFIL_BOTH("line 3", kW2Adjustments, false),
    QFIL_BOTH("line 4", kW2Magi, false),
    QFIL_BOTH("line 5", kW2Room, false),
    QFIL_BOTH("line 6", kW2Limit, false),
    QFIL_BOTH("line 7", kW2Compensation, false),
    QFIL_BOTH("line 8", kW2Allowed, false),
    QFIL_BOTH("line 9", kW2Smallest, false),
    QFIL_BOTH("line 10", kW2Deductible, false),
    QFIL_BOTH("line 11", kW2Nondeductible, false),
};
#undef QFIL_BOTH
constexpr FieldDecl kWI2NFields[] = {
    kCaseField,
    Amount("line 1", kS2Compensation), Amount("line 2", kS2Own), Amount("line 3", kS2Room),
    Amount("line 4", kS2Allowed), Amount("line 5", kS2Limit), Amount("line 6", kS2OwnDeduction),
    Amount("line 7", kS2Left), Amount("line 8", kS2Smallest), Amount("line 9", kS2Deductible),
    Amount("line 10", kS2Nondeductible),
};

int32_t& F(int i) { return RecordAmount(i); }

// The reduced limit of Worksheet 2: the rate of the room under the upper
// limit, rounded up to $10, at least $200.
int32_t ReducedLimit(int32_t rate, int32_t room) {
  return MaxAmt(RoundUpTo(PercentOf(rate, room), kRoundingUnit), kMinimumLimit);
}

struct IraCase {
  int value;
  int32_t magi;
  int32_t upper;
  bool spousal;
  int persons;
};

// Worksheet 2 for person p (field offset o); may turn the case to 0 or 1.
void Worksheet2(IraCase& c, int p) {
  int o = kSpouse * p;
  F(o + kW2Upper) = c.upper;
  F(o + kW2TotalIncome) = Summary(summary::kTotalIncome);
  F(o + kW2Adjustments) = Sub(Summary(summary::kTotalIncome), c.magi);
  F(o + kW2Magi) = c.magi;
  if (c.upper <= c.magi) {
    c.value = 0;
    return;
  }
  F(o + kW2Room) = Sub(c.upper, c.magi);
  if (F(o + kW2Room) >= kPhaseOutWidth) {
    c.value = 1;
    return;
  }
  F(o + kW2Limit) = ReducedLimit(kReductionRate, F(o + kW2Room));
  F(o + kW2Compensation) = F(o + kTotalCompensation);
  F(o + kW2Allowed) = F(o + kAllowed);
  F(o + kW2Smallest) =
      MinAmt(MinAmt(F(o + kW2Limit), F(o + kW2Compensation)), F(o + kW2Allowed));
  F(o + kW2Deductible) = NonNeg(Sub(F(o + kW2Smallest), F(o + kChosenNondeductible)));
  F(o + kW2Nondeductible) =
      MinAmt(F(o + kW2Compensation), F(o + kW2Allowed)) - F(o + kW2Deductible);
  F(o + kLimit) = F(o + kW2Smallest);
  F(o + kDeduction) = F(o + kW2Deductible);
  F(o + kNondeductible) = F(o + kW2Nondeductible);
  if (!c.spousal) return;
  F(kS2Compensation) = MinAmt(F(kW2Compensation), kMaxWithSpousal);
  F(kS2Own) = Add({F(kW2Deductible), F(kW2Nondeductible)});
  F(kS2Room) = NonNeg(Sub(F(kS2Compensation), F(kS2Own)));
  F(kS2Allowed) = MinAmt(F(kS2Room), F(kSpouse + kAllowed));
  F(kS2Limit) = ReducedLimit(kSpousalRate, F(kW2Room));
  F(kS2OwnDeduction) = F(kW2Deductible);
  F(kS2Left) = NonNeg(Sub(F(kS2Limit), F(kS2OwnDeduction)));
  F(kS2Smallest) = MinAmt(MinAmt(F(kW2Limit), F(kW2Compensation)),
                          MinAmt(F(kS2Allowed), F(kS2Left)));
  F(kS2Deductible) = NonNeg(Sub(F(kS2Smallest), F(kSpouse + kChosenNondeductible)));
  F(kS2Nondeductible) = NonNeg(Sub(F(kS2Allowed), F(kS2Deductible)));
  F(kSpouse + kLimit) = F(kS2Smallest);
  F(kSpouse + kDeduction) = F(kS2Deductible);
  F(kSpouse + kNondeductible) = F(kS2Nondeductible);
}

// Worksheet 1: the full deduction.
void Worksheet1(const IraCase& c) {
  for (int p = 0; p < c.persons; ++p) {
    int o = kSpouse * p;
    F(o + kW1Allowed) = F(o + kAllowed);
    F(o + kW1Compensation) = F(o + kTotalCompensation);
    F(o + kW1Smaller) = MinAmt(F(o + kW1Allowed), F(o + kW1Compensation));
    F(o + kW1Deductible) = NonNeg(Sub(F(o + kW1Smaller), F(o + kChosenNondeductible)));
    F(o + kLimit) = F(o + kW1Smaller);
    F(o + kDeduction) = F(o + kW1Deductible);
    F(o + kNondeductible) = NonNeg(Sub(F(o + kW1Smaller), F(o + kW1Deductible)));
  }
  if (!c.spousal) return;
  F(kS1Compensation) = MinAmt(F(kW1Compensation), kMaxWithSpousal);
  F(kS1Own) = F(kW1Smaller);
  F(kS1Room) = Sub(F(kS1Compensation), F(kS1Own));
  F(kS1Allowed) = F(kSpouse + kAllowed);
  F(kS1Limit) = MinAmt(F(kS1Room), F(kS1Allowed));
  F(kS1Deductible) = NonNeg(Sub(F(kS1Limit), F(kSpouse + kChosenNondeductible)));
  F(kSpouse + kLimit) = F(kS1Limit);
  F(kSpouse + kDeduction) = F(kS1Deductible);
  F(kSpouse + kNondeductible) = NonNeg(Sub(F(kS1Limit), F(kS1Deductible)));
}

// No deduction: every allowed contribution is nondeductible.
void NoDeduction(const IraCase& c) {
  for (int p = 0; p < c.persons; ++p) {
    int o = kSpouse * p;
    F(o + kDeduction) = 0;
    F(o + kLimit) = 0;
    F(o + kNondeductible) = MinAmt(F(o + kTotalCompensation), F(o + kAllowed));
  }
  if (!c.spousal) return;
  F(kSpouse + kDeduction) = 0;
  F(kSpouse + kLimit) = 0;
  F(kSpouse + kNondeductible) =
      MinAmt(Sub(MinAmt(F(kTotalCompensation), kMaxWithSpousal), F(kSmaller)), F(kSpouse + kAllowed));
}

void ComputeIra() {
  for (int i : {32, 33, 35, 36, 38, 39, 40}) F(i) = 0;
  ZeroFields(12, 29);
  ZeroFields(42, 89);
  IraCase c{};
  c.magi = Summary(summary::kTotalIncome) - Summary(summary::kAdjustmentsLessIra);
  F(kMagi) = c.magi;
  bool covered = RecordText(kCoveredText) == 'Y';
  c.spousal = RecordText(kSpousalText) == 'Y' && g_joint;
  int status = g_filingStatusIndex < 0 || g_filingStatusIndex > 4 ? 0 : g_filingStatusIndex;
  c.upper = kUpperLimit[status];
  if (g_separate && RecordText(kLivedApartText) == 'Y') c.upper = kUpperLivedApart;
  c.persons = g_joint && !c.spousal ? 2 : 1;

  // Line 27 (Keogh and SEP) comes off the earnings of the person whose
  // self-employment it is: in proportion when both have earnings, else all
  // of it from the one who has them (the taxpayer when nobody has).
  int32_t line27 = Add({Summary(summary::kKeoghDeduction), Summary(summary::kSepDeduction)});
  int32_t earnings[2] = {NonNeg(Summary(summary::kSeLine3)),
                         c.persons > 1 ? NonNeg(Summary(summary::kSeLine3 + 1)) : 0};
  int32_t line27Of[2] = {line27, 0};
  if (earnings[0] > 0 && earnings[1] > 0) {
    line27Of[0] = static_cast<int32_t>(MulDivRoundWide(line27, earnings[0], int64_t{earnings[0]} + earnings[1]));
    line27Of[1] = Sub(line27, line27Of[0]);
  } else if (earnings[1] > 0) {
    line27Of[0] = 0;
    line27Of[1] = line27;
  }
  for (int p = 0; p < c.persons; ++p) {
    int o = kSpouse * p;
    F(o + kAllowed) = MinAmt(Add({F(o + kContribution2), F(o + kContribution1)}), kMaxContribution);
    F(o + kCompensation) = Add({NonNeg(Summary(summary::kSeLine3 + p)), Summary(summary::kWages + p),
                                -int64_t{line27Of[p]}, -int64_t{Summary(summary::kHalfSeTax + p)}});
    F(o + kTotalCompensation) = Add({F(o + kCompensation), F(o + kOtherCompensation)});
    F(o + kSmaller) = MinAmt(F(o + kTotalCompensation), F(o + kAllowed));
  }
  if (c.spousal) {
    F(kSpouse + kAllowed) =
        MinAmt(Add({F(kSpouse + kContribution2), F(kSpouse + kContribution1)}), kMaxContribution);
    F(kSpouse + kSmaller) =
        MinAmt(Sub(MinAmt(F(kTotalCompensation), kMaxWithSpousal), F(kSmaller)), F(kSpouse + kAllowed));
  }

  if (!covered || c.magi <= kLowerLimit[status]) c.value = 1;
  else if (c.magi <= c.upper) c.value = 2;
  else c.value = 0;

  if (c.value == 2)
    for (int p = 0; p < c.persons; ++p) Worksheet2(c, p);
  if (c.value == 1) Worksheet1(c);
  if (c.value == 0) NoDeduction(c);

  F(kCase) = c.value;
  SharedText(shared_text::kIraWorksheetCase) = char('0' + c.value);
  Summary(summary::kIraDeduction) = F(kDeduction);
  Summary(summary::kIraDeduction + 1) = F(kSpouse + kDeduction);
  Summary(summary::kNondeductibleIra) = F(kNondeductible);
  Summary(summary::kNondeductibleIra + 1) = F(kSpouse + kNondeductible);
  int32_t bits = PresenceBits();
  if ((Summary(summary::kNondeductibleIra) != 0 && !(bits & presence::kForm8606Taxpayer)) ||
      (Summary(summary::kNondeductibleIra + 1) != 0 && !(bits & presence::kForm8606Spouse)))
    RaiseDiagnostic(kDiagNeed8606);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WI.size()> g_fields_WI =
    JoinFieldDecls(kScreenMarks_WI, kWIFields);
constinit std::array<FieldEntry, kScreenMarks_WI1.size()> g_fields_WI1 =
    JoinFieldDecls(kScreenMarks_WI1, kWI1Fields);
constinit std::array<FieldEntry, kScreenMarks_WI2.size()> g_fields_WI2 =
    JoinFieldDecls(kScreenMarks_WI2, kWI2Fields);
constinit std::array<FieldEntry, kScreenMarks_WI2N.size()> g_fields_WI2N =
    JoinFieldDecls(kScreenMarks_WI2N, kWI2NFields);

int32_t RoundUpTo(int32_t x, int32_t u) { return (x + u - 1) / u * u; }

int IraHandler(int mode) {
  if (mode == kModeCompute) ComputeIra();
  return 1;
}
