// What fields take, typed as a user types them in the real program: social
// security numbers of nine digits kept as 000-00-0000, amounts of lines that
// cannot be negative refusing a sign while a gain or loss takes one, and the
// complete calculation's warning when the dependents listed on line 6c are
// not counted in its boxes; and the help of Printer Setup naming the printer
// that is shipped as the default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/harness.h"
#include "storage/block_file.h"
#include "storage/record.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The amount fields of the record `key` of the return `name` in `dir`.
std::vector<int32_t> Amounts(const std::string& dir, const char* name, const char* key) {
  fs::path previous = fs::current_path();
  fs::current_path(dir);
  std::vector<int32_t> values;
  if (blkOpen(name, 0) == 1) {
    GetRec(&g_workRecord, key);
    values.assign(g_workRecord.values, g_workRecord.values + g_workRecord.n);
    blkClose();
  }
  fs::current_path(previous);
  return values;
}

// A new return SMITH: the taxpayer's names, then the typed SSN and Tab.
std::string NewReturnWithSsn(const std::string& ssn) {
  return "<A-1>Nsmith<Enter>yJohn<Tab>Smith<Tab>" + ssn + "<Tab>";
}
// The rest of a single return's taxpayer screen, from the spouse's name on.
const std::string kRestSingle =
    "<Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

// The row on which `text` stands on the screen, -1 if none.
int RowOf(const e2e::Screen& screen, const std::string& text) {
  for (int row = 0; row < 25; ++row)
    if (screen.Row(row).find(text) != std::string::npos) return row;
  return -1;
}
// The row of the first dependent of line 6c: below its column headings.
int DependentRow(const e2e::Screen& exemptions) {
  int headings = RowOf(exemptions, "(1) Name");
  return headings < 0 ? -1 : headings + 1;
}
std::string Click(int column, int row) {
  return "<click:" + std::to_string(column) + "," + std::to_string(row) + ">";
}

class FieldRules : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = e2e::MakeDataDir(); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir_;
};

TEST_F(FieldRules, SocialSecurityNumbersAreNineDigitsKeptWithHyphens) {
  // A street typed into the number, and eight digits, are refused; nine
  // digits without hyphens are taken and shown as 000-00-0000.
  std::string script = NewReturnWithSsn("1 St") + "<dump><Esc>12345678<Tab><dump><Esc>987654321<Tab>" +
                       kRestSingle + "<dump><A-1>e<dump><A-f>x";
  e2e::Result r = e2e::Run(script, {}, dir_);
  ASSERT_EQ(r.screens.size(), 4u) << r.errors;
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("INVALID SOCIAL SECURITY NUMBER"));
  EXPECT_TRUE(r.screens[1].Contains("INVALID SOCIAL SECURITY NUMBER"));
  EXPECT_EQ(r.screens[2].Row(4).substr(68, 11), "987-65-4321");

  // On the exemptions screen a dependent's number with misplaced hyphens is
  // refused and one typed with them is taken.
  int row = DependentRow(r.screens[3]);
  ASSERT_GT(row, 0);
  r = e2e::Run("<A-1>N<Enter><A-1>e" + Click(4, row) + "Ann<Tab>12-345-6789<Tab><dump><Esc>" +
                   "111-22-3333<Tab><dump><A-f>x",
               {}, dir_);
  ASSERT_EQ(r.screens.size(), 2u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("INVALID SOCIAL SECURITY NUMBER"));
  EXPECT_EQ(r.screens[1].Row(row).substr(24, 11), "111-22-3333");
  std::string file = Bytes(fs::path(dir_) / "SMITH.T95");
  EXPECT_NE(file.find("987-65-4321"), std::string::npos);
  EXPECT_NE(file.find("111-22-3333"), std::string::npos);
  EXPECT_EQ(file.find("1 St"), std::string::npos);
  EXPECT_EQ(file.find("12-345-6789"), std::string::npos);
}

TEST_F(FieldRules, WagesRefuseASignAndOtherGainsTakeALoss) {
  // W-2 box 1 (Employer ID, state ID, name and address come first): "500-"
  // and "-500" give the usual message and store nothing; 5,000.00 is taken.
  // Form 1040 line 14, gains or (losses) from Form 4797, takes a loss of
  // 1,200, and line 22 adds lines 7 to 21: 5,000 - 1,200 = 3,800.
  std::string script = NewReturnWithSsn("123-45-6789") + kRestSingle +
                       "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>500-<Enter><dump><Esc>"
                       "-500<Enter><dump><Esc>5000<Enter><dump>"
                       "<A-1>i<Enter><Enter>1200-<Enter><dump><A-f>x";
  e2e::Result r = e2e::Run(script, {}, dir_);
  ASSERT_EQ(r.screens.size(), 4u) << r.errors;
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("INVALID NUMERIC VALUE"));
  EXPECT_TRUE(r.screens[1].Contains("INVALID NUMERIC VALUE"));
  EXPECT_NE(r.screens[2].Row(8).find(" 5,000.00 "), std::string::npos) << r.screens[2].Row(8);
  const e2e::Screen& income = r.screens[3];
  EXPECT_NE(income.Row(14).find(" 1,200-"), std::string::npos) << income.Row(14);
  EXPECT_NE(income.Row(22).find(" 3,800 "), std::string::npos) << income.Row(22);
}

TEST_F(FieldRules, DependentsListedButNotCountedAreReportedByTheCalculation) {
  // A joint return, 6a and 6b checked, two children listed on 6c and their
  // count left 0: the calculation reports it and stores code 29 in "CALC".
  const std::string joint =
      "<A-1>Nsmith<Enter>yJohn<Tab>Smith<Tab>123-45-6789<Tab>Mary<Tab>Smith<Tab>987654321<Tab>"
      "1 Main St<Tab>Springfield IL 62701<Tab>Y<Tab>Y<Tab>Teacher<Tab>Nurse<Tab>2<Tab>";
  e2e::Result r = e2e::Run(joint + "<A-1>eY<Tab>Y<Tab><dump><A-f>x", {}, dir_);
  ASSERT_EQ(r.screens.size(), 1u) << r.errors;
  const e2e::Screen exemptions = r.screens[0];
  int dependent = DependentRow(exemptions);
  int count = RowOf(exemptions, "No. of your children on 6c who lived with you");
  int total = RowOf(exemptions, "e Total number of exemptions claimed");
  ASSERT_TRUE(dependent > 0 && count > 0 && total > 0);

  r = e2e::Run("<A-1>N<Enter><A-1>e" + Click(4, dependent) +
                   "Ann<Tab>111-22-3333<Tab>Daughter<Tab>12<Tab>Bob<Tab>111-22-3334<Tab>Son<Tab>12<Tab>"
                   "<A-o>c<dump><A-f>x",
               {}, dir_);
  ASSERT_EQ(r.screens.size(), 1u) << r.errors;
  const char* message = "Form 1040: Dependents listed on line 6c differ from number entered";
  EXPECT_EQ(r.screens[0].Row(3).substr(0, 66), message);
  std::vector<int32_t> calc = Amounts(dir_, "SMITH.T95", "CALC");
  ASSERT_GE(calc.size(), 2u);
  EXPECT_EQ(calc[0], 29);
  EXPECT_EQ(calc[1], 0);

  // With the count typed (2 who lived with you) line 6e is 4 exemptions and
  // line 36 is 4 x $2,500 = $10,000 (1995 Form 1040 line 36; the joint
  // return's phase-out starts above $172,050 of income), and the
  // calculation has nothing to report.
  r = e2e::Run("<A-1>N<Enter><A-1>e" + Click(76, count) + "2<Enter><dump><A-o>c<dump><A-1>t<dump><A-f>x",
               {}, dir_);
  ASSERT_EQ(r.screens.size(), 3u) << r.errors;
  EXPECT_NE(r.screens[0].Row(total).find(".    4 "), std::string::npos) << r.screens[0].Row(total);
  EXPECT_FALSE(r.screens[1].Contains(message));
  EXPECT_TRUE(r.screens[2].Contains("10,000"));
  calc = Amounts(dir_, "SMITH.T95", "CALC");
  EXPECT_TRUE(calc.empty() || calc[0] == 0);
}

TEST(MenuHelp, PrinterSetupNamesTheShippedDefaultPrinter) {
  std::ifstream options(std::string(QFIL_SOURCE_DIR) + "/data/options/toptn.txt");
  std::string line, shipped;
  while (std::getline(options, line))
    if (line.rfind("printer-name = \"", 0) == 0) shipped = line.substr(16);
  ASSERT_EQ(shipped.rfind("Generic ", 0), 0u) << shipped;
  // F1 on the Print menu's sixth item, Printer Setup.
  e2e::Result r = e2e::Run("<A-p><Down><Down><Down><Down><Down><F1><dump><Esc><Esc><A-f>x");
  ASSERT_EQ(r.screens.size(), 1u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("The default is the Generic printer.  If your printer is"));
}

}  // namespace
