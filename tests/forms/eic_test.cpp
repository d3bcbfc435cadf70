// The 1995 earned income credit: the credit table's values at its corners
// and hand-worked rows, its shape over every bracket, and the worksheet's
// eligibility, self-employment income, AGI test and posting to line 57.
#include <cstring>
#include <string>

#include "forms/return_summary.h"
#include "forms/wage_screens.h"
#include "forms/wages_helpers.h"
#include "forms_fixture.h"
#include "records/W030.h"
#include "screens/screen_table.h"
#include "storage/record.h"

namespace {

namespace r = record_w030;

TEST(EarnedIncomeCreditTest, TableCorners) {
  struct Case {
    int32_t income;
    int children;
    int32_t credit;
  } cases[] = {
      {0, 1, 0},        {-5, 0, 0},       {1, 0, 2},         {49, 1, 9},
      {3000, 0, 231},   {4099, 0, 312},   {4100, 0, 314},    {5149, 0, 314},
      {5150, 0, 310},   {9229, 0, 1},     {9230, 0, 0},      {9199, 0, 4},
      {6150, 1, 2094},  {11299, 1, 2094}, {11300, 1, 2089},  {20000, 1, 699},
      {24395, 1, 4},    {24396, 1, 0},    {15000, 1, 1498},  {8599, 2, 3087},
      {8600, 2, 3110},  {11299, 2, 3110}, {11300, 2, 3103},  {26672, 2, 2},
      {26673, 2, 0},    {20000, 2, 1344}, {20000, 5, 1344},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EarnedIncomeCredit(c.income, c.children), c.credit)
        << c.income << " with " << c.children << " children";
}

// Every bracket: one value per $50, rising to the maximum, falling to the
// limit, never negative.
TEST(EarnedIncomeCreditTest, ShapeOverEveryBracket) {
  const int32_t maximum[3] = {314, 2094, 3110};
  for (int n = 0; n < 3; ++n) {
    int32_t previous = 0;
    bool falling = false;
    for (int32_t lo = 0; lo < EicIncomeLimit(n); lo += 50) {
      int32_t credit = EarnedIncomeCredit(lo == 0 ? 1 : lo, n);
      EXPECT_EQ(EarnedIncomeCredit(std::min(lo + 49, EicIncomeLimit(n) - 1), n), credit) << lo;
      EXPECT_GE(credit, 0);
      EXPECT_LE(credit, maximum[n]);
      if (credit < previous) falling = true;
      if (falling) EXPECT_LE(credit, previous) << n << " " << lo;
      else EXPECT_GE(credit, previous) << n << " " << lo;
      previous = credit;
    }
  }
}

class EicWorksheetTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    SetStatus(4);
    std::memcpy(g_screenRecord.text + r::kNoChildAgeOk, "YNY", 3);  // the childless answers
  }
  static void Child(int i, const char* name) {
    std::memcpy(g_screenRecord.text + (i ? r::kChild2FirstName : r::kChild1FirstName), name,
                std::strlen(name));
  }
  static void Income(int32_t wages, int32_t agi) {
    Summary(summary::kLine7Wages) = wages;
    Summary(summary::kAgi) = agi;
  }
  static int32_t F(int i) { return g_screenRecord.values[i]; }
  static char T(int pos) { return g_screenRecord.text[pos]; }
};

TEST_F(EicWorksheetTest, HeadOfHouseholdWithOneChild) {
  Child(0, "ANN");
  Income(15000, 15000);
  EicHandler(kModeCompute);
  EXPECT_EQ(F(0), 1);  // the children named
  EXPECT_EQ(T(r::kHasChild), 'Y');
  EXPECT_EQ(std::string(g_screenRecord.text + r::kChildEarnedOk, 2), "YY");
  EXPECT_EQ(T(r::kAllowed), 'Y');
  EXPECT_EQ(F(r::kLine6EarnedIncome), 15000);
  EXPECT_EQ(F(r::kLine7CreditOnEarned), 1498);
  EXPECT_EQ(T(r::kAgiUnderStart), 'N');
  EXPECT_EQ(F(r::kLine10CreditOnAgi), 1498);
  EXPECT_EQ(F(r::kCredit), 1498);
  EXPECT_EQ(Summary(summary::kEarnedIncomeCredit), 1498);
}

TEST_F(EicWorksheetTest, TwoChildrenWithAgiBelowTheStartUseEarnedIncomeOnly) {
  Child(0, "ANN");
  Child(1, "BOB");
  Income(9000, 9000);
  EicHandler(kModeCompute);
  EXPECT_EQ(F(0), 2);  // the children named
  EXPECT_EQ(T(r::kAgiUnderStart), 'Y');
  EXPECT_EQ(F(r::kLine10CreditOnAgi), 0);
  EXPECT_EQ(F(r::kCredit), 3110);
  // A larger AGI (interest, say) limits the credit to the one on AGI.
  Income(9000, 20000);
  EicHandler(kModeCompute);
  EXPECT_EQ(T(r::kAgiUnderStart), 'N');
  EXPECT_EQ(F(r::kLine10CreditOnAgi), 1344);
  EXPECT_EQ(F(r::kCredit), 1344);
  // The alternative minimum tax comes off.
  Summary(summary::kAlternativeMinimumTax) = 2000;
  EicHandler(kModeCompute);
  EXPECT_EQ(F(r::kCredit), 0);
  EXPECT_EQ(Summary(summary::kEarnedIncomeCredit), 0);
}

TEST_F(EicWorksheetTest, ChildlessWorkerUnderTheLimits) {
  SetStatus(1);
  Income(6000, 6000);
  std::memcpy(g_screenRecord.text + r::kLine4NontaxableKind, "MILITARY HOUSING", 16);
  g_screenRecord.values[r::kLine4NontaxableEarned] = 500;  // nontaxable earned income
  EicHandler(kModeCompute);
  EXPECT_EQ(T(r::kHasChild), 'N');
  EXPECT_EQ(F(r::kLine6EarnedIncome), 6500);
  EXPECT_EQ(std::string(g_screenRecord.text + r::kNoChildEarnedOk, 3), "YYY");
  EXPECT_EQ(F(r::kLine7CreditOnEarned), 207);  // (9,230 - 6,525) x 7.65%
  EXPECT_EQ(F(r::kLine10CreditOnAgi), 245);  // AGI 6,000
  EXPECT_EQ(F(r::kCredit), 207);
  EXPECT_EQ(Summary(summary::kEarnedIncomeCredit), 207);
  EXPECT_EQ(Summary(summary::kNontaxableEarnedIncome), 500);
  EXPECT_EQ(std::string(&SharedText(456), 25), "MILITARY HOUSING         ");
}

TEST_F(EicWorksheetTest, NotAllowedClearsTheCreditAndLine57) {
  Summary(summary::kEarnedIncomeCredit) = 99;
  std::memcpy(&SharedText(456), "OLD", 3);
  struct Case {
    const char* answers;
    int32_t wages;
  } cases[] = {{"YYY", 6000}, {"NNY", 6000}, {"YNN", 6000}, {"YNY", 9230}};
  for (const Case& c : cases) {
    std::memcpy(g_screenRecord.text + r::kNoChildAgeOk, c.answers, 3);
    Income(c.wages, c.wages);
    EicHandler(kModeCompute);
    EXPECT_EQ(T(r::kAllowed), 'N') << c.answers << " " << c.wages;
    EXPECT_EQ(F(r::kCredit), 0);
    EXPECT_EQ(Summary(summary::kEarnedIncomeCredit), 0);
    EXPECT_EQ(SharedText(456), ' ');
  }
  // With a child the earned income limit is tested ("less than").
  Child(0, "ANN");
  Income(24396, 10000);
  EicHandler(kModeCompute);
  EXPECT_EQ(std::string(g_screenRecord.text, 3), "YNY");
  EXPECT_EQ(T(r::kAllowed), 'N');
}

TEST_F(EicWorksheetTest, SelfEmploymentEarnings) {
  SetStatus(2);
  Child(0, "ANN");
  Income(0, 7500);
  // Taxpayer with self-employment tax; spouse with a Schedule C below it.
  Summary(summary::kSeTax) = 1000;
  Summary(summary::kSeLine3Plus4b) = 8000;
  Summary(summary::kSeOptionalAmount) = 1600;
  Summary(summary::kSchCNet + 1) = 300;
  Summary(summary::kSchFNet + 1) = -100;
  Summary(summary::kStatutoryReceipts + 1) = 200;
  g_screenRecord.values[r::kSeLine2bFarmPartnership] = 50;
  EicHandler(kModeCompute);
  EXPECT_EQ(F(r::kSeLine1aScheduleSe), 6400);
  EXPECT_EQ(F(r::kSeLine1bOptional), 1600);
  EXPECT_EQ(F(r::kSeLine1cSum), 8000);
  EXPECT_EQ(F(r::kSeLine1dHalfSeTax), 500);
  EXPECT_EQ(F(r::kSeLine1eNet), 7500);
  EXPECT_EQ(F(r::kSeLine2aFarmProfit), -100);
  EXPECT_EQ(F(r::kSeLine2cBusinessProfit), 300);
  EXPECT_EQ(F(r::kSeLine2eTotal), 250);
  EXPECT_EQ(F(r::kSeLine3StatutoryReceipts), 200);
  EXPECT_EQ(F(r::kLine5NetSeEarnings), 7950);
  EXPECT_EQ(F(r::kLine6EarnedIncome), 7950);
  EXPECT_EQ(F(r::kCredit), EarnedIncomeCredit(7950, 1));
}

}  // namespace
