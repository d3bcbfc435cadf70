// Whole returns typed the way a user types them on the Schedule A and B
// screens, then brought up to date by the complete calculation and checked
// line by line against figures worked by hand from the 1995 instructions.
// The adjusted gross income and the W-2 state tax stand in the summary as
// Form 1040 and the W-2 totals post them.
#include <string>

#include "forms/diagnostics.h"
#include "schedules_fixture.h"

namespace {

class ScheduleReturnTest : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    Isolate();
  }
  // The amount in the 10-cell field at (column, row) as the screen shows
  // it, without its blanks.
  static std::string Amount(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // Shows a screen (the script ends while it waits for a key).
  void Show(const char* id) { EXPECT_FALSE(Run(id, "")); }
};

TEST_F(ScheduleReturnTest, ItemizedDeductionsAboveTheStandardDeduction) {
  Summary(summary::kAgi) = 45000;
  Summary(summary::kW2StateWithheld) = 1800;
  // Medical expenses 3,000: under 7.5% of AGI (3,375).
  ASSERT_TRUE(Run("AM", "Doctor<Enter>2000<Enter>Dentist<Enter>1000<Enter><PgDn>"));
  ASSERT_TRUE(Run("AT", "<Enter><Enter>2400<Enter><PgDn>"));
  ASSERT_TRUE(Run("AI", "7500<Enter><PgDn>"));
  ASSERT_TRUE(Run("AC", "1<Enter>50<Enter>Church<Enter>1200<Enter>"
                        "2<Enter>30<Enter>Clothing<Enter>300<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  Show("AM");
  EXPECT_EQ(Amount(57, 10), "3,000");   // line 1
  EXPECT_EQ(Amount(44, 12), "45,000");  // line 2
  EXPECT_EQ(Amount(57, 13), "3,375");   // line 3
  EXPECT_EQ(Stored("A010", 7), 0);      // line 4
  Show("AW");
  EXPECT_EQ(Amount(70, 7), "13,200");   // 1,800 + 2,400 + 7,500 + 1,500

  // A hospital bill of 2,500 brings the medical expenses over the floor.
  ASSERT_TRUE(Run("AM", "<Enter><Enter><Enter><Enter>Hospital<Enter>2500<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  Show("AM");
  EXPECT_EQ(Amount(57, 10), "5,500");
  EXPECT_EQ(Amount(70, 15), "2,125");
  Show("AT");
  EXPECT_EQ(Amount(44, 6), "1,800");  // withheld, from the W-2s
  EXPECT_EQ(Amount(57, 8), "1,800");  // line 5
  EXPECT_EQ(Amount(70, 13), "4,200"); // line 9
  Show("AC");
  EXPECT_EQ(Amount(57, 14), "1,200"); // line 15
  EXPECT_EQ(Amount(57, 15), "300");   // line 16
  EXPECT_EQ(Amount(70, 18), "1,500"); // line 18
  Show("AW");
  EXPECT_EQ(Amount(57, 4), "15,325");
  EXPECT_EQ(Amount(70, 7), "15,325");
  EXPECT_EQ(Summary(summary::kSchATotal), 15325);
  EXPECT_EQ(Summary(summary::kSchAMedical), 2125);
  EXPECT_EQ(Summary(summary::kSchATaxes), 4200);
  EXPECT_EQ(Summary(summary::kSchAMortgageInterest), 7500);
}

TEST_F(ScheduleReturnTest, OverallLimitReducesTheItemizedDeductions) {
  struct Case {
    int status;
    int32_t agi;
    const char* line7;
    const char* line8;
    const char* line28;
  } cases[] = {
      // 150,000 - 114,700 = 35,300; 3% = 1,059.
      {1, 150000, "35,300", "1,059", "31,941"},
      // Married filing separately: 70,000 - 57,350 = 12,650; 3% = 379.50.
      {3, 70000, "12,650", "380", "32,620"},
  };
  Summary(summary::kW2StateWithheld) = 9000;
  ASSERT_TRUE(Run("AT", "<Enter><Enter>6000<Enter><PgDn>"));
  ASSERT_TRUE(Run("AI", "14000<Enter><Enter><Enter><Enter><Enter><Enter>1000<Enter><PgDn>"));
  ASSERT_TRUE(Run("AC", "1<Enter>50<Enter>United Way<Enter>3000<Enter><PgDn>"));
  for (const Case& c : cases) {
    SetStatus(c.status);
    Summary(summary::kAgi) = c.agi;
    Calculate();
    Show("AW");
    EXPECT_EQ(Amount(57, 10), "33,000");  // worksheet line 1
    EXPECT_EQ(Amount(57, 11), "1,000");   // line 2: investment interest
    EXPECT_EQ(Amount(57, 13), "32,000");
    EXPECT_EQ(Amount(57, 14), "25,600");  // 80%
    EXPECT_EQ(Amount(57, 18), c.line7);
    EXPECT_EQ(Amount(57, 19), c.line8);
    EXPECT_EQ(Amount(57, 20), c.line8);
    EXPECT_EQ(Amount(70, 21), c.line28);
    EXPECT_EQ(Amount(70, 7), c.line28);
  }
}

TEST_F(ScheduleReturnTest, InterestOverFourHundredNeedsPartIII) {
  ASSERT_TRUE(Run("BI", "First Savings Bank<Enter>350<Enter><Enter>"
                        "City of Springfield bonds<Enter>200<Enter>200<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 1);
  EXPECT_EQ(Trimmed(3), "Must answer Sch B, part III since more than $400 interest/dividends");
  EXPECT_EQ(Summary(summary::kGrossInterest), 550);
  EXPECT_EQ(Summary(summary::kTaxExemptInterest), 200);
  EXPECT_EQ(Summary(summary::kTaxableInterest), 350);
  Show("BI");
  EXPECT_EQ(Amount(70, 16), "550");
  EXPECT_EQ(Amount(70, 17), "200-");
  EXPECT_EQ(Amount(70, 21), "350");
  // Stored: shown again by a restart.
  Reopen();
  EXPECT_EQ(Stored("CALC", 0), kDiagMustAnswerScheduleB3);

  ASSERT_TRUE(Run("BF", "n<Enter><Enter>n<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 0);
  EXPECT_EQ(Trimmed(3), "");
  EXPECT_FALSE(OnFile("CALC"));
}

TEST_F(ScheduleReturnTest, DividendsWithCapitalGainDistributions) {
  // 1,500 gross of which 100 nontaxable; 400 capital gain distributions on
  // line 7 (the only enterable field after the payers: Shift-Tab from the
  // first field wraps to it).
  ASSERT_TRUE(Run("BD", "Growth Fund<Enter>1500<Enter>100<Enter><PgDn>"));
  ASSERT_TRUE(Run("BD", "<s-tab>400<Enter><PgDn>"));
  Calculate();
  Show("BD");
  EXPECT_EQ(Amount(70, 18), "1,500");
  EXPECT_EQ(Amount(57, 19), "400");
  EXPECT_EQ(Amount(57, 20), "100");
  EXPECT_EQ(Amount(70, 21), "500");
  EXPECT_EQ(Amount(70, 22), "1,000");
  EXPECT_EQ(Summary(summary::kOrdinaryDividends), 1000);
  EXPECT_EQ(Summary(summary::kCapitalGainDistributions), 400);
  EXPECT_EQ(Summary(summary::kGrossDividends), 1500);
  // Over 400 of dividends: Part III is needed too.
  EXPECT_EQ(DiagnosticAt(0), kDiagMustAnswerScheduleB3);
}

TEST_F(ScheduleReturnTest, ContributionsOverTheAgiLimitAndNonCashGifts) {
  Summary(summary::kAgi) = 10000;
  ASSERT_TRUE(Run("AC", "1<Enter>20<Enter>Foundation<Enter>3000<Enter>"
                        "2<Enter>50<Enter>Furniture<Enter>4000<Enter><PgDn>"));
  EXPECT_EQ(Calculate(), 2);
  EXPECT_EQ(Trimmed(3), "Schedule A contributions reduced by AGI limitation");
  EXPECT_EQ(Trimmed(4), "Sch A, non-cash contributions over $500, be sure to file Form 8283");
  Show("AC");
  EXPECT_EQ(Amount(57, 7), "2,000");
  EXPECT_EQ(Amount(57, 8), "3,000");
  EXPECT_EQ(Amount(44, 19), "2,000");
  // A kind outside 1 to 3 is refused with its message.
  EXPECT_FALSE(Run("AC", "4<Enter>"));
  EXPECT_NE(plat::headless::Screen().at(0).size(), 0u);
  bool shown = false;
  for (const auto& row : plat::headless::Screen())
    shown = shown || row.find("MUST BE 1, 2 or 3") != std::string::npos;
  EXPECT_TRUE(shown);
}

}  // namespace
