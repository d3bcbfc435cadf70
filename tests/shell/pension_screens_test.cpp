// The pension, social security and IRA worksheets typed on their screens:
// a simplified-method column and its totals on page 2, the benefits
// worksheet with the "D" marker, and an IRA of a covered worker with the
// reduced deduction shown on Worksheet 2.
#include <string>

#include "schedules_fixture.h"

namespace {

class WorksheetScreensTest : public ReturnFixture {
 protected:
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

TEST_F(WorksheetScreensTest, PensionColumnAndTotals) {
  // Column (a) only: each Enter past columns (b) and (c).
  ASSERT_TRUE(Run("WP", "Acme<Enter><Enter><Enter>12000<Enter><Enter><Enter>26000<Enter><Enter>"
                        "<Enter>62<Enter><Enter><Enter>12<Enter><PgDn>"));
  EXPECT_EQ(Cell(46, 4, 4), "Acme");
  EXPECT_EQ(Amount(46, 8), "240");
  EXPECT_EQ(Amount(46, 9), "108.33");
  EXPECT_EQ(Amount(46, 11), "1,300");
  EXPECT_EQ(Amount(46, 20), "10,700");
  ASSERT_TRUE(Run("WP2", "900<Enter>Railroad annuity<Enter>3000<Enter>3000<Enter>"
                         "100<Enter><PgUp>"));
  EXPECT_EQ(Amount(48, 9), "12,000");
  EXPECT_EQ(Amount(48, 17), "15,000");
  EXPECT_EQ(Amount(59, 17), "13,700");
  EXPECT_EQ(Amount(70, 17), "1,000");
  EXPECT_EQ(Summary(summary::kPensionsTaxable), 13700);
  EXPECT_EQ(Summary(summary::kPensionWithheld), 1000);
  EXPECT_EQ(Stored("W040", 62), 0);
  EXPECT_EQ(Stored("W040", 61), 3000);
}

TEST_F(WorksheetScreensTest, BenefitsOfASeparateReturnLivingApart) {
  SetStatus(3);
  Summary(summary::kIncomeLessSocSec) = 25000;
  ASSERT_TRUE(Run("WS", "Pat Doe<Enter>10000<Enter><Enter><Enter>y<Enter><PgDn>"));
  EXPECT_EQ(Amount(70, 4), "10,000");
  EXPECT_EQ(Amount(70, 8), "30,000");
  EXPECT_EQ(Cell(68, 12, 1), "D");
  EXPECT_EQ(Amount(70, 12), "25,000");
  EXPECT_EQ(Amount(70, 21), "2,500");
  EXPECT_EQ(SharedText(shared_text::kLine20aMarker), 'D');
  EXPECT_EQ(Summary(summary::kSocSecTaxable), 2500);
}

TEST_F(WorksheetScreensTest, CoveredWorkerGetsTheReducedDeduction) {
  Summary(summary::kWages) = 30000;
  Summary(summary::kTotalIncome) = 30060;
  ASSERT_TRUE(Run("WI", "y<Enter><Enter><Enter>1500<Enter>500<Enter><PgDn>"));
  EXPECT_EQ(Amount(78, 7), "2");
  EXPECT_EQ(Amount(59, 11), "2,000");
  EXPECT_EQ(Amount(59, 15), "30,000");
  EXPECT_EQ(Amount(59, 19), "990");    // 20% of 4,940 = 988, rounded up to $10
  EXPECT_EQ(Amount(59, 21), "990");
  EXPECT_EQ(Amount(59, 22), "1,010");
  EXPECT_EQ(Summary(summary::kIraDeduction), 990);
  EXPECT_EQ(SharedText(shared_text::kIraWorksheetCase), '2');
  EXPECT_FALSE(Run("WI2", ""));
  EXPECT_EQ(Amount(59, 9), "35,000");
  EXPECT_EQ(Amount(59, 13), "4,940");
  EXPECT_EQ(Amount(59, 14), "990");
  EXPECT_EQ(Amount(59, 19), "1,010");
}

}  // namespace
