// Amounts that add up past the 32-bit range: twelve Schedule C businesses and
// twelve Schedule F farms with 9,999,999 in every amount a user can type.
// The per-owner sums and the Form 1040 lines that take them are held at the
// limits of the amount fields instead of wrapping (which would also be
// undefined behaviour, caught by the sanitized build).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "forms/complete_calculation.h"
#include "forms/schedule_cf_screens.h"
#include "forms_fixture.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "utility/taxpayer.h"

namespace {

constexpr int32_t kBig = 9'999'999;
constexpr int32_t kLow = std::numeric_limits<int32_t>::min();

bool IsAmountKind(int kind) {
  return kind == kKindAmount || (kind >= kKindWholeAmount && kind <= kKindDecimalLast);
}

// Every enterable amount of every screen whose record is `name` set to kBig
// in the screen record, which is then written under the given letter.
void StoreFullRecord(const char* name, char letter) {
  MakeCurrent(nullptr);
  FormatKey(g_recordKey, name);
  g_recordKey[5] = letter;
  GetRec(&g_screenRecord, g_recordKey);
  for (const ScreenEntry& e : g_screens) {
    if (!e.definition || std::strncmp(e.definition->keyTemplate, name, 5) != 0) continue;
    for (int i = 0; i < e.definition->fieldCount; ++i) {
      const FieldEntry& f = e.fields[i];
      if (FieldEnterable(f) && IsAmountKind(FieldKind(f))) RecordAmount(FieldIndex(f)) = kBig;
    }
  }
  RecordText(0) = letter;  // the instance letter field
  RecordText(1) = 'T';     // the owner
  g_screenRecord.changed = true;
  PutRec(&g_screenRecord, 1);
}

class OverflowTest : public FileFormsTest {
 protected:
  void SetUp() override {
    FileFormsTest::SetUp();
    GetTpr();  // a new return's taxpayer record, as when it is selected
    SetStatus(1);
  }
};

TEST_F(OverflowTest, TwelveFullBusinessesAndFarmsHoldTheSumsAtTheLimits) {
  for (char letter = 'A'; letter < 'A' + 12; ++letter) {
    StoreFullRecord("C010 ", letter);
    StoreFullRecord("F010 ", letter);
  }
  CompleteCalculation();

  // One business: line 3 is 0 (line 2 equals line 1); cost of goods sold is
  // five entered lines less the closing inventory, 4 x 9,999,999; line 7 =
  // 0 - 39,999,996 + 9,999,999 (line 6) = -29,999,997; twelve of them fit.
  EXPECT_EQ(Summary(summary::kSchCGross), 12 * -29'999'997);
  // Every expense line at 9,999,999 makes each net loss about -3.3e8: twelve
  // pass the lower limit, as do the twelve farms' losses.
  EXPECT_EQ(Summary(summary::kSchCNet), kLow);
  EXPECT_EQ(Summary(summary::kSchCNetNonStatutory), kLow);
  EXPECT_EQ(Summary(summary::kSchFNet), kLow);
  EXPECT_EQ(Summary(summary::kSchCNet + 1), 0);  // nothing of the spouse's
}

// The same sums while the user edits: each computation of the twelfth
// business takes back its part and adds it again; no wrap at either step.
TEST_F(OverflowTest, EditingABusinessAtTheLimitStaysAtTheLimit) {
  for (char letter = 'A'; letter < 'A' + 12; ++letter) StoreFullRecord("C010 ", letter);
  CompleteCalculation();
  ASSERT_EQ(Summary(summary::kSchCNet), kLow);
  MakeCurrent(nullptr);
  FormatKey(g_recordKey, "C010 L");
  GetRec(&g_screenRecord, g_recordKey);
  ScheduleCHandler(kModeRecordRead);
  ScheduleCHandler(kModeCompute);
  ScheduleCHandler(kModeCompute);
  EXPECT_EQ(Summary(summary::kSchCNet), kLow);
}

}  // namespace
