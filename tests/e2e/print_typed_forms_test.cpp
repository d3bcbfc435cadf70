// Forms typed on their screens and printed with F4 to a file through the
// real program: what the user typed, and what the calculation made of it,
// stands on the lines of the printed form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

// A new return SMITH, single, with the taxpayer screen filled in.
const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
const std::string kCalculate = "<A-1>eY<Enter><A-o>c";

// The printout's text as it lands on paper, line by line without the
// margin: the passes of a line (each ended by CR) struck over one another,
// the underscores of underlines and rules left out.
std::vector<std::string> Paper(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::vector<std::string> lines;
  std::string line, pass;
  size_t column = 0;
  auto strike = [&](char c) {
    if (line.size() <= column) line.resize(column + 1, ' ');
    if (c != '_' && line[column] == ' ') line[column] = c;
    ++column;
  };
  auto finish = [&] {
    lines.push_back(line.size() > 5 ? line.substr(5) : "");
    line.clear();
    column = 0;
  };
  for (char c : s.str()) {
    if (c == '\n') {
      finish();
    } else if (c == '\r') {
      column = 0;
    } else if (c != '\f') {
      strike(c);
    }
  }
  if (!line.empty()) finish();
  return lines;
}

std::string LineWith(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& l : lines)
    if (l.find(needle) != std::string::npos) return l;
  return "";
}

std::string Column(const std::string& line, size_t from, size_t width) {
  std::string s = line.size() > from ? line.substr(from, width) : "";
  size_t a = s.find_first_not_of(" ._"), b = s.find_last_not_of(" ._");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

TEST(PrintTypedForms, ScheduleBTypedOnItsScreenPrintsWithF4) {
  std::string dir = e2e::MakeDataDir();
  // Schedule B Part I: one payer with 1,500 of interest, 200 of it
  // tax-exempt; Part III answered No and No.
  std::string script = kTaxpayer + "<A-s>b" + "FIRST BANK<Enter>1500<Enter>200<Enter>" + kCalculate +
                       "<A-s>b<f4>oSCHB.PRN<Enter><dump>";
  e2e::Result r = e2e::Run(script, {}, dir);
  std::vector<std::string> lines = Paper(fs::path(dir) / "SCHB.PRN");
  ASSERT_FALSE(lines.empty()) << (r.screens.empty() ? r.errors : r.Last().Row(23));
  EXPECT_NE(LineWith(lines, "123-45-6789").find("John Smith"), std::string::npos);
  std::string payer = LineWith(lines, "FIRST BANK");
  EXPECT_EQ(Column(payer, 67, 12), "1,500");
  EXPECT_EQ(Column(payer, 50, 12), "200");
  // Line 2 1,500, less 200 tax-exempt: 1,300 taxable on line 4.
  EXPECT_EQ(Column(LineWith(lines, "Add the amounts on line 1"), 67, 12), "1,500");
  EXPECT_EQ(Column(LineWith(lines, "Less tax-exempt interest"), 67, 12), "(200)");
  EXPECT_EQ(Column(LineWith(lines, "Form 1040, line 8a"), 67, 12), "1,300");
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.Last().Contains("Schedule B")) << "back on the Schedule B screen";
}

TEST(PrintTypedForms, Form2210ReasonsTypedOnItsScreenArePrintedChecked) {
  std::string dir = e2e::MakeDataDir();
  std::string script = kTaxpayer + "<A-r>u" + "Y<Enter>N<Enter>N<Enter>Y<Enter>" + kCalculate +
                       "<A-r>u<f4>o2210.PRN<Enter><dump>";
  e2e::Result r = e2e::Run(script, {}, dir);
  std::vector<std::string> lines = Paper(fs::path(dir) / "2210.PRN");
  ASSERT_FALSE(lines.empty()) << (r.screens.empty() ? r.errors : r.Last().Row(23));
  EXPECT_EQ(LineWith(lines, "You request a waiver").substr(0, 7), "  a [X]");
  EXPECT_EQ(LineWith(lines, "You use the annualized").substr(0, 7), "  b [ ]");
  EXPECT_EQ(LineWith(lines, "You had Federal income tax").substr(0, 7), "  c [ ]");
  EXPECT_EQ(LineWith(lines, "Your required annual payment").substr(0, 7), "  d [X]");
  // Both pages of the form print: page 2 after page 1.
  EXPECT_NE(LineWith(lines, "Part IV  Regular Method"), "");
}

}  // namespace
