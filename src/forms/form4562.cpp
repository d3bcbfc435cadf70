// Form 4562 (depreciation and amortization) with the letters A-Z: the front
// "4562A" (the section 179 deduction with its dollar and income limits, the
// MACRS and other depreciation, the total of line 20), the listed property
// page "4562B" whose totals are carried to the front of the same letter
// when the page is written, and the vehicles and amortization page "4562C".
#include <cstring>

#include "forms/arithmetic.h"
#include "forms/current_record.h"
#include "forms/return_summary.h"
#include "forms/supporting_forms_screens.h"
#include "forms/work_record.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

// Section 179 limits of 1995; spouses filing separately split the dollar
// limitation, half each.
constexpr int32_t kMaxSection179 = 17500;
constexpr int32_t kMaxSection179Separate = 8750;
constexpr int32_t kSection179Threshold = 200000;

// The business or activity names an instance in the instance list.
constexpr int kActivityIndex = 11;
constexpr int kActivityShown = 55;

constexpr int kVehicles = 6;

int32_t& F(int n) { return RecordAmount(n); }

void ComputeFront() {
  F(70) = g_separate ? kMaxSection179Separate : kMaxSection179;
  F(72) = kSection179Threshold;
  F(73) = NonNeg(Sub(F(71), F(72)));
  F(74) = NonNeg(Sub(F(70), F(73)));
  F(82) = Add({F(3), F(4), F(75)});
  F(76) = MinAmt(F(74), F(82));
  if (F(76) == 0 && F(78) == 0) F(74) = 0;
  F(77) = MinAmt(NonNeg(F(81)), F(74));
  F(79) = MinAmt(Add({F(76), F(78)}), F(77));
  F(80) = Add({F(76), -int64_t{F(79)}, F(78)});
  F(43) = Add({SumFields(20, 36), F(79)});
}

// Lines 7 and 19 of the front from the listed property page of the same
// letter, so that a front read again (after an erase too) shows them.
void LinkListedProperty() {
  char key[7];
  FormatKey(key, "4562B");
  key[5] = g_recordKey[5];
  ReadWorkRecord(key);
  F(75) = WorkAmount(41);
  F(33) = WorkAmount(40);
}

void ComputeListed() {
  F(40) = SumFields(20, 25);
  F(41) = SumFields(30, 32);
}

// Lines 7 and 19 of the front come from the listed property page just
// written: the front of the same letter is read into the screen's record,
// recomputed and written.
void CarryListedToFront() {
  const int32_t depreciation = F(40);
  const int32_t elected = F(41);
  char key[7];
  FormatKey(key, "4562A");
  key[5] = g_recordKey[5];
  RecordDescriptor* record = CurrentRecord();
  const bool found = GetRec(record, key) == 1;
  int32_t before[200];
  const int n = record->n < 200 ? record->n : 200;
  std::memcpy(before, record->values, sizeof(int32_t) * size_t(n));
  RecordText(0) = key[5];
  F(75) = elected;
  F(33) = depreciation;
  ComputeFront();
  // A front on file whose amounts now differ is written even when the
  // totals went back to 0, so that it does not keep the old ones.
  if (found && std::memcmp(before, record->values, sizeof(int32_t) * size_t(n)) != 0)
    record->changed = true;
  PutRec(record, (depreciation != 0 || elected != 0) ? 1 : 0);
}

void ComputeVehiclesAndAmortization() {
  for (int k = 0; k < kVehicles; ++k)
    F(1 + 4 * k) = Add({F(2 + 4 * k), F(3 + 4 * k), F(4 + 4 * k)});
  F(50) = SumFields(47, 49);
}

}  // namespace

int Form4562FrontHandler(int mode) {
  int result = StandardInstanceHandling(mode, 0);
  switch (mode) {
    case kModeOpen:
      g_instanceNameIndex = kActivityIndex;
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
