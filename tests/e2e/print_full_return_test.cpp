// A whole return typed through the program, calculated, and printed with
// "Full Tax Return" to a file: the printout is compared with the reviewed
// golden copy, and each amount worked by hand from the 1995 Form 1040 and
// its instructions is looked for on the line of the form that carries it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace {

namespace fs = std::filesystem;

// John Smith, single, one W-2: wages 30,000.00, federal income tax withheld
// 3,000.00, social security wages 30,000.00 and tax 1,860.00; box 6a.
const std::string kScript =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>"
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>3000<Enter>30000<Enter>1860<Enter>"
    "<A-1>eY<Enter><A-o>c"
    "<A-p>fOGOLDEN.PRN<Enter><dump>";

const fs::path kGolden = fs::path(QFIL_SOURCE_DIR) / "tests/print/fixtures/return_pages/full_return.prn";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The printout as it lands on paper: the passes of each line (ended by CR)
// struck over one another, underscores only where no character stands, the
// five-column margin dropped; a form feed starts a new page.
std::vector<std::vector<std::string>> Pages(const std::string& bytes) {
  std::vector<std::vector<std::string>> pages(1);
  std::string cells;
  size_t column = 0;
  auto endLine = [&] {
    size_t end = cells.find_last_not_of(' ');
    std::string line = end == std::string::npos ? "" : cells.substr(0, end + 1);
    pages.back().push_back(line.size() > 5 ? line.substr(5) : "");
    cells.clear();
    column = 0;
  };
  for (char c : bytes) {
    if (c == '\n') {
      endLine();
    } else if (c == '\r') {
      column = 0;
    } else if (c == '\f') {
      if (!cells.empty()) endLine();
      pages.emplace_back();
    } else {
      if (cells.size() <= column) cells.resize(column + 1, ' ');
      if (c != ' ' && (c != '_' || cells[column] == ' ')) cells[column] = c;
      ++column;
    }
  }
  if (!cells.empty()) endLine();
  return pages;
}

// The amount at the right end of the line whose line number stands in
// columns 64-66 of the plain text Form 1040, underscores and blanks dropped.
std::string LineAmount(const std::vector<std::string>& page, const std::string& number) {
  std::string want = std::string(3 - number.size(), ' ') + number;
  for (const std::string& line : page)
    if (line.size() > 67 && line.compare(64, 3, want) == 0) {
      std::string amount;
      for (char c : line.substr(67))
        if (c != '_' && c != ' ') amount += c;
      return amount;
    }
  return "?";
}

// Whether a line of the page holds `text`, underlining read as blanks.
bool PageHas(const std::vector<std::string>& page, const std::string& text) {
  for (std::string line : page) {
    for (char& c : line)
      if (c == '_') c = ' ';
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// Line `slot` of a page printed for the official form, or "".
std::string Slot(const std::vector<std::string>& page, size_t slot) {
  return slot < page.size() ? page[slot] : "";
}

// The text of columns [from, from + width) with underscores and blanks
// around it dropped.
std::string Field(const std::string& line, size_t from, size_t width) {
  std::string s = line.size() > from ? line.substr(from, width) : "";
  for (char& c : s)
    if (c == '_') c = ' ';
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST(PrintFullReturn, IrsForm1040PrintsOnlyTheDataWhereTheOfficialFormHasItsBoxes) {
  std::string dir = e2e::MakeDataDir();
  std::string script = kScript.substr(0, kScript.find("<A-p>")) + "<A-p>iOIRS.PRN<Enter><dump>";
  e2e::Result r = e2e::Run(script, {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::string printed = ReadBytes(fs::path(dir) / "IRS.PRN");
  fs::remove_all(dir);
  auto pages = Pages(printed);
  ASSERT_EQ(pages.size(), 3u);  // two pages, each ended by a form feed
  // Line k of the page is the text slot 0.48 + k/6 inch from the top, column
  // c at 0.5 + c/10 inch; the right-hand amounts end in column 71.
  const auto& front = pages[0];
  EXPECT_EQ(Field(Slot(front, 4), 6, 21), "John");
  EXPECT_EQ(Field(Slot(front, 4), 63, 11), "123-45-6789");
  EXPECT_EQ(Field(Slot(front, 15), 13, 1), "X");          // filing status 1
  EXPECT_EQ(Field(Slot(front, 36), 61, 12), "30,000");    // line 7
  EXPECT_EQ(Field(Slot(front, 62), 61, 12), "30,000");    // line 31
  const auto& back = pages[1];
  EXPECT_EQ(Field(Slot(back, 15), 61, 12), "23,600");     // line 37
  EXPECT_EQ(Field(Slot(back, 20), 61, 12), "3,580");      // line 40
  EXPECT_EQ(Field(Slot(back, 36), 46, 12), "3,000");      // line 55
  EXPECT_EQ(Field(Slot(back, 48), 61, 12), "580");        // line 65
  // Nothing of the form's own text, no dots, no notice.
  for (const auto& page : pages)
    for (const std::string& line : page) {
      EXPECT_EQ(line.find("Wages"), std::string::npos) << line;
      EXPECT_EQ(line.find('.'), std::string::npos) << line;
      EXPECT_EQ(line.find("THIS PRINTOUT"), std::string::npos) << line;
    }
}

TEST(PrintFullReturn, AmountsStandOnTheirLinesAndMatchTheReviewedPrintout) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(kScript, {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::string printed = ReadBytes(fs::path(dir) / "GOLDEN.PRN");
  fs::remove_all(dir);
  ASSERT_FALSE(printed.empty());
  if (std::getenv("QFIL_UPDATE_GOLDEN")) std::ofstream(kGolden, std::ios::binary) << printed;

  auto pages = Pages(printed);
  // Voucher, Form 1040 pages 1 and 2, the W-2 statement, the diagnostics,
  // each ended by a form feed.
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_TRUE(PageHas(pages[0], "3 Amount paid   $       580.00"));
  EXPECT_TRUE(PageHas(pages[0], "[SMIT]"));

  const auto& front = pages[1];
  EXPECT_TRUE(PageHas(front, " 1  [X] Single"));
  EXPECT_TRUE(PageHas(front, "6a  [X] Yourself."));
  EXPECT_EQ(LineAmount(front, "7"), "30,000");    // W-2 box 1
  EXPECT_EQ(LineAmount(front, "22"), "30,000");
  EXPECT_EQ(LineAmount(front, "31"), "30,000");

  const auto& back = pages[2];
  EXPECT_EQ(LineAmount(back, "32"), "30,000");
  EXPECT_EQ(LineAmount(back, "34"), "3,900");     // standard deduction, single
  EXPECT_EQ(LineAmount(back, "35"), "26,100");
  EXPECT_EQ(LineAmount(back, "36"), "2,500");     // one exemption
  EXPECT_EQ(LineAmount(back, "37"), "23,600");
  EXPECT_EQ(LineAmount(back, "38"), "3,580");     // Tax Table, single, 23,600-23,650
  EXPECT_EQ(LineAmount(back, "40"), "3,580");
  EXPECT_EQ(LineAmount(back, "54"), "3,580");
  EXPECT_EQ(LineAmount(back, "61"), "3,000");     // withheld, W-2 box 2
  EXPECT_EQ(LineAmount(back, "62"), "");
  EXPECT_EQ(LineAmount(back, "65"), "580");       // 3,580 - 3,000
  EXPECT_TRUE(PageHas(back, "38 Tax. Check if from a [X] Tax Table"));
  EXPECT_FALSE(PageHas(back, "THIS PRINTOUT OF FORM 1040"));

  EXPECT_TRUE(PageHas(pages[3], "W-2 A"));
  EXPECT_TRUE(PageHas(pages[3], "Totals of all W-2s"));
  EXPECT_TRUE(PageHas(pages[4], "* You may owe a penalty, complete Form 2210 to find out."));

  EXPECT_EQ(printed, ReadBytes(kGolden)) << "the printout differs from " << kGolden;
}

}  // namespace
