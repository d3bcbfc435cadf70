// The W-2, totals, earned income credit and estimated tax screens driven as
// a user types them: the W-2 instance prompt, amounts in dollars and cents,
// the totals and the excess social security tax on screen, the credit on
// the worksheet pages, and what is stored in the return file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "forms/return_summary.h"
#include "platform/headless.h"
#include "records/W010.h"
#include "records/W030.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

struct ScriptEnded {};

// The table as built, before any test borrows a row of it.
const std::vector<ScreenEntry> g_builtTable(std::begin(g_screens), std::end(g_screens));

constexpr int kW2 = 12, kW2T = 13, kW2X = 14, kEic = 16, kEic2 = 17, kEic3 = 18, kEst = 113;

class WageScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qfil95-wages-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    plat::headless::Start([] { throw ScriptEnded{}; });
    SetExitRoutine([](int) { throw ScriptEnded{}; });
    InitScreen();
    ASSERT_EQ(OpenRet("TEST.T95"), 1);
    g_returnSelected = 1;
    for (int i = kW2; i <= kEic3 + 1; ++i) g_screens[i] = g_builtTable[i];
    for (int i = 112; i <= 115; ++i) g_screens[i] = g_builtTable[i];
    g_instanceLetter = ' ';
  }
  void TearDown() override {
    CloseRet();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir_);
  }
  static void Status(int status) {
    Summary(summary::kFilingStatus) = status;
    SetFilingStatusFlags();
  }
  bool Run(int screen, const std::string& script) {
    g_screenIndex = static_cast<int16_t>(screen);
    plat::headless::Feed(script);
    try {
      RunScreen();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  // The cells of row r from column c, n wide.
  static std::string At(int r, int c, int n) { return plat::headless::Screen().at(r).substr(c, n); }
  static bool ScreenHas(const std::string& s) {
    for (const auto& row : plat::headless::Screen())
      if (row.find(s) != std::string::npos) return true;
    return false;
  }
  static int32_t Stored(const char* key, int index) {
    GetRec(&g_workRecord, key);
    return g_workRecord.values[index];
  }
  fs::path dir_;
};

// The letter, then from the first field (the owner) Enter past the employer's ID, state ID, name, address to the
// wages, then box 2 and box 3 and box 4 (church income skipped).
std::string TypeW2(const char* letter, const char* owner, const char* wages, const char* withheld,
                   const char* ssWages, const char* ssTax) {
  return std::string(letter) + "<Enter><c-home>" + owner + "<Enter>12-3456789<Enter><Enter>ACME" +
         "<Enter><Enter>" + wages + "<Enter><Enter>" + withheld + "<Enter>" + ssWages + "<Enter>" +
         ssTax + "<Enter><PgDn>";
}

TEST_F(WageScreensTest, TypedW2IsShownStoredAndPostedInDollars) {
  Status(1);
  std::memcpy(&SharedText(190), "123-45-6789", 11);
  ASSERT_TRUE(Run(kW2, TypeW2("a", "t", "30000.50", "2,500.49", "30000.50", "1860.03")));
  EXPECT_EQ(g_screenIndex, kW2T);
  EXPECT_EQ(Stored("W010 A", record_w010::kBox1Wages), 3000050);
  EXPECT_EQ(Stored("W010 A", record_w010::kBox2FederalWithheld), 250049);
  EXPECT_EQ(Stored("W010 A", record_w010::kBox4Limited), 186003);
  EXPECT_EQ(std::string(g_workRecord.text + 70, 4), "ACME");
  EXPECT_EQ(Summary(summary::kW2Wages), 30001);
  EXPECT_EQ(Summary(summary::kWages), 30001);
  EXPECT_EQ(Summary(summary::kW2FederalWithheld), 2500);
  EXPECT_EQ(Summary(summary::kSocSecTaxWithheld), 1860);

  // Entering the screen again takes the letter used last.
  EXPECT_FALSE(Run(kW2, ""));
  EXPECT_EQ(At(3, 21, 1), "A");
  EXPECT_EQ(At(3, 57, 1), "T");
  EXPECT_EQ(At(3, 66, 11), "123-45-6789");
  EXPECT_EQ(At(8, 69, 11), " 30,000.50 ");
  EXPECT_EQ(At(12, 57, 11), "  1,860.03 ");
  EXPECT_EQ(At(13, 57, 11), "  3,794.40 ");
  EXPECT_EQ(At(13, 69, 11), "  1,860.03 ");
}

TEST_F(WageScreensTest, TwoEmployersExcessSocialSecurityOnTheTotalsPages) {
  Status(2);
  ASSERT_TRUE(Run(kW2, TypeW2("a", "t", "40000", "4000", "40000", "2480")));
  ASSERT_TRUE(Run(kW2, "<F2>b<Enter><c-home>t<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>"
                       "3000<Enter>30000<Enter>1860<Enter><PgDn>"));
  g_instanceLetter = ' ';
  ASSERT_TRUE(Run(kW2, "<F2>c<Enter><c-home>s<Enter><Enter><Enter><Enter><Enter>25000<Enter><Enter>"
                       "2000<Enter>25000<Enter>1550<Enter><PgDn>"));
  EXPECT_EQ(Summary(summary::kW2Wages), 70000);
  EXPECT_EQ(Summary(summary::kW2Wages + 1), 25000);

  EXPECT_FALSE(Run(kW2T, ""));
  EXPECT_EQ(At(8, 48, 10), "   70,000 ");
  EXPECT_EQ(At(8, 59, 10), "   25,000 ");
  EXPECT_EQ(At(8, 70, 10), "   95,000 ");
  EXPECT_EQ(At(12, 70, 10), "    9,000 ");

  ASSERT_TRUE(Run(kW2X, "<PgDn>"));
  EXPECT_FALSE(Run(kW2X, ""));
  EXPECT_EQ(At(6, 48, 10), "    4,340 ");
  EXPECT_EQ(At(10, 48, 10), "    3,794 ");
  EXPECT_EQ(At(13, 48, 10), "      546 ");
  EXPECT_EQ(At(13, 59, 10), "        0 ");
  EXPECT_EQ(At(13, 70, 10), "      546 ");
  EXPECT_EQ(Summary(summary::kExcessSocSec), 546);
}

TEST_F(WageScreensTest, InvalidInstanceLetterIsRefused) {
  EXPECT_FALSE(Run(kW2, "1<Enter>"));
  EXPECT_TRUE(ScreenHas("MUST BE A LETTER"));
}

struct EicCase {
  const char* name;
  int status;
  int32_t wages, agi;
  const char* children;  // keys typed on screen EIC, "" for none
  const char* answers;   // keys typed on screen EIC2
  const char* credit;    // the credit on EIC3 line 12, 10 cells
  int32_t posted;
};

void PrintTo(const EicCase& c, std::ostream* os) { *os << c.name; }

class EicScreensTest : public WageScreensTest, public ::testing::WithParamInterface<EicCase> {};

TEST_P(EicScreensTest, CreditOnTheWorksheetPages) {
  const EicCase& c = GetParam();
  Status(c.status);
  Summary(summary::kLine7Wages) = c.wages;
  Summary(summary::kAgi) = c.agi;
  if (*c.children) {
    ASSERT_TRUE(Run(kEic, "<c-home>" + std::string(c.children) + "<PgDn>"));
  }
  if (*c.answers) {
    ASSERT_TRUE(Run(kEic2, "<c-home>" + std::string(c.answers) + "<PgDn>"));
  }
  EXPECT_FALSE(Run(kEic2, ""));
  EXPECT_EQ(At(3, 68, 1), *c.children ? "Y" : "N");
  EXPECT_EQ(At(22, 68, 1), c.posted ? "Y" : "N");
  EXPECT_FALSE(Run(kEic3, ""));
  EXPECT_EQ(At(20, 70, 10), c.credit) << c.name;
  EXPECT_EQ(Summary(summary::kEarnedIncomeCredit), c.posted);
  EXPECT_EQ(Stored("W030  ", record_w030::kCredit), c.posted);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, EicScreensTest,
    ::testing::Values(
        // Head of household, one child, $15,000: the table's 15,000-15,050 row.
        EicCase{"OneChild", 4, 15000, 15000, "ANN<Enter>", "", "    1,498 ", 1498},
        // Two children, $12,000 of wages and AGI: 3,110.40 - 20.22% of 735 = 2,961.78.
        EicCase{"TwoChildren", 4, 12000, 12000, "ANN<Tab>BOB<Enter>", "", "    2,962 ", 2962},
        // Single, no child, $6,000: 7.65% of (9,230 - 6,025).
        EicCase{"Childless", 1, 6000, 6000, "", "Y<Enter>N<Enter>Y<Enter>", "      245 ", 245},
        // A childless worker who can be claimed as a dependent gets nothing.
        EicCase{"ChildlessDependent", 1, 6000, 6000, "", "Y<Enter>Y<Enter>Y<Enter>", "        0 ",
                0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WageScreensTest, EstimatedTaxWorksheetIsShownReadOnly) {
  EXPECT_FALSE(Run(kEst, ""));
  EXPECT_TRUE(ScreenHas("This is last year's form"));
  // Typing edits nothing and F3 (erase) is not offered.
  ASSERT_TRUE(Run(kEst, "123<Enter><F3><PgDn>"));
  EXPECT_EQ(Stored("W070  ", 1), 0);
  EXPECT_FALSE(ScreenHas("ERASE THIS SCREEN"));
}

}  // namespace
