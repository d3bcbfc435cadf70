// Whole 1995 returns typed into the Form 1040 pages the way a user types
// them (pages E, I, A, T, C, O, P in turn, then the voucher V), on a real
// return file, and read back from the screen line by line against results
// worked by hand from the 1995 instructions, Tax Table and Tax Rate
// Schedules. The wages and withholding are put into the summary fields that
// the W-2 forms post.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

#include "forms/form1040_screens.h"
#include "forms/return_summary.h"
#include "platform/headless.h"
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

int ScreenIndex(const char* id) {
  int16_t index = -1;
  GotoScreenById(id, &index);
  return index;
}

std::string Repeat(const std::string& keys, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += keys;
  return out;
}

// One dependent's row of line 6c: name, number, relationship, months.
std::string Dependent(const char* name, const char* ssn, const char* relationship) {
  return std::string(name) + "<Enter>" + ssn + "<Enter>" + relationship + "<Enter>12<Enter>";
}

struct Return {
  const char* name;
  int status;
  int32_t wages[2], withheld[2], interest, penalty;
  std::string e, t, p;  // typed on pages E, T and P before leaving them
  // Expected, as shown (blank for none).
  const char* exemptions;   // line 6e
  const char* wages7;       // line 7
  const char* agi;          // line 31
  const char* boxes33a;     // line 33a
  const char* deduction;    // line 34
  const char* exemption;    // line 36
  const char* taxable;      // line 37
  const char* tax;          // line 38
  const char* taxBoxes;     // line 38 boxes a, b (as shown at their cells)
  const char* totalTax;     // line 54
  const char* payments;     // line 61
  const char* overpaid;     // line 62
  const char* refund;       // line 63
  const char* applied;      // line 64
  const char* owed;         // line 65
  const char* voucher;      // amount on the voucher
};

void PrintTo(const Return& r, std::ostream* os) { *os << r.name; }

const std::string kMarried = "y<Enter>y<Enter>";

// Worked by hand. Tax Table rows are taxed at their midpoint; from $100,000
// the schedule applies to the exact amount.
const Return kReturns[] = {
    // 25,000 - 3,900 - 2,500 = 18,600; row 18,600-18,650: 15% of 18,625 =
    // 2,793.75, tax 2,794; refund 3,000 - 2,794.
    {"single, one W-2", 1, {25000, 0}, {3000, 0}, 0, 0, "y<Enter>", "", "",
     "1", "25,000", "25,000", "0", "3,900", "2,500", "18,600", "2,794", "Y ",
     "2,794", "3,000", "206", "206", "0", "0", ".00"},
    // 62,000 - 6,550 - 4 x 2,500 = 45,450; row 45,450-45,500: 5,850 + 28% of
    // (45,475 - 39,000) = 7,663; refund 8,000 - 7,663.
    {"married filing jointly, two dependents", 2, {40000, 22000}, {5000, 3000}, 0, 0,
     kMarried + "2<Enter><Enter><Enter>" + Dependent("ANN DOE", "111-22-3333", "DAUGHTER") +
         Dependent("BEN DOE", "111-22-4444", "SON"),
     "", "", "4", "62,000", "62,000", "0", "6,550", "10,000", "45,450", "7,663", "Y ",
     "7,663", "8,000", "337", "337", "0", "0", ".00"},
    // Head of household with one child; the spouse's box typed on 33a does
    // not count. 35,000 - 5,750 - 5,000 = 24,250; row 24,250-24,300: 15% of
    // 24,275 = 3,641.25, tax 3,641; owed 141.
    {"head of household", 4, {35000, 0}, {3500, 0}, 0, 0,
     "y<Enter><Enter>1<Enter><Enter><Enter>" + Dependent("CAL ROE", "222-33-4444", "SON"),
     "<Enter><Enter>y<Enter>", "", "2", "35,000", "35,000", "0", "5,750", "5,000", "24,250",
     "3,641", "Y ", "3,641", "3,500", "0", "0", "0", "141", "141.00"},
    // 50,000 - 3,275 - 2,500 = 44,225; row 44,200-44,250: 2,925 + 28% of
    // (44,225 - 19,500) = 9,848; owed 848.
    {"married filing separately", 3, {50000, 0}, {9000, 0}, 0, 0, "y<Enter>", "", "",
     "1", "50,000", "50,000", "0", "3,275", "2,500", "44,225", "9,848", "Y ",
     "9,848", "9,000", "0", "0", "0", "848", "848.00"},
    // 65 or older and blind: 3,900 + 2 x 950 = 5,800; 20,000 - 5,800 - 2,500
    // = 11,700; row 11,700-11,750: 15% of 11,725 = 1,758.75, tax 1,759.
    {"65 or older and blind", 1, {20000, 0}, {2000, 0}, 0, 0, "y<Enter>", "y<Enter>y<Enter>", "",
     "1", "20,000", "20,000", "2", "5,800", "2,500", "11,700", "1,759", "Y ",
     "1,759", "2,000", "241", "241", "0", "0", ".00"},
    // A dependent (33b, no 6a) with wages 3,000 and interest 1,000: the
    // worksheet gives the earned income 3,000; 4,000 - 3,000 - 0 = 1,000;
    // row 1,000-1,025: 15% of 1,012.50 = 151.88, tax 152; refund 48.
    {"dependent with the worksheet", 1, {3000, 0}, {200, 0}, 1000, 0, "", "<Enter><Enter><Enter><Enter>y<Enter>",
     "", "0", "3,000", "4,000", "0", "3,000", "0", "1,000", "152", "Y ",
     "152", "200", "48", "48", "0", "0", ".00"},
    // 150,000 is 35,300 over 114,700: 15 steps, 30% of 2,500 lost, 1,750
    // left; 150,000 - 3,900 - 1,750 = 144,350; 31,832.50 + 36% of (144,350 -
    // 117,950) = 41,336.50, tax 41,337; refund 663.
    {"exemption phase-out", 1, {150000, 0}, {42000, 0}, 0, 0, "y<Enter>", "", "",
     "1", "150,000", "150,000", "0", "3,900", "1,750", "144,350", "41,337", " Y",
     "41,337", "42,000", "663", "663", "0", "0", ".00"},
    // 30,000 - 6,400 = 23,600; row 23,600-23,650: 3,502.50 + 28% of 275 =
    // 3,579.50, tax 3,580; overpaid 1,420, of which 500 applied to 1996.
    {"overpayment applied to 1996", 1, {30000, 0}, {5000, 0}, 0, 0, "y<Enter>", "",
     Repeat("<Enter>", 7) + "500<Enter>", "1", "30,000", "30,000", "0", "3,900", "2,500", "23,600",
     "3,580", "Y ", "3,580", "5,000", "1,420", "920", "500", "0", ".00"},
    // 40,000 - 6,400 = 33,600; row 33,600-33,650: 3,502.50 + 28% of 10,275 =
    // 6,379.50, tax 6,380; owed 2,380 and a penalty of 25 from Form 2210.
    {"amount owed to the voucher", 1, {40000, 0}, {4000, 0}, 0, 25, "y<Enter>", "", "",
     "1", "40,000", "40,000", "0", "3,900", "2,500", "33,600", "6,380", "Y ",
     "6,380", "4,000", "0", "0", "0", "2,405", "2,405.00"},
};

class Form1040ReturnTest : public ::testing::TestWithParam<Return> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qfil95-1040-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    plat::headless::Start([] { throw ScriptEnded{}; });
    SetExitRoutine([](int) { throw ScriptEnded{}; });
    // A hint window that an earlier test left open would be restored over
    // these pages by the first key.
    CloseHelpWindow();
    InitScreen();
    ASSERT_EQ(OpenRet("TEST.T95"), 1);
    GetRec(&g_taxpayerRecord, "0010");  // a new return: an empty taxpayer record
    g_fieldRequest = 0;
    // The screen table's own test switches the first field of every table
    // off and leaves it so; line 6a is entered here.
    SetFieldEnterableBit(g_fields_E[0], true);
    g_returnSelected = 1;
    g_instanceLetter = ' ';
    RecentFieldsReset();
  }
  void TearDown() override {
    CloseRet();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir_);
  }
  // Runs the page with the script; true when the user left it.
  bool Run(const char* id, const std::string& script) {
    g_screenIndex = static_cast<int16_t>(ScreenIndex(id));
    plat::headless::Feed(script);
    try {
      RunScreen();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  static std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
  }
  // The row of the current screen whose text starts with `label`.
  static std::string RowOf(const std::string& label) {
    for (const auto& row : plat::headless::Screen())
      if (row.compare(0, label.size(), label) == 0) return row;
    return std::string(80, '?');
  }
  // The amount shown on the line `label` in the right-hand column (70) or in
  // the middle one (48).
  static std::string Right(const std::string& label) { return Trim(RowOf(label).substr(70, 10)); }
  static std::string Middle(const std::string& label) { return Trim(RowOf(label).substr(48, 10)); }

  fs::path dir_;
};

TEST_P(Form1040ReturnTest, ComputesEveryPageLineByLine) {
  const Return& r = GetParam();
  Summary(summary::kFilingStatus) = r.status;
  SetFilingStatusFlags();
  Summary(summary::kWages) = r.wages[0];
  Summary(summary::kWages + 1) = r.wages[1];
  Summary(summary::kW2FederalWithheld) = r.withheld[0];
  Summary(summary::kW2FederalWithheld + 1) = r.withheld[1];
  Summary(summary::kTaxableInterest) = r.interest;
  Summary(summary::kEstimatedTaxPenalty) = r.penalty;
  SetSharedTextRun(51, 23, "DOE");

  ASSERT_TRUE(Run("E", r.e + "<PgDn>"));
  EXPECT_EQ(Trim(RowOf("  e Total number").substr(75, 5)), r.exemptions);
  ASSERT_TRUE(Run("I", "<PgDn>"));
  EXPECT_EQ(Right("    Total wages"), r.wages7);
  ASSERT_TRUE(Run("A", "<PgDn>"));
  EXPECT_EQ(Right(" 31 "), r.agi);
  ASSERT_TRUE(Run("T", r.t + "<PgDn>"));
  EXPECT_EQ(Right(" 32 "), r.agi);
  EXPECT_EQ(Trim(RowOf("     Add the number").substr(75, 5)), r.boxes33a);
  EXPECT_EQ(Right("    Itemizing"), r.deduction);
  EXPECT_EQ(Right(" 36 "), r.exemption);
  EXPECT_EQ(Right(" 37 "), r.taxable);
  EXPECT_EQ(Right("    Tax from Form 8615"), r.tax);
  std::string boxes = RowOf(" 38 ");
  EXPECT_EQ(std::string() + boxes[38] + boxes[62], r.taxBoxes);
  ASSERT_TRUE(Run("C", "<PgDn>"));
  ASSERT_TRUE(Run("O", "<PgDn>"));
  EXPECT_EQ(Right("    Total tax."), r.totalTax);
  ASSERT_TRUE(Run("P", r.p + "<PgDn>"));
  EXPECT_EQ(Right(" 54 "), r.totalTax);
  EXPECT_EQ(Right(" 61 "), r.payments);
  EXPECT_EQ(Right(" 62 "), r.overpaid);
  EXPECT_EQ(Right(" 63 "), r.refund);
  EXPECT_EQ(Middle(" 64 "), r.applied);
  EXPECT_EQ(Right(" 65 "), r.owed);
  ASSERT_TRUE(Run("V", "<PgUp>"));
  EXPECT_EQ(Trim(RowOf("  Amount you are paying").substr(67, 13)), r.voucher);
  EXPECT_EQ(Trim(RowOf("  Name control").substr(54, 4)), "DOE");
}

// The capital gain tax worksheet page: single, line 37 of 100,000 and
// capital gain distributions of 30,000. Tax on 70,000: 12,798.50 + 31% of
// (70,025 - 56,550) = 16,975.75, 16,976; plus 28% of 30,000 = 25,376, below
// the tax on 100,000 (12,798.50 + 31% of 43,450 = 26,268). With 5,000 from
// Form 4952 typed on line 3: tax on 75,000 (midpoint 75,025) 18,526 plus
// 7,000.
TEST_F(Form1040ReturnTest, CapitalGainWorksheetPage) {
  Summary(summary::kFilingStatus) = 1;
  SetFilingStatusFlags();
  Summary(summary::kTaxableIncomeUnlimited) = 100000;
  Summary(summary::kCapitalGainDistributions) = 30000;
  EXPECT_FALSE(Run("G", ""));
  EXPECT_EQ(Right("    Use this worksheet"), "56,550");
  EXPECT_EQ(Right("  5 "), "70,000");
  EXPECT_EQ(Right("  9 "), "16,976");
  EXPECT_EQ(Right(" 10 "), "8,400");
  EXPECT_EQ(Right(" 12 "), "26,268");
  EXPECT_EQ(Right("    Form 1040, line 38"), "25,376");
  ASSERT_TRUE(Run("G", "5000<Enter><PgDn>"));
  EXPECT_EQ(Right("  4 "), "25,000");
  EXPECT_EQ(Right("  9 "), "18,526");
  EXPECT_EQ(Right("    Form 1040, line 38"), "25,526");
  EXPECT_EQ(Summary(summary::kForm4952Amount), 5000);
}

INSTANTIATE_TEST_SUITE_P(Returns, Form1040ReturnTest, ::testing::ValuesIn(kReturns),
                         [](const ::testing::TestParamInfo<Return>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
