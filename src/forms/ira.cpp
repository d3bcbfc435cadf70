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
#include "records/W060.h"
#include "screens/field_decl.h"
#include "screens/screen_table.h"

namespace {

namespace r = record_w060;

// The spouse's amounts lie kSpouse fields after the taxpayer's.
constexpr int kSpouse = r::kSpouseContributions1995 - r::kContributions1995;
// Mode 3 clears the worksheets of both persons: the taxpayer's from line 1
// of Worksheet 1 up to the spouse's fields, the spouse's and the spousal
// IRA's up to field 89.
constexpr int kLastWorksheetField = 89;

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
constexpr FieldDecl kCaseField = {.name = "worksheet", .kind = kKindAmount, .index = r::kWorksheetUsed,
                                  .length = 1};
#define QFIL_BOTH(name, field, ...) \
  Amount(name, (field), __VA_ARGS__), Amount(name, kSpouse + (field), __VA_ARGS__)

// Screen WI lists the taxpayer's column, then the spouse's (its source reads
// the two columns as panes).
#define QFIL_PERSON_COLUMN(spouse)                                               \
  Amount("contributions", (spouse) + r::kContributions1995, true),               \
      Amount("contributions", (spouse) + r::kContributions1996, true),           \
      Amount("contributions allowed", (spouse) + r::kContributionsAllowed),      \
      Amount("compensation", (spouse) + r::kCompensation),                       \
      Amount("other compensation", (spouse) + r::kOtherCompensation, true),      \
      Amount("total compensation", (spouse) + r::kTotalCompensation),            \
      Amount("smaller", (spouse) + r::kSmaller),                                 \
      Amount("deduction limit", (spouse) + r::kDeductionLimit),                  \
      Amount("treated as nondeductible", (spouse) + r::kChosenNondeductible, true), \
      Amount("IRA deduction", (spouse) + r::kDeduction),                         \
      Amount("nondeductible", (spouse) + r::kNondeductible)
constexpr FieldDecl kWIFields[] = {
    YesNo("covered by a plan", r::kCoveredByPlan),
    YesNo("spousal IRA", r::kSpousalIra),
    YesNo("lived apart", r::kLivedApart),
    kCaseField,
    QFIL_PERSON_COLUMN(0),
    QFIL_PERSON_COLUMN(kSpouse),
};
#undef QFIL_PERSON_COLUMN
constexpr FieldDecl kWI1Fields[] = {
    Amount("modified AGI", r::kModifiedAgi),
    kCaseField,
    QFIL_BOTH("line 1", r::kW1Line1Allowed, false),
    QFIL_BOTH("line 2", r::kW1Line2Compensation, false),
    QFIL_BOTH("line 3", r::kW1Line3Smaller, false),
    QFIL_BOTH("line 4", r::kW1Line4Deductible, false),
    Amount("line 5", r::kS1Line5Compensation), Amount("line 6", r::kS1Line6Own), Amount("line 7", r::kS1Line7Room),
    Amount("line 8", r::kS1Line8Allowed), Amount("line 9", r::kS1Line9Limit), Amount("line 10", r::kS1Line10Deductible),
};
constexpr FieldDecl kWI2Fields[] = {
    Amount("modified AGI", r::kModifiedAgi),
    kCaseField,
    QFIL_BOTH("line 1", r::kW2Line1UpperLimit, false),
    QFIL_BOTH("line 2", r::kW2Line2TotalIncome, false),
    QFIL_BOTH("line 3", r::kW2Line3Adjustments, false),
    QFIL_BOTH("line 4", r::kW2Line4Magi, false),
    QFIL_BOTH("line 5", r::kW2Line5Room, false),
    QFIL_BOTH("line 6", r::kW2Line6Limit, false),
    QFIL_BOTH("line 7", r::kW2Line7Compensation, false),
    QFIL_BOTH("line 8", r::kW2Line8Allowed, false),
    QFIL_BOTH("line 9", r::kW2Line9Smallest, false),
    QFIL_BOTH("line 10", r::kW2Line10Deductible, false),
    QFIL_BOTH("line 11", r::kW2Line11Nondeductible, false),
};
#undef QFIL_BOTH
constexpr FieldDecl kWI2NFields[] = {
    kCaseField,
    Amount("line 1", r::kS2Line1Compensation), Amount("line 2", r::kS2Line2Own), Amount("line 3", r::kS2Line3Room),
    Amount("line 4", r::kS2Line4Allowed), Amount("line 5", r::kS2Line5Limit), Amount("line 6", r::kS2Line6OwnDeduction),
    Amount("line 7", r::kS2Line7Left), Amount("line 8", r::kS2Line8Smallest), Amount("line 9", r::kS2Line9Deductible),
    Amount("line 10", r::kS2Line10Nondeductible),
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
  F(o + r::kW2Line1UpperLimit) = c.upper;
  F(o + r::kW2Line2TotalIncome) = Summary(summary::kTotalIncome);
  F(o + r::kW2Line3Adjustments) = Sub(Summary(summary::kTotalIncome), c.magi);
  F(o + r::kW2Line4Magi) = c.magi;
  if (c.upper <= c.magi) {
    c.value = 0;
    return;
  }
  F(o + r::kW2Line5Room) = Sub(c.upper, c.magi);
  if (F(o + r::kW2Line5Room) >= kPhaseOutWidth) {
    c.value = 1;
    return;
  }
  F(o + r::kW2Line6Limit) = ReducedLimit(kReductionRate, F(o + r::kW2Line5Room));
  F(o + r::kW2Line7Compensation) = F(o + r::kTotalCompensation);
  F(o + r::kW2Line8Allowed) = F(o + r::kContributionsAllowed);
  F(o + r::kW2Line9Smallest) =
      MinAmt(MinAmt(F(o + r::kW2Line6Limit), F(o + r::kW2Line7Compensation)), F(o + r::kW2Line8Allowed));
  F(o + r::kW2Line10Deductible) = NonNeg(Sub(F(o + r::kW2Line9Smallest), F(o + r::kChosenNondeductible)));
  F(o + r::kW2Line11Nondeductible) =
      MinAmt(F(o + r::kW2Line7Compensation), F(o + r::kW2Line8Allowed)) - F(o + r::kW2Line10Deductible);
  F(o + r::kDeductionLimit) = F(o + r::kW2Line9Smallest);
  F(o + r::kDeduction) = F(o + r::kW2Line10Deductible);
  F(o + r::kNondeductible) = F(o + r::kW2Line11Nondeductible);
  if (!c.spousal) return;
  F(r::kS2Line1Compensation) = MinAmt(F(r::kW2Line7Compensation), kMaxWithSpousal);
  F(r::kS2Line2Own) = Add({F(r::kW2Line10Deductible), F(r::kW2Line11Nondeductible)});
  F(r::kS2Line3Room) = NonNeg(Sub(F(r::kS2Line1Compensation), F(r::kS2Line2Own)));
  F(r::kS2Line4Allowed) = MinAmt(F(r::kS2Line3Room), F(kSpouse + r::kContributionsAllowed));
  F(r::kS2Line5Limit) = ReducedLimit(kSpousalRate, F(r::kW2Line5Room));
  F(r::kS2Line6OwnDeduction) = F(r::kW2Line10Deductible);
  F(r::kS2Line7Left) = NonNeg(Sub(F(r::kS2Line5Limit), F(r::kS2Line6OwnDeduction)));
  F(r::kS2Line8Smallest) = MinAmt(MinAmt(F(r::kW2Line6Limit), F(r::kW2Line7Compensation)),
                          MinAmt(F(r::kS2Line4Allowed), F(r::kS2Line7Left)));
  F(r::kS2Line9Deductible) = NonNeg(Sub(F(r::kS2Line8Smallest), F(kSpouse + r::kChosenNondeductible)));
  F(r::kS2Line10Nondeductible) = NonNeg(Sub(F(r::kS2Line4Allowed), F(r::kS2Line9Deductible)));
  F(kSpouse + r::kDeductionLimit) = F(r::kS2Line8Smallest);
  F(kSpouse + r::kDeduction) = F(r::kS2Line9Deductible);
  F(kSpouse + r::kNondeductible) = F(r::kS2Line10Nondeductible);
}

// Worksheet 1: the full deduction.
void Worksheet1(const IraCase& c) {
  for (int p = 0; p < c.persons; ++p) {
    int o = kSpouse * p;
    F(o + r::kW1Line1Allowed) = F(o + r::kContributionsAllowed);
    F(o + r::kW1Line2Compensation) = F(o + r::kTotalCompensation);
    F(o + r::kW1Line3Smaller) = MinAmt(F(o + r::kW1Line1Allowed), F(o + r::kW1Line2Compensation));
    F(o + r::kW1Line4Deductible) = NonNeg(Sub(F(o + r::kW1Line3Smaller), F(o + r::kChosenNondeductible)));
    F(o + r::kDeductionLimit) = F(o + r::kW1Line3Smaller);
    F(o + r::kDeduction) = F(o + r::kW1Line4Deductible);
    F(o + r::kNondeductible) = NonNeg(Sub(F(o + r::kW1Line3Smaller), F(o + r::kW1Line4Deductible)));
  }
  if (!c.spousal) return;
  F(r::kS1Line5Compensation) = MinAmt(F(r::kW1Line2Compensation), kMaxWithSpousal);
  F(r::kS1Line6Own) = F(r::kW1Line3Smaller);
  F(r::kS1Line7Room) = Sub(F(r::kS1Line5Compensation), F(r::kS1Line6Own));
  F(r::kS1Line8Allowed) = F(kSpouse + r::kContributionsAllowed);
  F(r::kS1Line9Limit) = MinAmt(F(r::kS1Line7Room), F(r::kS1Line8Allowed));
  F(r::kS1Line10Deductible) = NonNeg(Sub(F(r::kS1Line9Limit), F(kSpouse + r::kChosenNondeductible)));
  F(kSpouse + r::kDeductionLimit) = F(r::kS1Line9Limit);
  F(kSpouse + r::kDeduction) = F(r::kS1Line10Deductible);
  F(kSpouse + r::kNondeductible) = NonNeg(Sub(F(r::kS1Line9Limit), F(r::kS1Line10Deductible)));
}

// No deduction: every allowed contribution is nondeductible.
void NoDeduction(const IraCase& c) {
  for (int p = 0; p < c.persons; ++p) {
    int o = kSpouse * p;
    F(o + r::kDeduction) = 0;
    F(o + r::kDeductionLimit) = 0;
    F(o + r::kNondeductible) = MinAmt(F(o + r::kTotalCompensation), F(o + r::kContributionsAllowed));
  }
  if (!c.spousal) return;
  F(kSpouse + r::kDeduction) = 0;
  F(kSpouse + r::kDeductionLimit) = 0;
  F(kSpouse + r::kNondeductible) =
      MinAmt(Sub(MinAmt(F(r::kTotalCompensation), kMaxWithSpousal), F(r::kSmaller)), F(kSpouse + r::kContributionsAllowed));
}

void ComputeIra() {
  for (int i : {r::kContributionsAllowed, r::kCompensation, r::kTotalCompensation, r::kDeductionLimit,
                r::kDeduction, r::kNondeductible, r::kSmaller})
    F(kSpouse + i) = 0;
  ZeroFields(r::kW1Line1Allowed, kSpouse - 1);
  ZeroFields(r::kSpouseW1Line1Allowed, kLastWorksheetField);
  IraCase c{};
  c.magi = Summary(summary::kTotalIncome) - Summary(summary::kAdjustmentsLessIra);
  F(r::kModifiedAgi) = c.magi;
  bool covered = RecordText(r::kCoveredByPlan) == 'Y';
  c.spousal = RecordText(r::kSpousalIra) == 'Y' && g_joint;
  int status = g_filingStatusIndex < 0 || g_filingStatusIndex > 4 ? 0 : g_filingStatusIndex;
  c.upper = kUpperLimit[status];
  if (g_separate && RecordText(r::kLivedApart) == 'Y') c.upper = kUpperLivedApart;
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
    F(o + r::kContributionsAllowed) = MinAmt(Add({F(o + r::kContributions1996), F(o + r::kContributions1995)}), kMaxContribution);
    F(o + r::kCompensation) = Add({NonNeg(Summary(summary::kSeLine3 + p)), Summary(summary::kWages + p),
                                -int64_t{line27Of[p]}, -int64_t{Summary(summary::kHalfSeTax + p)}});
    F(o + r::kTotalCompensation) = Add({F(o + r::kCompensation), F(o + r::kOtherCompensation)});
    F(o + r::kSmaller) = MinAmt(F(o + r::kTotalCompensation), F(o + r::kContributionsAllowed));
  }
  if (c.spousal) {
    F(kSpouse + r::kContributionsAllowed) =
        MinAmt(Add({F(kSpouse + r::kContributions1996), F(kSpouse + r::kContributions1995)}), kMaxContribution);
    F(kSpouse + r::kSmaller) =
        MinAmt(Sub(MinAmt(F(r::kTotalCompensation), kMaxWithSpousal), F(r::kSmaller)), F(kSpouse + r::kContributionsAllowed));
  }

  if (!covered || c.magi <= kLowerLimit[status]) c.value = 1;
  else if (c.magi <= c.upper) c.value = 2;
  else c.value = 0;

  if (c.value == 2)
    for (int p = 0; p < c.persons; ++p) Worksheet2(c, p);
  if (c.value == 1) Worksheet1(c);
  if (c.value == 0) NoDeduction(c);

  F(r::kWorksheetUsed) = c.value;
  SharedText(shared_text::kIraWorksheetCase) = char('0' + c.value);
  Summary(summary::kIraDeduction) = F(r::kDeduction);
  Summary(summary::kIraDeduction + 1) = F(kSpouse + r::kDeduction);
  Summary(summary::kNondeductibleIra) = F(r::kNondeductible);
  Summary(summary::kNondeductibleIra + 1) = F(kSpouse + r::kNondeductible);
  int32_t bits = PresenceBits();
  if ((Summary(summary::kNondeductibleIra) != 0 && !(bits & presence::kForm8606Taxpayer)) ||
      (Summary(summary::kNondeductibleIra + 1) != 0 && !(bits & presence::kForm8606Spouse)))
    RaiseDiagnostic(kDiagNeed8606);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_WI.size()> g_fields_WI =
    JoinFieldDecls(kScreenMarks_WI, kWIFields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_WI1.size()> g_fields_WI1 =
    JoinFieldDecls(kScreenMarks_WI1, kWI1Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_WI2.size()> g_fields_WI2 =
    JoinFieldDecls(kScreenMarks_WI2, kWI2Fields, r::kFields);
constinit std::array<FieldEntry, kScreenMarks_WI2N.size()> g_fields_WI2N =
    JoinFieldDecls(kScreenMarks_WI2N, kWI2NFields, r::kFields);

int32_t RoundUpTo(int32_t x, int32_t u) { return (x + u - 1) / u * u; }

int IraHandler(int mode) {
  if (mode == kModeCompute) ComputeIra();
  return 1;
}
