// Records that the complete calculation makes for a person, and what becomes
// of them when their cause goes.
#include <string>

#include "forms/diagnostics.h"
#include "schedules_fixture.h"

namespace {

using CalcCreatedRecordsTest = ReturnFixture;

// A spouse's W-2 with 1,000 of church employee income on a single return:
// the calculation makes the spouse's Schedule SE (924 of net earnings, tax
// 142) and says the spouse does not belong on this return. Once the W-2 is
// erased, the next calculation takes the schedule away with its cause.
TEST_F(CalcCreatedRecordsTest, AScheduleSEMadeForAW2GoesWithIt) {
  Store("W010 A", {{13, 100000}}, " S");
  Calculate();
  ASSERT_TRUE(OnFile("S010 S"));
  EXPECT_EQ(Stored("S010 S", 70), 142);
  EXPECT_TRUE(DiagnosticRaised(kDiagSpouseScheduleSENotJoint));

  ASSERT_TRUE(Run("W2", "<F3>YES<Enter>"));
  ASSERT_FALSE(OnFile("W010 A"));
  Calculate();
  EXPECT_FALSE(OnFile("S010 S"));
  EXPECT_FALSE(DiagnosticRaised(kDiagSpouseScheduleSENotJoint));
  EXPECT_EQ(Summary(summary::kSeTax + 1), 0);
}

// A Schedule SE that holds what the user typed stays, tax or not.
TEST_F(CalcCreatedRecordsTest, AScheduleSEWithEntriesStays) {
  g_lastInstanceKind = 'T';
  g_instanceLetter = 'T';
  ASSERT_TRUE(Run("SE", "<Enter>250<Enter><PgDn>"));  // other nonfarm profit
  ASSERT_TRUE(OnFile("S010 T"));
  Calculate();
  EXPECT_TRUE(OnFile("S010 T"));
  EXPECT_EQ(Stored("S010 T", 70), 0);  // 250 x 92.35% is under 400
}

}  // namespace
