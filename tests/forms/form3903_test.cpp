// Form 3903: the distance test, the deduction, and reimbursements above the
// expenses posted as wages.
#include <gtest/gtest.h>

#include "forms/supporting_forms_screens.h"
#include "forms_fixture.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"

namespace {

using Form3903Test = FormsTest;

TEST_F(Form3903Test, DeductionOrExcessReimbursement) {
  struct Case {
    int32_t transport, travel, reimbursed, deduction, excess;
  } cases[] = {
      {3000, 2000, 6000, 0, 1000},
      {3000, 2000, 1500, 3500, 0},
      {3000, 2000, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    RecordAmount(1) = 40;
    RecordAmount(2) = 55;
    RecordAmount(4) = c.transport;
    RecordAmount(5) = c.travel;
    RecordAmount(7) = c.reimbursed;
    Form3903Handler(kModeCompute);
    EXPECT_EQ(RecordAmount(3), 0);  // distances never go below 0
    EXPECT_EQ(RecordAmount(6), 5000);
    EXPECT_EQ(RecordAmount(8), c.deduction);
    EXPECT_EQ(Summary(summary::kMovingExpenses), c.deduction);
    EXPECT_EQ(Summary(summary::kMovingExcessReimbursement), c.excess);
  }
  EXPECT_EQ(Form3903Handler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF FORM 3903");
}

}  // namespace
