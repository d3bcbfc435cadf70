// Schedule R: the box of Part I from the age and disability answers, the
// credit of Part III with its 1995 amounts, and the credit limit worksheet
// against the tentative minimum tax with its marker and diagnostic.
#include <gtest/gtest.h>

#include "forms/credit_amt_screens.h"
#include "forms/diagnostics.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "records/R010.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

namespace r = record_r010;

class ScheduleRTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    plat::headless::Start([] { FAIL() << "no key expected"; });
    InitScreen();
  }
  void TearDown() override {
    EndCollectingDiagnostics();
    FormsTest::TearDown();
  }
  static int32_t& F(int n) { return RecordAmount(n); }
  static int32_t& S(int n) { return Summary(n); }
  static void Answers(const char* yn) {
    for (int i = 0; yn[i]; ++i) RecordText(i) = yn[i];
  }
  static void Compute() {
    BeginCollectingDiagnostics();
    ScheduleRHandler(kModeCompute);
    EndCollectingDiagnostics();
  }
};

TEST_F(ScheduleRTest, SingleOver65WithNontaxableSocialSecurity) {
  Answers("Y");
  S(summary::kAgi) = 9000;
  S(summary::kSocSecTotal) = 3000;
  Compute();
  EXPECT_EQ(F(r::kPart1Box), 1);
  EXPECT_EQ(F(r::kLine10InitialAmount), 5000);   // line 10
  EXPECT_EQ(F(r::kLine12Smaller), 5000);   // line 12, line 11 not needed
  EXPECT_EQ(F(r::kLine13aNontaxableSocialSecurity), 3000);   // 13a
  EXPECT_EQ(F(r::kLine13cNontaxableTotal), 3000);   // 13c
  EXPECT_EQ(F(r::kLine15Threshold), 7500);   // line 15
  EXPECT_EQ(F(r::kLine16ExcessAgi), 1500);  // line 16
  EXPECT_EQ(F(r::kLine17HalfExcess), 750);   // line 17
  EXPECT_EQ(F(r::kLine18Total), 3750);  // line 18
  EXPECT_EQ(F(r::kLine19Difference), 1250);  // line 19
  EXPECT_EQ(F(r::kLine20TentativeCredit), 188);   // 15% of 1,250 = 187.50
  EXPECT_EQ(F(r::kCredit), 188);
  EXPECT_EQ(S(summary::kElderlyCredit), 188);
  EXPECT_EQ(std::string(&RecordText(r::kBusinessSchedules), r::kBusinessSchedulesLength), "NO ");
  // The statement after it stays stored.
  EXPECT_EQ(RecordText(r::kBusinessSchedules + r::kBusinessSchedulesLength), ' ');
  EXPECT_EQ(DiagnosticCount(), 0);
}

TEST_F(ScheduleRTest, BoxFromFilingStatusAgeAndDisability) {
  struct Case {
    int status;
    const char* answers;  // you 65+, you disabled, spouse 65+, spouse disabled, apart
    int box;
  };
  const Case cases[] = {
      {1, "Y    ", 1}, {1, " Y   ", 2}, {1, "YY   ", 1}, {4, " Y   ", 2}, {5, "Y    ", 1},
      {1, "  YYY", 0}, {2, "Y Y  ", 3}, {2, " Y   ", 4}, {2, "   Y ", 4}, {2, " Y Y ", 5},
      {2, "Y  Y ", 6}, {2, " YY  ", 6}, {2, "Y    ", 7}, {2, "  Y  ", 7}, {2, "  YY ", 7},
      {3, "Y   Y", 8}, {3, " Y  Y", 9}, {3, "Y    ", 0}, {3, "    Y", 0},
  };
  for (const Case& c : cases) {
    ClearRecord(&g_screenRecord);
    SetStatus(c.status);
    Answers(c.answers);
    S(summary::kElderlyCredit) = 99;
    Compute();
    EXPECT_EQ(F(r::kPart1Box), c.box) << c.status << " '" << c.answers << "'";
    if (c.box == 0) {
      EXPECT_EQ(S(summary::kElderlyCredit), 0);
      EXPECT_EQ(F(r::kLine10InitialAmount), 0);
    }
  }
}

TEST_F(ScheduleRTest, DisabilityIncomeLimitsLine10) {
  // Box 6: you 70, your spouse 60 and disabled with 2,000 of disability income.
  SetStatus(2);
  Answers("Y  Y");
  F(r::kLine11SpouseDisabilityIncome) = 2000;
  S(summary::kAgi) = 12000;
  Compute();
  EXPECT_EQ(F(r::kPart1Box), 6);
  EXPECT_EQ(F(r::kLine10InitialAmount), 7500);
  EXPECT_EQ(F(r::kLine11Box6Addition), 5000);
  EXPECT_EQ(F(r::kLine11DisabilityIncome), 7000);  // line 11
  EXPECT_EQ(F(r::kLine12Smaller), 7000);  // line 12
  EXPECT_EQ(F(r::kLine16ExcessAgi), 2000);
  EXPECT_EQ(F(r::kLine19Difference), 6000);
  EXPECT_EQ(F(r::kLine20TentativeCredit), 900);

  // Box 4 with the spouse the disabled one: the spouse's income counts.
  ClearRecord(&g_screenRecord);
  Answers("   Y");
  F(r::kLine11SpouseDisabilityIncome) = 1800;
  Compute();
  EXPECT_EQ(F(r::kPart1Box), 4);
  EXPECT_EQ(F(r::kLine11DisabilityIncome), 1800);
  EXPECT_EQ(F(r::kLine12Smaller), 1800);

  // Box 2: your own disability income only.
  ClearRecord(&g_screenRecord);
  SetStatus(1);
  Answers(" Y");
  F(r::kLine11YourDisabilityIncome) = 6000;
  F(r::kLine11SpouseDisabilityIncome) = 3000;
  Compute();
  EXPECT_EQ(F(r::kLine11DisabilityIncome), 6000);
  EXPECT_EQ(F(r::kLine12Smaller), 5000);
}

TEST_F(ScheduleRTest, HalfOfAnOddLine16DropsTheHalfDollar) {
  Answers("Y");
  S(summary::kAgi) = 8501;
  Compute();
  EXPECT_EQ(F(r::kLine16ExcessAgi), 1001);
  EXPECT_EQ(F(r::kLine17HalfExcess), 500);
  EXPECT_EQ(F(r::kLine19Difference), 4500);
  EXPECT_EQ(F(r::kLine20TentativeCredit), 675);
}

TEST_F(ScheduleRTest, LimitWorksheetWithBusinessSchedules) {
  // Single, 65 or older, with a Schedule C; total income and the private
  // activity bond interest exceed the exemption of 33,750.
  Answers("Y");
  S(summary::kAgi) = 8000;
  S(summary::kSchCGross) = 12000;
  S(summary::kTotalIncome) = 20000;
  S(summary::k6251PrivateBondInterest) = 20000;
  S(summary::kLine40) = 1200;
  S(summary::k6251Line24) = 600;
  Compute();
  EXPECT_EQ(F(r::kLine20TentativeCredit), 713);  // 15% of 4,750
  EXPECT_EQ(std::string(&RecordText(r::kBusinessSchedules), r::kBusinessSchedulesLength), "YES");
  EXPECT_EQ(F(r::kWorksheetLine5Exemption), 33750);
  EXPECT_EQ(F(r::kWorksheetLine4Total), 40000);
  EXPECT_EQ(F(r::kWorksheetLine6TaxLessCredits), 1200);
  EXPECT_EQ(F(r::kWorksheetLine7TentativeMinimumTax), 600);
  EXPECT_EQ(F(r::kWorksheetLine8Limit), 600);
  EXPECT_EQ(F(r::kCredit), 600);
  EXPECT_EQ(S(summary::kElderlyCredit), 600);
  EXPECT_EQ(SharedText(shared_text::kElderlyCreditLimitedByAmt), 'Y');
  EXPECT_FALSE(DiagnosticRaised(kDiagNeed6251ForScheduleR));  // the record is not on file

  // The record is in use and Form 6251 is missing: the diagnostic.
  g_screenRecord.changed = true;
  Compute();
  EXPECT_TRUE(DiagnosticRaised(kDiagNeed6251ForScheduleR));
  PresenceBits() |= presence::kForm6251;
  Compute();
  EXPECT_FALSE(DiagnosticRaised(kDiagNeed6251ForScheduleR));

  // The Form 2441 credit uses up the tax: no credit, no marker.
  S(summary::kDependentCareCredit) = 700;
  Compute();
  EXPECT_EQ(F(r::kWorksheetLine6TaxLessCredits), 500);
  EXPECT_EQ(F(r::kWorksheetLine8Limit), 0);
  EXPECT_EQ(F(r::kCredit), 0);
  EXPECT_EQ(SharedText(shared_text::kElderlyCreditLimitedByAmt), ' ');
}

TEST_F(ScheduleRTest, NoLimitWithoutBusinessSchedulesOrBelowTheExemption) {
  Answers("Y");
  S(summary::kAgi) = 8000;
  S(summary::kTotalIncome) = 50000;
  S(summary::kLine40) = 100;
  S(summary::k6251Line24) = 100;
  g_screenRecord.changed = true;
  Compute();
  EXPECT_EQ(F(r::kCredit), 713);
  EXPECT_EQ(F(r::kWorksheetLine8Limit), 0);
  EXPECT_EQ(DiagnosticCount(), 0);

  S(summary::kSchETotal) = -300;  // business schedules, but 8,000 of income
  S(summary::kTotalIncome) = 8000;
  Compute();
  EXPECT_EQ(std::string(&RecordText(r::kBusinessSchedules), r::kBusinessSchedulesLength), "YES");
  EXPECT_EQ(F(r::kCredit), 713);
  EXPECT_EQ(SharedText(shared_text::kElderlyCreditLimitedByAmt), ' ');
}

TEST_F(ScheduleRTest, HandlerModes) {
  EXPECT_EQ(ScheduleRHandler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF SCHEDULE R");
  for (int mode : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(ScheduleRHandler(mode), 1);
}

}  // namespace
