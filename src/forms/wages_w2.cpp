// The W-2 form: one record per employer ("W010" with a letter), owned by the
// taxpayer or the spouse, in cents. Every computation posts the totals of
// all W-2s, per person and rounded to dollars, into the return summary: the
// W2Accumulator holds the other W-2s' sums while one is on screen, and all
// of them during the complete calculation (modes 11 to 13).
#include <array>
#include <cstdint>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_operations.h"
#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "forms/work_record.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

constexpr int kCents = kKindDecimalFirst + 1;  // two decimals

constexpr FieldDecl kW2Fields[] = {
    {.name = "W-2 letter", .kind = kKindText, .index = 1, .length = 1, .upper = true},
    {.name = "employee T or S", .kind = kKindTaxpayerSpouse, .index = 2, .length = 1,
     .enterable = true},
    {.name = "employee's SSN", .kind = kKindText, .index = 30, .length = 11},
    {.name = "employer ID number", .kind = kKindText, .index = 52, .length = 15,
     .enterable = true, .upper = true},
    {.name = "state employer ID", .kind = kKindText, .index = 201, .length = 11,
     .enterable = true, .upper = true},
    {.name = "employer's name", .kind = kKindText, .index = 71, .length = 35, .enterable = true},
    {.name = "employer's address", .kind = kKindText, .index = 106, .length = 35,
     .enterable = true},
    {.name = "box 1 wages", .kind = kCents, .index = 12, .length = 10, .enterable = true},
    {.name = "church employee income", .kind = kCents, .index = 13, .length = 10,
     .enterable = true},
    {.name = "box 2 federal tax withheld", .kind = kCents, .index = 11, .length = 10,
     .enterable = true},
    {.name = "box 3 social security wages", .kind = kCents, .index = 5, .length = 10,
     .enterable = true},
    {.name = "box 4 social security tax", .kind = kCents, .index = 1, .length = 10,
     .enterable = true},
    {.name = "maximum per employer", .kind = kCents, .index = 2, .length = 10},
    {.name = "box 4 limited", .kind = kCents, .index = 14, .length = 10},
    {.name = "box 5 Medicare wages", .kind = kCents, .index = 16, .length = 10, .enterable = true},
    {.name = "box 6 Medicare tax", .kind = kCents, .index = 17, .length = 10, .enterable = true},
    {.name = "box 7 social security tips", .kind = kCents, .index = 6, .length = 10,
     .enterable = true},
    {.name = "box 9 advance EIC", .kind = kCents, .index = 10, .length = 10, .enterable = true},
    {.name = "box 18 state tax", .kind = kCents, .index = 18, .length = 10, .enterable = true},
    {.name = "box 21 local tax", .kind = kCents, .index = 19, .length = 10, .enterable = true},
};

// Amount fields 10 to 19 of a W-2 and the taxpayer's summary field each one
// is posted to; the spouse's is the next field.
constexpr int kFirstPosted = 10;
constexpr int kPostedCount = 10;
constexpr int kPostingSlot[kPostedCount] = {
    summary::kAdvanceEic,  summary::kW2FederalWithheld, summary::kW2Wages,
    summary::kSeW2Amount,  summary::kSocSecTaxWithheld, summary::kSocSecWages,
    summary::kW2Field16,   summary::kW2Field17,         summary::kW2StateWithheld,
    summary::kFurtherStateWithheld,
};

// Record fields.
constexpr int kSocSecTax = 1;
constexpr int kSocSecMaximum = 2;
constexpr int kSocSecWagesField = 5;
constexpr int kSocSecTips = 6;
constexpr int kSocSecTaxLimited = 14;
constexpr int kSocSecWagesAndTips = 15;
constexpr int kOwnerText = 1;
constexpr int kSsnText = 29;
constexpr int kSsnLength = 11;
// The taxpayer's and the spouse's social security numbers in the taxpayer
// record.
constexpr int kTaxpayerSsn = 190;
constexpr int kSpouseSsn = 201;

constexpr char kW2Key[] = "W010  ";
// The employer's name names the instance in the list of W-2s.
constexpr int kEmployerNameIndex = 71;
constexpr int kEmployerNameLength = 35;

// Per person and posted field, the sum in cents; 64 bits, so that 26 W-2s
// at the largest amount a field holds cannot overflow.
struct W2Accumulator {
  int64_t cents[2][kPostedCount];
  bool spouseOnNonJoint;
};
W2Accumulator g_accumulator{};

// The owner of a W-2 by its code, without PersonIndex's side effect.
int OwnerOf(char code) { return code == 'S' || code == 's' ? 1 : 0; }

void ClearAccumulator() { g_accumulator = W2Accumulator{}; }

// Fills the accumulator with the sums of every W-2 on file except the one on
// screen, read exactly in cents (so that erasing or editing a W-2 leaves the
// summary equal to the rounded sum of the W-2s that remain).
void AccumulateOtherW2s() {
  ClearAccumulator();
  char letters[27] = {};
  GetSel(letters, kW2Key);
  char key[7] = {};
  for (int i = 0; i < 6; ++i) key[i] = kW2Key[i];
  for (const char* l = letters; *l; ++l) {
    if (*l == g_recordKey[5]) continue;
    key[5] = *l;
    if (!ReadWorkRecord(key)) continue;
    int o = OwnerOf(WorkText(kOwnerText));
    for (int k = 0; k < kPostedCount; ++k) g_accumulator.cents[o][k] += WorkAmount(kFirstPosted + k);
  }
}

// The W-2's own computed fields.
void ComputeW2() {
  RecordAmount(kSocSecMaximum) = kMaxSocialSecurityTaxCents;
  RecordAmount(kSocSecTaxLimited) = MinAmt(RecordAmount(kSocSecTax), RecordAmount(kSocSecMaximum));
  RecordAmount(kSocSecWagesAndTips) = Add({RecordAmount(kSocSecWagesField), RecordAmount(kSocSecTips)});
}

// Posts the accumulator, plus the current W-2 for its owner when
// `withCurrent` is set, into the summary.
void PostTotals(bool withCurrent, int owner) {
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < kPostedCount; ++k) {
      int64_t sum = g_accumulator.cents[p][k];
      if (withCurrent && p == owner) sum += RecordAmount(kFirstPosted + k);
      Summary(kPostingSlot[k] + p) = CentsToDollars(sum);
    }
    Summary(summary::kWages + p) = Add({Summary(summary::k2106ExcessReimbursement + p),
                                        Summary(summary::kW2Wages + p),
                                        Summary(summary::kUnreportedTips + p)});
  }
}

void ComputeAndPost() {
  int owner = PersonIndex(RecordText(kOwnerText));
  int from = owner ? kSpouseSsn : kTaxpayerSsn;
  for (int i = 0; i < kSsnLength; ++i) RecordText(kSsnText + i) = SharedText(from + i);
  ComputeW2();
  PostTotals(true, owner);
}

void AddLoadedW2() {
  int owner = PersonIndex(RecordText(kOwnerText));
  if (g_spouseOnNonJoint) g_accumulator.spouseOnNonJoint = true;
  ComputeW2();
  for (int k = 0; k < kPostedCount; ++k)
    g_accumulator.cents[owner][k] += RecordAmount(kFirstPosted + k);
  if (RecordAmount(kSocSecTax) > RecordAmount(kSocSecMaximum))
    RaiseDiagnostic(kDiagExcessFicaOneEmployer);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_W2.size()> g_fields_W2 =
    JoinFieldDecls(kScreenMarks_W2, kW2Fields);

bool W2SpouseOnNonJoint() { return g_accumulator.spouseOnNonJoint; }

int W2Handler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = kEmployerNameIndex;
      g_instanceNameLength = kEmployerNameLength;
      g_eraseText = "ERASE THIS W-2";
      break;
    case kModeRecordRead:
      AccumulateOtherW2s();
      break;
    case kModeCompute:
      ComputeAndPost();
      break;
    case kModeCalcBegin:
      ClearAccumulator();
      break;
    case kModeCalcInstance:
      AddLoadedW2();
      break;
    case kModeCalcEnd:
      PostTotals(false, 0);
      break;
    default:
      break;
  }
  return result;
}
