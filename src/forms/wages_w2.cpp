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
#include "records/0010.h"
#include "records/W010.h"
#include "screens/field_decl.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace r = record_w010;

// An amount in cents: two decimals, ten digits.
constexpr FieldDecl Cents(const char* name, int index, Entry entry) {
  return {.name = name, .kind = kKindDecimalFirst + 1, .index = index, .length = 10,
          .enterable = entry == Entry::kTyped};
}

constexpr FieldDecl kW2Fields[] = {
    TextAt("W-2 letter", r::kW2Letter, r::kW2LetterLength, Entry::kComputed, Letters::kUpper),
    {.name = "employee T or S", .kind = kKindTaxpayerSpouse, .index = r::kEmployee + 1,
     .length = r::kEmployeeLength, .enterable = true},
    SsnAt("employee's SSN", r::kEmployeeSsn, Entry::kComputed),
    TextAt("employer ID number", r::kBoxBEmployerId, r::kBoxBEmployerIdLength, Entry::kTyped,
           Letters::kUpper),
    TextAt("state employer ID", r::kBox17StateEmployerId, r::kBox17StateEmployerIdLength,
           Entry::kTyped, Letters::kUpper),
    TextAt("employer's name", r::kBoxCEmployerName, r::kBoxCEmployerNameLength),
    TextAt("employer's address", r::kBoxCEmployerAddress, r::kBoxCEmployerAddressLength),
    Cents("box 1 wages", r::kBox1Wages, Entry::kTyped),
    Cents("church employee income", r::kChurchEmployeeIncome, Entry::kTyped),
    Cents("box 2 federal tax withheld", r::kBox2FederalWithheld, Entry::kTyped),
    Cents("box 3 social security wages", r::kBox3SocialSecurityWages, Entry::kTyped),
    Cents("box 4 social security tax", r::kBox4SocialSecurityTax, Entry::kTyped),
    Cents("maximum per employer", r::kSocialSecurityMaximum, Entry::kComputed),
    Cents("box 4 limited", r::kBox4Limited, Entry::kComputed),
    Cents("box 5 Medicare wages", r::kBox5MedicareWages, Entry::kTyped),
    Cents("box 6 Medicare tax", r::kBox6MedicareTax, Entry::kTyped),
    Cents("box 7 social security tips", r::kBox7SocialSecurityTips, Entry::kTyped),
    Cents("box 9 advance EIC", r::kBox9AdvanceEic, Entry::kTyped),
    Cents("box 18 state tax", r::kBox18StateTax, Entry::kTyped),
    Cents("box 21 local tax", r::kBox21LocalTax, Entry::kTyped),
};

// Amount fields 10 to 19 of a W-2 (box 9 to box 21) and the taxpayer's
// summary field each one is posted to; the spouse's is the next field.
constexpr int kFirstPosted = r::kBox9AdvanceEic;
constexpr int kPostedCount = r::kBox21LocalTax - r::kBox9AdvanceEic + 1;
constexpr int kPostingSlot[kPostedCount] = {
    summary::kAdvanceEic,  summary::kW2FederalWithheld, summary::kW2Wages,
    summary::kSeW2Amount,  summary::kSocSecTaxWithheld, summary::kSocSecWages,
    summary::kW2Field16,   summary::kW2Field17,         summary::kW2StateWithheld,
    summary::kFurtherStateWithheld,
};

// Social security wages and tips (box 3 + box 7); on no screen.
constexpr int kSocSecWagesAndTips = 15;

constexpr char kW2Key[] = "W010  ";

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
    int o = OwnerOf(WorkText(r::kEmployee));
    for (int k = 0; k < kPostedCount; ++k)
      g_accumulator.cents[o][k] += WorkAmount(kFirstPosted + k);
  }
}

// The W-2's own computed fields.
void ComputeW2() {
  RecordAmount(r::kSocialSecurityMaximum) = kMaxSocialSecurityTaxCents;
  RecordAmount(r::kBox4Limited) =
      MinAmt(RecordAmount(r::kBox4SocialSecurityTax), RecordAmount(r::kSocialSecurityMaximum));
  RecordAmount(kSocSecWagesAndTips) =
      Add({RecordAmount(r::kBox3SocialSecurityWages), RecordAmount(r::kBox7SocialSecurityTips)});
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
  int owner = PersonIndex(RecordText(r::kEmployee));
  int from = owner ? record_0010::kSpouseSsn : record_0010::kSsn;
  for (int i = 0; i < r::kEmployeeSsnLength; ++i)
    RecordText(r::kEmployeeSsn + i) = SharedText(from + i);
  ComputeW2();
  PostTotals(true, owner);
}

void AddLoadedW2() {
  int owner = PersonIndex(RecordText(r::kEmployee));
  if (g_spouseOnNonJoint) g_accumulator.spouseOnNonJoint = true;
  ComputeW2();
  for (int k = 0; k < kPostedCount; ++k)
    g_accumulator.cents[owner][k] += RecordAmount(kFirstPosted + k);
  if (RecordAmount(r::kBox4SocialSecurityTax) > RecordAmount(r::kSocialSecurityMaximum))
    RaiseDiagnostic(kDiagExcessFicaOneEmployer);
}

}  // namespace

constinit std::array<FieldEntry, kScreenMarks_W2.size()> g_fields_W2 =
    JoinFieldDecls(kScreenMarks_W2, kW2Fields, r::kFields);

bool W2SpouseOnNonJoint() { return g_accumulator.spouseOnNonJoint; }

int W2Handler(int mode) {
  int result = StandardInstanceHandling(mode, kLettersAToZ);
  switch (mode) {
    case kModeOpen:
      // The employer's name names the instance in the list of W-2s.
      g_instanceNameIndex = r::kBoxCEmployerName + 1;
      g_instanceNameLength = r::kBoxCEmployerNameLength;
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
