// Schedule R: the box of Part I from the age and disability answers, the
// credit of Part III with its 1995 amounts, and the credit limit worksheet
// against the tentative minimum tax with its marker and diagnostic.
#include <gtest/gtest.h>

#include "forms/credit_amt_screens.h"
#include "forms/diagnostics.h"
#include "forms_fixture.h"
#include "platform/headless.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "ui/terminal.h"

namespace {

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
  EXPECT_EQ(F(1), 1);
  EXPECT_EQ(F(2), 5000);   // line 10
  EXPECT_EQ(F(4), 5000);   // line 12, line 11 not needed
  EXPECT_EQ(F(5), 3000);   // 13a
  EXPECT_EQ(F(7), 3000);   // 13c
  EXPECT_EQ(F(9), 7500);   // line 15
  EXPECT_EQ(F(10), 1500);  // line 16
  EXPECT_EQ(F(11), 750);   // line 17
  EXPECT_EQ(F(12), 3750);  // line 18
  EXPECT_EQ(F(13), 1250);  // line 19
  EXPECT_EQ(F(14), 188);   // 15% of 1,250 = 187.50
  EXPECT_EQ(F(16), 188);
  EXPECT_EQ(S(summary::kElderlyCredit), 188);
  EXPECT_EQ(std::string(&RecordText(6), 3), "NO ");
  EXPECT_EQ(RecordText(9), ' ');  // the statement after it stays stored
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
    EXPECT_EQ(F(1), c.box) << c.status << " '" << c.answers << "'";
    if (c.box == 0) {
      EXPECT_EQ(S(summary::kElderlyCredit), 0);
      EXPECT_EQ(F(2), 0);
    }
  }
}

TEST_F(ScheduleRTest, DisabilityIncomeLimitsLine10) {
  // Box 6: you 70, your spouse 60 and disabled with 2,000 of disability income.
  SetStatus(2);
  Answers("Y  Y");
  F(22) = 2000;
  S(summary::kAgi) = 12000;
  Compute();
  EXPECT_EQ(F(1), 6);
  EXPECT_EQ(F(2), 7500);
  EXPECT_EQ(F(23), 5000);
  EXPECT_EQ(F(3), 7000);  // line 11
  EXPECT_EQ(F(4), 7000);  // line 12
  EXPECT_EQ(F(10), 2000);
  EXPECT_EQ(F(13), 6000);
  EXPECT_EQ(F(14), 900);

  // Box 4 with the spouse the disabled one: the spouse's income counts.
  ClearRecord(&g_screenRecord);
  Answers("   Y");
  F(22) = 1800;
  Compute();
  EXPECT_EQ(F(1), 4);
  EXPECT_EQ(F(3), 1800);
  EXPECT_EQ(F(4), 1800);

  // Box 2: your own disability income only.
  ClearRecord(&g_screenRecord);
  SetStatus(1);
  Answers(" Y");
  F(21) = 6000;
  F(22) = 3000;
  Compute();
  EXPECT_EQ(F(3), 6000);
  EXPECT_EQ(F(4), 5000);
}

TEST_F(ScheduleRTest, HalfOfAnOddLine16DropsTheHalfDollar) {
  Answers("Y");
  S(summary::kAgi) = 8501;
  Compute();
  EXPECT_EQ(F(10), 1001);
  EXPECT_EQ(F(11), 500);
  EXPECT_EQ(F(13), 4500);
  EXPECT_EQ(F(14), 675);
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
  EXPECT_EQ(F(14), 713);  // 15% of 4,750
  EXPECT_EQ(std::string(&RecordText(6), 3), "YES");
  EXPECT_EQ(F(30), 33750);
  EXPECT_EQ(F(31), 40000);
  EXPECT_EQ(F(32), 1200);
  EXPECT_EQ(F(33), 600);
  EXPECT_EQ(F(34), 600);
  EXPECT_EQ(F(16), 600);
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
  EXPECT_EQ(F(32), 500);
  EXPECT_EQ(F(34), 0);
  EXPECT_EQ(F(16), 0);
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
  EXPECT_EQ(F(16), 713);
  EXPECT_EQ(F(34), 0);
  EXPECT_EQ(DiagnosticCount(), 0);

  S(summary::kSchETotal) = -300;  // business schedules, but 8,000 of income
  S(summary::kTotalIncome) = 8000;
  Compute();
  EXPECT_EQ(std::string(&RecordText(6), 3), "YES");
  EXPECT_EQ(F(16), 713);
  EXPECT_EQ(SharedText(shared_text::kElderlyCreditLimitedByAmt), ' ');
}

TEST_F(ScheduleRTest, HandlerModes) {
  EXPECT_EQ(ScheduleRHandler(kModeOpen), 1);
  EXPECT_STREQ(g_eraseText, "ERASE ALL OF SCHEDULE R");
  for (int mode : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(ScheduleRHandler(mode), 1);
}

}  // namespace
