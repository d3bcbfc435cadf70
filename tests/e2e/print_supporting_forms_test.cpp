// Supporting forms printed through the real program: a Schedule C typed
// into its screens and printed with F4 after the calculation, and the
// order blank printed from its own screen without a return.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The printed line that begins with `start`, after the five-column margin:
// the first pass of the line (its whole text, up to the CR). A form feed
// ends a page and the next form's first line follows it without a LF.
std::string LineStarting(const std::string& printout, const std::string& start) {
  std::istringstream in(printout);
  std::string segment;
  while (std::getline(in, segment)) {
    std::istringstream pages(segment);
    std::string line;
    while (std::getline(pages, line, '\f')) {
      line = line.substr(0, line.find('\r'));
      if (line.compare(0, 5 + start.size(), "     " + start) == 0) return line.substr(5);
    }
  }
  return "";
}

const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

// A business of the taxpayer typed into the Schedule C screens: the cash
// box checked and gross receipts of 52,000; after the calculation F4 on
// its screen prints both pages of that Schedule C.
TEST(SupportingFormPrinting, AScheduleCTypedInPrintsBothPagesWithItsMarksAndAmounts) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(kTaxpayer + "<A-s>ca<Enter>T<Enter>BAKING<Enter>5812<Enter>CORNER BAKERY<Enter>"
                           "<Enter><Enter><Enter>X<Enter><pgdn>52000<Enter>"
                           "<A-o>c<A-s>c<esc><f4>oSCHC.PRN<Enter><dump>", {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::string printout = Read(fs::path(dir) / "SCHC.PRN");
  ASSERT_FALSE(printout.empty()) << r.Last().Row(23);
  EXPECT_NE(LineStarting(printout, "SCHEDULE C ").size(), 0u);
  EXPECT_NE(LineStarting(printout, "Schedule C (Form 1040) 1995").find("Page 2"), std::string::npos);
  // The owner's header under each page's heading.
  std::string owner = LineStarting(printout, "John Smith");
  EXPECT_EQ(owner.substr(58, 11), "123-45-6789");
  EXPECT_NE(LineStarting(printout, "  CORNER BAKERY").size(), 0u);
  EXPECT_NE(LineStarting(printout, "F Accounting method: (1)[X] Cash (2)[ ] Accrual").size(), 0u);
  EXPECT_NE(LineStarting(printout, "  cost or market").find("(4) [X] Does not apply"), std::string::npos);
  // Lines 1, 3, 7, 29 and 31 carry the receipts in the amount column.
  for (const char* line : {"   see page C-2 and check here [ ]", " 3 Subtract", " 7 Gross income",
                           "29 Tentative", "   (statutory employees"})
    EXPECT_EQ(LineStarting(printout, line).substr(68), "     52,000") << line;
  EXPECT_TRUE(r.Last().Contains("Part I - Income")) << "back on the Schedule C screen";
}

// Typed into the order blank's two screens and printed with F4: no return
// is selected, and the order prints from the record being edited.
TEST(SupportingFormPrinting, TheOrderBlankPrintsFromItsScreenWithoutAReturn) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>oJANE DOE<Enter><Enter><Enter>AUSTIN<Enter>tx<Enter>78701<Enter>3<Enter>"
                           "<pgdn>1<Enter><f4>oORDER.PRN<Enter><dump>", {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::string printout = Read(fs::path(dir) / "ORDER.PRN");
  ASSERT_FALSE(printout.empty()) << r.Last().Row(23);
  EXPECT_EQ(LineStarting(printout, "Order code").substr(0, 13), "Order code 21");
  EXPECT_EQ(LineStarting(printout, "  Name"), "  Name      JANE DOE");
  EXPECT_EQ(LineStarting(printout, "  City"), "  City      AUSTIN               State TX  ZIP 78701");
  EXPECT_NE(LineStarting(printout, "Payment:    [ ] Check   [ ] VISA   [X] MasterCard").size(), 0u);
  // One update diskette, 7.50, with 2.00 shipping: 9.50, and the Texas tax
  // of 8.25% (0.78) makes 10.28.
  EXPECT_EQ(LineStarting(printout, "  1  1996 Update").substr(65), "        7.50");
  EXPECT_EQ(LineStarting(printout, "     Subtotal").substr(65), "        9.50");
  EXPECT_EQ(LineStarting(printout, "     Total").substr(65), "       10.28");
}

}  // namespace
