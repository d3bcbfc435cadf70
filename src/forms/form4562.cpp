// Form 4562 (depreciation and amortization) with the letters A-Z: the front
// "4562A" (the section 179 deduction with its dollar and income limits, the
// MACRS and other depreciation, the total of line 21), the listed property
// page "4562B" whose totals are carried to the front of the same letter
// when the page is written, and the vehicles and amortization page "4562C".
#include <cstring>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "forms/work_record.h"
#include "records/4562A.h"
#include "records/4562B.h"
#include "records/4562C.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace a = record_4562a;
namespace b = record_4562b;
namespace c = record_4562c;

// Section 179 limits of 1995; spouses filing separately split the dollar
// limitation, half each.
constexpr int32_t kMaxSection179 = 17500;
constexpr int32_t kMaxSection179Separate = 8750;
constexpr int32_t kSection179Threshold = 200000;

// The business or activity names an instance in the instance list by its
// first 55 characters (the list's index counts text positions from 1).
constexpr int kActivityShown = 55;

constexpr int kVehicles = 6;
constexpr int kVehicleStep = c::kLine30Vehicle2TotalMiles - c::kLine30Vehicle1TotalMiles;

int32_t& F(int n) { return RecordAmount(n); }

void ComputeFront() {
  F(a::kLine1Maximum) = g_separate ? kMaxSection179Separate : kMaxSection179;
  F(a::kLine3Threshold) = kSection179Threshold;
  F(a::kLine4Reduction) = NonNeg(Sub(F(a::kLine2TotalCost), F(a::kLine3Threshold)));
  F(a::kLine5DollarLimitation) = NonNeg(Sub(F(a::kLine1Maximum), F(a::kLine4Reduction)));
  F(a::kLine8TotalElectedCost) =
      Add({F(a::kLine6ElectedCost1), F(a::kLine6ElectedCost2), F(a::kLine7ListedProperty)});
  F(a::kLine9TentativeDeduction) = MinAmt(F(a::kLine5DollarLimitation), F(a::kLine8TotalElectedCost));
  if (F(a::kLine9TentativeDeduction) == 0 && F(a::kLine10CarryoverFrom1994) == 0)
    F(a::kLine5DollarLimitation) = 0;
  F(a::kLine11IncomeLimitation) = MinAmt(NonNeg(F(a::kLine11BusinessIncome)), F(a::kLine5DollarLimitation));
  F(a::kLine12Section179Deduction) =
      MinAmt(Add({F(a::kLine9TentativeDeduction), F(a::kLine10CarryoverFrom1994)}),
             F(a::kLine11IncomeLimitation));
  F(a::kLine13CarryoverTo1996) = Add({F(a::kLine9TentativeDeduction),
                                      -int64_t{F(a::kLine12Section179Deduction)},
                                      F(a::kLine10CarryoverFrom1994)});
  // Line 21: the deductions of lines 15a-16c (fields 20-32), 17-20 and 12.
  F(a::kLine20Total) = Add({SumFields(a::kLine14aDeduction, a::kLine18AcrsAndOther),
                            F(a::kLine12Section179Deduction)});
}

// Lines 7 and 20 of the front from the listed property page of the same
// letter, so that a front read again (after an erase too) shows them.
void LinkListedProperty() {
  char key[7];
  FormatKey(key, "4562B");
  key[5] = g_recordKey[5];
  ReadWorkRecord(key);
  F(a::kLine7ListedProperty) = WorkAmount(b::kLine26TotalElectedCost);
  F(a::kLine19ListedProperty) = WorkAmount(b::kLine25TotalDepreciation);
}

void ComputeListed() {
  F(b::kLine25TotalDepreciation) = SumFields(b::kLine23Row1Depreciation, b::kLine24Row3Depreciation);
  F(b::kLine26TotalElectedCost) = SumFields(b::kLine23Row1ElectedCost, b::kLine23Row3ElectedCost);
}

// Lines 7 and 20 of the front come from the listed property page just
// written: the front of the same letter is read into the screen's record,
// recomputed and written.
void CarryListedToFront() {
  const int32_t depreciation = F(b::kLine25TotalDepreciation);
  const int32_t elected = F(b::kLine26TotalElectedCost);
  char key[7];
  FormatKey(key, "4562A");
  key[5] = g_recordKey[5];
  RecordDescriptor* record = CurrentRecord();
  const bool found = GetRec(record, key) == 1;
  int32_t before[200];
  const int n = record->n < 200 ? record->n : 200;
  std::memcpy(before, record->values, sizeof(int32_t) * size_t(n));
  RecordText(a::kFormLetter) = key[5];
  F(a::kLine7ListedProperty) = elected;
  F(a::kLine19ListedProperty) = depreciation;
  ComputeFront();
  // A front on file whose amounts now differ is written even when the
  // totals went back to 0, so that it does not keep the old ones.
  if (found && std::memcmp(before, record->values, sizeof(int32_t) * size_t(n)) != 0)
    record->changed = true;
  PutRec(record, (depreciation != 0 || elected != 0) ? 1 : 0);
}

void ComputeVehiclesAndAmortization() {
  for (int k = 0; k < kVehicles; ++k) {
    const int v = kVehicleStep * k;
    F(c::kLine30Vehicle1TotalMiles + v) =
        Add({F(c::kLine27Vehicle1BusinessMiles + v), F(c::kLine28Vehicle1CommutingMiles + v),
             F(c::kLine29Vehicle1OtherMiles + v)});
  }
  F(c::kLine41Total) = SumFields(c::kLine39Amortization1, c::kLine40Before1995);
}

}  // namespace

int Form4562FrontHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = a::kBusinessOrActivity + 1;
      g_instanceNameLength = kActivityShown;
      g_eraseText = "ERASE FRONT OF THIS FORM 4562";
      break;
    case kModeRecordRead:
      LinkListedProperty();
      break;
    case kModeCompute:
      ComputeFront();
      break;
    default:
      break;
  }
  return result;
}

int Form4562ListedHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = 0;
      g_instanceNameLength = 0;
      break;
    case kModeCompute:
      ComputeListed();
      break;
    case kModeAfterSave:
      CarryListedToFront();
      break;
    default:
      break;
  }
  return result;
}

int Form4562VehicleHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = 0;
      g_instanceNameLength = 0;
      break;
    case kModeCompute:
      ComputeVehiclesAndAmortization();
      break;
    default:
      break;
  }
  return result;
}
