// Forms 2106, 2119, 3903, 4562 and 8606 typed on their screens as a user
// types them, then brought up to date by the complete calculation: employee
// business expenses of both spouses reaching Schedule A, a home sale with
// the exclusion and a postponed gain, moving expenses, a section 179
// deduction with MACRS, and a nondeductible IRA basis, checked against
// figures worked by hand from the 1995 forms and instructions.
#include <string>

#include "forms/form1040.h"
#include "records/2106A.h"
#include "records/2119A.h"
#include "schedules_fixture.h"

namespace {

namespace r = record_2106a;

class SupportingFormsTest : public ReturnFixture {
 protected:
  // Runs a taxpayer/spouse screen on the instance of `person`, as when the
  // user comes from another page of that kind with the letter chosen.
  bool RunPerson(const char* id, char person, const std::string& script) {
    g_lastInstanceKind = 'T';
    g_instanceLetter = person;
    return Run(id, script);
  }
  std::string Shown(int column, int row) {
    std::string s = Cell(column, row);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // Form 2106 of the taxpayer: travel 2,000, other 500, meals 1,001, and a
  // car of 20,000 miles, 15,000 for business, by standard mileage.
  void TaxpayerExpenses() {
    ASSERT_TRUE(RunPerson("2106", 'T', "Teacher<Enter><Enter>2000<Enter>500<Enter>1001<Enter><PgDn>"));
    ASSERT_TRUE(RunPerson("2106C", 'T', "010195<Enter><Enter>20000<Enter><Enter>15000<Enter><PgDn>"));
  }
};

TEST_F(SupportingFormsTest, EmployeeExpensesOfBothSpousesReachScheduleA) {
  Isolate();
  SetStatus(2);
  Summary(summary::kAgi) = 40000;
  TaxpayerExpenses();
  ASSERT_TRUE(RunPerson("2106", 'S', "Nurse<Enter>300<Enter><Enter>200<Enter><PgDn>"));
  EXPECT_EQ(Stored("2106AT", r::kLine22StandardMileage), 4500);
  EXPECT_EQ(Stored("2106AT", r::kLine14BusinessUseA), 7500);
  EXPECT_EQ(Stored("2106AT", r::kLine10Total), 7501);  // 2,000 + 500 + 4,500 + 50% of 1,001
  EXPECT_EQ(Stored("2106AS", r::kLine10Total), 500);
  EXPECT_EQ(Summary(summary::k2106ScheduleA), 7501);
  EXPECT_EQ(Summary(summary::k2106ScheduleA + 1), 500);

  // Line 14 in percent; the result page shows the taxpayer's lines 9 and 10.
  EXPECT_FALSE(RunPerson("2106C", 'T', ""));
  EXPECT_EQ(Shown(57, 9), "75.00");
  EXPECT_FALSE(RunPerson("2106B", 'T', ""));
  EXPECT_EQ(Shown(68, 15), "501");
  EXPECT_EQ(Shown(68, 17), "7,501");

  // Schedule A line 20 takes both (8,001); the 2% floor of line 25 is 800.
  Calculate();
  EXPECT_EQ(Summary(summary::kSchAMiscAfterFloor), 7201);
}

TEST_F(SupportingFormsTest, WholeReturnThroughEverySupportingForm) {
  for (const char* id : {"W2", "W2T", "E", "T", "AM"})
    if (!HasHandler(id)) GTEST_SKIP() << "Form 1040, Schedule A or the W-2 forms are not in the table";
  SetStatus(1);
  // A W-2 of 48,000 (cents), line 6a checked.
  Store("W010 A", {{1, 297600}, {5, 4800000}, {11, 600000}, {12, 4800000}}, " T");
  Store("1040A", {}, "Y");
  TaxpayerExpenses();
  // Moving 55 miles farther: 3,000 + 2,500 of expenses, 1,000 reimbursed.
  ASSERT_TRUE(Run("3903", "60<Enter>5<Enter>3000<Enter>2500<Enter>1000<Enter><PgDn>"));
  // A home sold for 260,000 (10,000 expenses, basis 100,000), the one-time
  // exclusion taken and a new home of 110,000 bought.
  ASSERT_TRUE(Run("2119", "063095<Enter>y<Enter>n<Enter>260000<Enter>10000<Enter>100000<Enter><PgDn>"));
  ASSERT_TRUE(Run("2119B", "y<Enter>y<Enter>y<Enter>y<Enter><PgDn>"));
  ASSERT_TRUE(Run("2119C", "<Enter>073195<Enter>110000<Enter><PgDn>"));
  // Form 4562 A: a 30,000 machine, 17,500 expensed, the rest 5-year MACRS.
  ASSERT_TRUE(Run("4562", "a<Enter>Consulting<Enter>30000<Enter>Machine<Enter>30000<Enter>17500"
                          "<Enter><Enter><Enter><Enter><Enter>50000<Enter><PgDn>"));
  ASSERT_TRUE(Run("4562B", "<Enter><Enter><Enter><Enter><Enter>12500<Enter>5 yrs<Enter>HY<Enter>"
                           "200DB<Enter>2500<Enter><PgDn>"));
  // Form 8606: a basis of 10,000, IRAs worth 30,000, 10,000 withdrawn.
  ASSERT_TRUE(RunPerson("8606", 'T', "10000<Enter><Enter>30000<Enter><Enter>10000<Enter><PgDn>"));
  Calculate();

  EXPECT_EQ(Stored("4562AA", 79), 17500);
  EXPECT_EQ(Stored("4562AA", 43), 20000);
  EXPECT_EQ(Stored("2119A", record_2119a::kLine14Exclusion), 125000);
  EXPECT_EQ(Stored("2119A", record_2119a::kLine21TaxableGain), 15000);  // taxable gain
  EXPECT_EQ(Stored("2119A", record_2119a::kLine22PostponedGain), 10000);  // postponed
  EXPECT_EQ(Stored("2119A", record_2119a::kLine23BasisOfNewHome), 100000);
  EXPECT_EQ(Summary(summary::k2119LongTermGain), 15000);
  EXPECT_EQ(Stored("3903A", 8), 4500);
  EXPECT_EQ(Stored("8606AT", 30), 7500);
  EXPECT_EQ(Stored("1040A", f1040a::kWages), 48000);
  EXPECT_EQ(Stored("1040A", f1040a::kIraDistributions), 10000);  // 15a
  EXPECT_EQ(Stored("1040A", f1040a::kTaxableIra), 7500);         // 15b
  EXPECT_EQ(Stored("1040A", f1040a::kMovingExpenses), 4500);     // 24
  // AGI: 48,000 + 7,500 (+ the gain when Schedule D carries it) - 4,500.
  const int32_t agi = 51000 + Summary(summary::kSchDResult);
  EXPECT_EQ(Stored("1040A", f1040a::kAgi), agi);
  // Schedule A line 20: 7,501 from Form 2106, above the 2% floor.
  EXPECT_EQ(Summary(summary::kSchAMiscAfterFloor), 7501 - (agi * 2 + 50) / 100);
  EXPECT_EQ(SharedText(shared_text::kCalcStatus), ' ');
}

}  // namespace
