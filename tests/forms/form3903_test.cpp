// Form 3903: the distance test, the deduction, and reimbursements above the
// expenses posted as wages.
#include <gtest/gtest.h>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

using Form3903Test = FormsTest;

// 1995 Form 3903: line 3 (line 1 - line 2) must be at least 50 miles, else
// the moving expenses cannot be deducted; line 9 = line 6 - line 7.
TEST_F(Form3903Test, DistanceTestThenDeductionOrExcessReimbursement) {
  struct Case {
    const char* what;
    int32_t toNew, toOld, difference, transport, travel, reimbursed, deduction, excess;
  } cases[] = {
      {"50 miles farther", 61, 11, 50, 3000, 2000, 1500, 3500, 0},
      {"49 miles farther", 60, 11, 49, 3000, 2000, 1500, 0, 0},
      {"old workplace farther", 40, 55, 0, 3000, 2000, 1500, 0, 0},
      {"reimbursed above the expenses", 100, 10, 90, 3000, 2000, 6000, 0, 1000},
      {"reimbursed in full", 100, 10, 90, 3000, 2000, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordAmount(1) = c.toNew;
    RecordAmount(2) = c.toOld;
    RecordAmount(4) = c.transport;
    RecordAmount(5) = c.travel;
    RecordAmount(7) = c.reimbursed;
    Form3903Handler(kModeCompute);
    EXPECT_EQ(RecordAmount(3), c.difference);
    EXPECT_EQ(RecordAmount(6), 5000);
    EXPECT_EQ(RecordAmount(8), c.deduction);
    EXPECT_EQ(Summary(summary::kMovingExpenses), c.deduction);
    EXPECT_EQ(Summary(summary::kMovingExcessReimbursement), c.excess);
  }
  EXPECT_EQ(Form3903Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 3903");
}

}  // namespace
