// The graphic Form 1040 through the real program: the printer set up as an
// HP LaserJet, "|Graphic Form 1040" to a file and a normal run that prints
// the Form 1040 pages graphically and the other forms as fitted text; on an
// Epson FX, "|IRS Form 1040" asks for the form to be mounted before each
// page and prints only the data.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "print/graphic_reader.h"

namespace fs = std::filesystem;

namespace {

const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
const std::string kW2 =
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>4000<Enter>30000<Enter>1860<Enter>";
const std::string kCalculate = "<A-1>eY<Enter><A-o>c";

// The printer setup with the printer type `index` of the list chosen.
std::string ChoosePrinter(int index) {
  std::string keys = "<A-p>S<F2>";
  for (int i = 0; i < index; ++i) keys += "<Down>";
  return keys + "<Enter><PgUp>";
}
constexpr int kEpsonFx = 6, kLaserJet = 8;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(GraphicPrint, LaserJetPrintsTheGraphicForm1040ToAFile) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(ChoosePrinter(kLaserJet) + kTaxpayer + kW2 + kCalculate + "<A-p>goG.PRN<Enter><dump>",
                           {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  EXPECT_FALSE(r.Last().Contains("INSUFFICIENT MEMORY")) << r.Last().Row(22);
  std::string out = Read(fs::path(dir) / "G.PRN");
  // Underline and bold off, then the LaserJet's set-up; at the end the
  // reset and underline and bold off again.
  EXPECT_EQ(out.rfind("\033&d@\033(s0B\033E\033&a1L\033*c0F\033&l0o1e0L\033*p1x1Y\033*r1A", 0), 0u);
  const std::string end = "\r\f\033E\033&d@\033(s0B";
  ASSERT_GT(out.size(), end.size());
  EXPECT_EQ(out.substr(out.size() - end.size()), end);
  EXPECT_EQ(Count(out, "\r\f"), 2);
  EXPECT_EQ(Count(out, "\033*c0d83E"), 1) << "'S' of the data font downloaded once over both pages";
  std::vector<graphic_reader::Sheet> sheets = graphic_reader::ReadPcl(out, {300, 300, 58, 66});
  ASSERT_EQ(sheets.size(), 2u);
  for (const auto& s : sheets) EXPECT_GT(s.Count(), 100000);
}

// A normal run on the LaserJet prints the Form 1040 pages graphically and
// the other forms as text set to fit their sheet.
TEST(GraphicPrint, LaserJetFullReturnPrintsTheForm1040PagesGraphically) {
  std::string dir = e2e::MakeDataDir();
  e2e::Run(ChoosePrinter(kLaserJet) + kTaxpayer + kW2 + kCalculate + "<A-p>foFULL.PRN<Enter>", {}, dir);
  std::string out = Read(fs::path(dir) / "FULL.PRN");
  size_t graphic = out.find("\033*c0d4F"), text = out.find("\033&l0o2e4.8c106F");
  ASSERT_NE(graphic, std::string::npos) << "Form 1040 drawn";
  ASSERT_NE(text, std::string::npos) << "the text forms fitted to the page";
  EXPECT_LT(graphic, text) << "the W-2 statements follow the Form 1040 pages";
  EXPECT_EQ(out.find("Wages, salaries"), std::string::npos) << "no plain text Form 1040";
}

// A LaserJet pages text at 60 lines after a reset; the plain text Form 1040
// pages run to over 100 lines. Each page is set to 106 lines of text first,
// and none holds more.
TEST(GraphicPrint, LaserJetTextPagesFitOneSheet) {
  std::string dir = e2e::MakeDataDir();
  e2e::Run(ChoosePrinter(kLaserJet) + kTaxpayer + kW2 + kCalculate + "<A-p>noTEXT.PRN<Enter>", {}, dir);
  std::string out = Read(fs::path(dir) / "TEXT.PRN");
  const std::string setup = "\033&l0o2e4.8c106F\033(s16.66H";
  std::vector<std::string> pages;
  for (size_t at = 0, end; (end = out.find('\f', at)) != std::string::npos; at = end + 1)
    pages.push_back(out.substr(at, end - at));
  ASSERT_EQ(pages.size(), 2u) << "Form 1040 pages 1 and 2";
  size_t longest = 0;
  for (const std::string& page : pages) {
    EXPECT_NE(page.find(setup), std::string::npos);
    size_t lines = size_t(std::count(page.begin(), page.end(), '\n')) + 1;
    longest = std::max(longest, lines);
    EXPECT_LE(lines, 106u);
  }
  EXPECT_GT(longest, 60u) << "a page that a LaserJet at its reset would spill";
}

// "|IRS Form 1040" on the LaserJet: only the data, each page set to the
// lines and columns of the mounted form, no graphics.
TEST(GraphicPrint, LaserJetIrsForm1040PrintsDataOnTheFormsGrid) {
  std::string dir = e2e::MakeDataDir();
  e2e::Run(ChoosePrinter(kLaserJet) + kTaxpayer + kW2 + kCalculate + "<A-p>ioIRS.PRN<Enter>", {}, dir);
  std::string out = Read(fs::path(dir) / "IRS.PRN");
  EXPECT_EQ(Count(out, "\033&l0o2e6d64F\033&l-180U\033(s10H"), 2) << "before each page";
  EXPECT_EQ(out.find("\033*c"), std::string::npos) << "no soft font, no rule";
  EXPECT_EQ(out.find("Wages"), std::string::npos);
  EXPECT_NE(out.find("30,000"), std::string::npos);
}

TEST(GraphicPrint, EpsonIrsForm1040AsksToMountEachPageAndPrintsOnlyData) {
  std::string dir = e2e::MakeDataDir();
  std::string port = dir + "/lpt1.out";
  setenv("QFIL95_LPT1", port.c_str(), 1);
  e2e::Result r =
      e2e::Run(ChoosePrinter(kEpsonFx) + kTaxpayer + kW2 + kCalculate + "<A-p>ip<dump>x<dump>x<dump>", {}, dir);
  unsetenv("QFIL95_LPT1");
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  const char mount[] = "MOUNT FORM IN PRINTER, THEN PRESS ANY KEY, OR ESC TO QUIT";
  EXPECT_TRUE(r.screens[0].Contains(mount));
  EXPECT_TRUE(r.screens[1].Contains(mount)) << "again before page 2";
  EXPECT_FALSE(r.screens[2].Contains(mount));
  std::string printed = Read(port);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 2);
  EXPECT_NE(printed.find("Smith"), std::string::npos);
  EXPECT_NE(printed.find("30,000"), std::string::npos);
  for (const char* literal : {"Wages", "Form 1040", "Adjusted gross income", "Single"})
    EXPECT_EQ(printed.find(literal), std::string::npos) << literal;
  EXPECT_EQ(printed.find("\033L"), std::string::npos) << "no bit image";
}

// Runs `command` in `dir`; its exit status.
int Shell(const std::string& dir, const std::string& command) {
  return std::system(("cd '" + dir + "' && " + command + " >/dev/null 2>&1").c_str());
}

// The lines of `text` that hold `first` and then `second` further right.
bool OnOneLine(const std::string& text, const std::string& first, const std::string& second) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    size_t a = line.find(first);
    if (a != std::string::npos && line.find(second, a + first.size()) != std::string::npos) return true;
  }
  return false;
}

// qf95 print: the same return as a PDF (its text read back with
// pdftotext), as page pictures, as PCL and as plain text.
TEST(GraphicPrint, Qf95PrintsTheReturnAsPdfPngPclAndText) {
  std::string qf95 = std::string(QFIL_BINARY_DIR) + "/qf95";
  if (!fs::exists(qf95)) GTEST_SKIP() << "qf95 is not built";
  std::string dir = e2e::MakeDataDir();
  e2e::Run(kTaxpayer + kW2 + kCalculate, {}, dir);
  ASSERT_EQ(Shell(dir, qf95 + " print SMITH --pdf out.pdf"), 0);
  ASSERT_EQ(Shell(dir, "pdftotext -layout out.pdf out.txt"), 0);
  std::string pdf = Read(fs::path(dir) / "out.txt");
  EXPECT_TRUE(OnOneLine(pdf, "Wages, salaries, tips", "30,000")) << pdf.substr(0, 3000);
  EXPECT_TRUE(OnOneLine(pdf, "John", "Smith"));
  EXPECT_TRUE(OnOneLine(pdf, "Federal income tax withheld", "4,000"));
  // Wages 30,000 less the standard deduction 3,900 (single) and one
  // exemption of 2,500; the tax on 23,600 from the 1995 Tax Table (single,
  // 23,600-23,650) is 3,580.
  EXPECT_TRUE(OnOneLine(pdf, "Taxable income. Subtract line 36", "23,600"));
  EXPECT_TRUE(OnOneLine(pdf, "Add lines 46 through 53", "3,580"));
  EXPECT_NE(pdf.find("U.S. Individual Income Tax Return"), std::string::npos);
  EXPECT_TRUE(OnOneLine(pdf, "Medicare wages and tips", "Medicare tax withheld")) << "the W-2 statement as text";
  EXPECT_GE(std::count(pdf.begin(), pdf.end(), '\f'), 3);

  ASSERT_EQ(Shell(dir, qf95 + " print SMITH --png pages"), 0);
  EXPECT_TRUE(fs::exists(fs::path(dir) / "pages" / "page01.png"));
  EXPECT_TRUE(fs::exists(fs::path(dir) / "pages" / "page03.png"));

  // cairo is brought in only to draw: the dynamic linker's account of the
  // files it loads names it for a PDF and not for a PCL printout.
  auto loaded = [&](const std::string& format, const std::string& file) {
    std::string log = (fs::path(dir) / "loaded").string();
    EXPECT_EQ(Shell(dir, "LD_DEBUG=files LD_DEBUG_OUTPUT=" + log + " " + qf95 + " print SMITH " + format + " " + file),
              0);
    std::string all;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("loaded.", 0) == 0) {
        all += Read(e.path());
        fs::remove(e.path());
      }
    return all;
  };
  EXPECT_NE(loaded("--pdf", "again.pdf").find("libcairo"), std::string::npos);
  EXPECT_EQ(loaded("--pcl", "out.pcl").find("libcairo"), std::string::npos);
  std::string pcl = Read(fs::path(dir) / "out.pcl");
  EXPECT_NE(pcl.find("\033*c0d4F"), std::string::npos);
  ASSERT_EQ(Shell(dir, qf95 + " print SMITH --text out.txt"), 0);
  std::string text = Read(fs::path(dir) / "out.txt");
  EXPECT_EQ(text.find('\033'), std::string::npos);
  EXPECT_TRUE(OnOneLine(text, "Wages", "30,000"));
  // TXPRINT, which would send print files elsewhere, does not move it.
  fs::create_directories(fs::path(dir) / "elsewhere");
  ASSERT_EQ(Shell(dir, "TXPRINT=elsewhere " + qf95 + " print SMITH --text again.txt"), 0);
  EXPECT_EQ(Read(fs::path(dir) / "again.txt"), text);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".PRN") left.push_back(e.path().string());
  EXPECT_TRUE(left.empty()) << "no print file left behind";

  EXPECT_EQ(Shell(dir, qf95 + " print SMITH"), 2 << 8);
  EXPECT_EQ(Shell(dir, qf95 + " print NOBODY --pdf x.pdf"), 2 << 8);
}

}  // namespace
