// Print runs through the real program with scripted keys: the forms of a
// full return in their order, the payment voucher only when something is
// due, the calculation check, F4, the printer ports and TXPRINT, the
// manual's page numbers, Ctrl-Break, the screen pager, and print files
// that cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/harness.h"
#include "forms/schedule_e.h"
#include "storage/block_file.h"
#include "storage/options_format.h"
#include "storage/record.h"
#include "utility/taxpayer.h"

namespace fs = std::filesystem;

namespace {

// A new return SMITH, single, with the taxpayer screen filled in.
const std::string kTaxpayer =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";
// W-2 "A" of the taxpayer: wages 30,000.00 with the given withholding.
std::string W2(const char* withheld) {
  return std::string("<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>") + withheld +
         "<Enter>30000<Enter>1860<Enter>";
}
const std::string kCalculate = "<A-1>eY<Enter><A-o>c";
// Full Tax Return, to a file overwritten.
std::string PrintFullTo(const std::string& name) { return "<A-p>fo" + name + "<Enter>"; }

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The literal start of a layout's first printed line (up to its first
// field), which heads the form in a printout.
std::string Heading(const std::string& layout, int section = 0) {
  std::ifstream in(std::string(QFIL_SOURCE_DIR) + "/data/layouts/" + layout + ".lay");
  std::string line;
  bool body = false;
  int current = 0;
  while (std::getline(in, line)) {
    if (!body) {
      body = line.rfind("====", 0) == 0;
      continue;
    }
    if (line.rfind("@section ", 0) == 0) current = std::stoi(line.substr(9));
    if (current == section && line.rfind("|", 0) == 0) {
      std::string text = line.substr(1, line.find_first_of("~#^", 1) - 1);
      text.erase(text.find_last_not_of(' ') + 1);
      return text;
    }
  }
  return "?" + layout;
}

// The printout cut at its form feeds, each page named by the heading it
// starts with (the longest that matches).
struct Page {
  std::string form;
  std::string text;
};
std::vector<Page> Pages(const std::string& printout, const std::vector<std::string>& layouts) {
  std::vector<std::pair<std::string, std::string>> headings;
  for (const std::string& l : layouts) headings.push_back({l, Heading(l)});
  headings.push_back({"SCHE1", Heading("SCHE1", 1)});
  std::vector<Page> pages;
  size_t at = 0;
  while (at < printout.size()) {
    size_t end = printout.find('\f', at);
    if (end == std::string::npos) end = printout.size();
    Page p{"", printout.substr(at, end - at)};
    size_t best = 0;
    std::string top = p.text.substr(0, 400);
    for (const auto& [name, heading] : headings)
      if (heading.size() > best && top.find(heading) != std::string::npos) {
        best = heading.size();
        p.form = name;
      }
    if (p.text.find_first_not_of("\r\n ") != std::string::npos) pages.push_back(p);
    at = end + 1;
  }
  return pages;
}

std::string Names(const std::vector<Page>& pages) {
  std::string s;
  for (const Page& p : pages) s += (s.empty() ? "" : " ") + (p.form.empty() ? "?" : p.form);
  return s;
}

// Writes records straight into a return file in `dir`, as the program
// would keep them.
class ReturnWriter {
 public:
  ReturnWriter(const std::string& dir, const char* name) : previous_(fs::current_path()) {
    fs::current_path(dir);
    ok_ = blkOpen(name, 1) == 1;
  }
  ~ReturnWriter() {
    blkClose();
    fs::current_path(previous_);
  }
  bool ok() const { return ok_; }
  void Put(RecordDescriptor* d, const char* key, std::initializer_list<std::pair<int, int32_t>> amounts,
           std::initializer_list<std::pair<int, const char*>> texts = {}) {
    GetRec(d, key);
    for (auto [i, v] : amounts) d->values[i] = v;
    for (auto [at, t] : texts) std::memcpy(d->text + at, t, std::strlen(t));
    PutRec(d, 1);
  }
  void Put(const char* key, std::initializer_list<std::pair<int, int32_t>> amounts,
           std::initializer_list<std::pair<int, const char*>> texts = {}) {
    Put(&g_workRecord, key, amounts, texts);
  }

 private:
  fs::path previous_;
  bool ok_ = false;
};

// John and Mary Smith, filing jointly, with two businesses (hers and his),
// a capital gain, three rental properties A, B and G, interest and
// medical expenses; the W-2 is typed in by the script.
std::string MakeFullReturn() {
  std::string dir = e2e::MakeDataDir();
  ReturnWriter w(dir, "SMITH.T95");
  EXPECT_TRUE(w.ok());
  w.Put(&g_taxpayerRecord, "0010", {},
        {{tpr::kYesNoTaxpayer, "NN"}, {tpr::kFilingStatus, "2"}, {tpr::kFirstName, "John"},
         {tpr::kLastName, "Smith"}, {tpr::kSsn, "123-45-6789"}, {tpr::kSpouseFirstName, "Mary"},
         {tpr::kSpouseLastName, "Smith"}, {tpr::kSpouseSsn, "987-65-4321"}, {tpr::kAddress, "1 Main St"},
         {tpr::kCityStateZip, "Springfield IL 62701"}});
  w.Put("A010", {{1, 9000}});
  w.Put("B010", {{2, 1500}}, {{45, "FIRST BANK"}});
  w.Put("C010 A", {{5, 40000}}, {{0, "A"}, {1, "T"}, {119, "ALPHA BAKERY"}});
  w.Put("C010 B", {{5, 20000}}, {{0, "B"}, {1, "S"}, {119, "BETA REPAIRS"}});
  w.Put("D010", {{24, 800}});
  for (const char* key : {"E010 A", "E010 B", "E010 G"})
    w.Put(key, {{record_e010::kLine3Rents, 6000}},
          {{0, key + 5}, {record_e010::kLine1KindLocation1, "HOUSE"}});
  w.Put("S010 T", {}, {{0, "T"}});
  w.Put("S010 S", {}, {{0, "S"}});
  return dir;
}

const std::string kOpenSmith = "<A-f>asmith<Enter>";

TEST(PrintRun, AFullReturnPrintsEveryPageOfEachFormPerInstanceInOrder) {
  std::string dir = MakeFullReturn();
  e2e::Result r = e2e::Run(kOpenSmith + W2("4000") + "<A-o>c" + PrintFullTo("FULL.PRN") + "<dump>", {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::string printout = Read(fs::path(dir) / "FULL.PRN");
  ASSERT_FALSE(printout.empty()) << r.Last().Row(23);
  std::vector<Page> pages = Pages(printout, {"F1040V", "F1040T1", "F1040T2", "SCHA", "SCHB", "SCHC1", "SCHC2",
                                             "SCHD", "SCHDC", "SCHE1", "SCHE2", "SCHSE", "W2STMT", "CALCDIAG"});
  // The forms this return uses, in the order of the full return; the
  // voucher and the diagnostics depend on the figures and are left out.
  std::vector<Page> used;
  for (const Page& p : pages)
    if (p.form != "F1040V" && p.form != "CALCDIAG") used.push_back(p);
  ASSERT_EQ(Names(used), "F1040T1 F1040T2 SCHA SCHB SCHC1 SCHC2 SCHC1 SCHC2 SCHD SCHE1 SCHE1 SCHSE SCHSE W2STMT");
  // Schedule C: both pages of the first business, then both of the second.
  EXPECT_NE(used[4].text.find("ALPHA BAKERY"), std::string::npos);
  EXPECT_NE(used[5].text.find("John"), std::string::npos);
  EXPECT_NE(used[6].text.find("BETA REPAIRS"), std::string::npos);
  EXPECT_NE(used[7].text.find("Mary"), std::string::npos);
  // Schedule E: properties A and B on the first copy, G on the second.
  EXPECT_NE(used[10].text.find("(continued)"), std::string::npos) << used[10].text.substr(0, 300);
  // Schedule SE: the taxpayer's before the spouse's.
  EXPECT_NE(used[11].text.find("John"), std::string::npos);
  EXPECT_NE(used[12].text.find("Mary"), std::string::npos);
  EXPECT_EQ(used[12].text.find("John"), std::string::npos);
}

// Single, wages 30,000: taxable income 23,600, tax 3,580 (1995 Tax Table,
// 23,600-23,650). Withholding 3,579 leaves 1 dollar due; 4,000 is a refund.
TEST(PrintRun, ThePaymentVoucherPrintsOnlyWhenSomethingIsDue) {
  std::string dir = e2e::MakeDataDir(), refundDir = e2e::MakeDataDir();
  e2e::Run(kTaxpayer + W2("3579") + kCalculate + PrintFullTo("DUE.PRN"), {}, dir);
  e2e::Run(kTaxpayer + W2("4000") + kCalculate + PrintFullTo("REFUND.PRN"), {}, refundDir);

  std::vector<std::string> forms = {"F1040V", "F1040T1", "F1040T2", "W2STMT", "CALCDIAG"};
  std::vector<Page> withDue = Pages(Read(fs::path(dir) / "DUE.PRN"), forms);
  ASSERT_FALSE(withDue.empty());
  EXPECT_EQ(withDue[0].form, "F1040V");
  EXPECT_NE(withDue[0].text.find("1.00"), std::string::npos) << withDue[0].text;
  std::vector<Page> refund = Pages(Read(fs::path(refundDir) / "REFUND.PRN"), forms);
  ASSERT_FALSE(refund.empty());
  EXPECT_EQ(Names(refund).find("F1040V"), std::string::npos) << Names(refund);
  EXPECT_EQ(refund[0].form, "F1040T1");
}

TEST(PrintRun, PrintingBeforeTheCalculationAsksForIt) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + "<A-p>f<dump>", {}, dir);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.screens[0].Contains("CALCULATION (\"OTHER\" MENU) MUST BE DONE BEFORE PRINTING"));
  EXPECT_FALSE(r.screens[0].Contains("Printer type selected"));
}

TEST(PrintRun, MenuItemsRefuseWithoutAReturn) {
  e2e::Result r = e2e::Run("<A-p>f<dump><esc><A-p>c<dump><esc><A-p>i<dump>");
  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_TRUE(r.screens[0].Contains("MUST SELECT A TAX RETURN IN ORDER TO PRINT"));
  EXPECT_TRUE(r.screens[1].Contains("THIS SCREEN HAS NO FORM TO PRINT")) << "the sign-on screen";
  EXPECT_TRUE(r.screens[2].Contains("MUST SELECT A TAX RETURN IN ORDER TO PRINT"));
}

TEST(PrintRun, F4PrintsTheFormOfTheScreen) {
  std::string dir = e2e::MakeDataDir();
  // After the calculation, back to the W-2 and F4 there.
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-w>w<f4>oW2.PRN<Enter><dump>", {}, dir);
  std::vector<Page> pages = Pages(Read(fs::path(dir) / "W2.PRN"), {"W2STMT", "F1040T1", "F1040T2"});
  ASSERT_FALSE(pages.empty()) << (r.screens.empty() ? r.errors : r.Last().Row(23));
  EXPECT_EQ(Names(pages), "W2STMT");
  EXPECT_NE(pages[0].text.find("30,000"), std::string::npos);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.Last().Contains("Wage and Tax Statement")) << "back on the W-2 screen";
  EXPECT_TRUE(r.Last().Contains("30,000.00")) << "with its record read again";
  // The menu's Current Form Only does the same from the W-2 screen.
  std::string menuDir = e2e::MakeDataDir();
  e2e::Result m = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-w>w<A-p>coW2.PRN<Enter><dump>", {}, menuDir);
  EXPECT_EQ(Names(Pages(Read(fs::path(menuDir) / "W2.PRN"), {"W2STMT", "F1040T1"})), "W2STMT");
  ASSERT_FALSE(m.screens.empty());
  EXPECT_TRUE(m.Last().Contains("30,000.00")) << m.Last().Row(10);
}

TEST(PrintRun, AScreenWhoseFormPrintsNothingSaysSo) {
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-w>t<A-p>cs<dump>");
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.Last().Contains("NO DATA (IN CURRENT SCREEN) TO PRINT"));
}

TEST(PrintRun, TheOrderBlankPrintsWithoutAReturn) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>o<f4>oORDER.PRN<Enter><dump>", {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  EXPECT_EQ(Names(Pages(Read(fs::path(dir) / "ORDER.PRN"), {"ORDER"})), "ORDER");
  EXPECT_TRUE(r.Last().Contains("Order Blank"));
}

TEST(PrintRun, F4OnTheCalculationScreenPrintsTheDiagnostics) {
  std::string dir = e2e::MakeDataDir();
  // Line 6a left unchecked: the calculation lists a diagnostic.
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + "<A-o>c<dump><f4>oDIAG.PRN<Enter><dump>", {}, dir);
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  std::string diagnostic = r.screens[0].Row(3);
  diagnostic.erase(diagnostic.find_last_not_of(' ') + 1);
  ASSERT_FALSE(diagnostic.empty()) << "a diagnostic on the calculation screen";
  std::vector<Page> pages = Pages(Read(fs::path(dir) / "DIAG.PRN"), {"CALCDIAG", "F1040T1"});
  ASSERT_EQ(Names(pages), "CALCDIAG");
  EXPECT_NE(pages[0].text.find(diagnostic), std::string::npos) << pages[0].text;
  EXPECT_EQ(r.screens[1].Row(3), r.screens[0].Row(3)) << "the screen comes back with its diagnostics";
}

// Changes the options file of a data directory.
template <typename Change>
void ChangeOptions(const std::string& dir, Change change) {
  std::string stored = Read(fs::path(dir) / "TOPTN.DAT");
  ASSERT_EQ(stored.size(), static_cast<size_t>(kOptionsSize));
  OptionsRecord o;
  UnscrambleOptions(reinterpret_cast<const uint8_t*>(stored.data()), reinterpret_cast<uint8_t*>(&o));
  change(o);
  ScrambleOptions(reinterpret_cast<const uint8_t*>(&o), reinterpret_cast<uint8_t*>(stored.data()));
  std::ofstream(fs::path(dir) / "TOPTN.DAT", std::ios::binary) << stored;
}

// A printer with underline and bold sequences (ESC "-1"/"-0", ESC "E"/"F").
void UseCitizen(OptionsRecord& o) {
  std::memset(o.code, 0, sizeof o.code);
  std::memcpy(o.code[0], "^[-1", 4);
  std::memcpy(o.code[1], "^[-0", 4);
  std::memcpy(o.code[2], "^[E", 3);
  std::memcpy(o.code[3], "^[F", 3);
  o.printerKind = 4;
}

TEST(PrintOptions, FormFeedBeforeEveryPageInsteadOfAfterEveryForm) {
  std::string dir = e2e::MakeDataDir();
  ChangeOptions(dir, [](OptionsRecord& o) {
    UseCitizen(o);
    o.formFeedBeforePages = 1;
    o.pauseForForm = 0;
  });
  e2e::Run(kTaxpayer + W2("4000") + kCalculate + PrintFullTo("FF.PRN"), {}, dir);
  std::string printout = Read(fs::path(dir) / "FF.PRN");
  const std::string off = "\x1b-0\x1b" "F";
  ASSERT_EQ(printout.substr(0, off.size() + 2), off + "\r\f") << "attributes off, then the first page";
  EXPECT_EQ(printout.substr(printout.size() - off.size()), off) << "attributes off at the end, no form feed";
  EXPECT_EQ(printout.find("\r\f\r\f"), std::string::npos) << "no empty pages";
  EXPECT_NE(printout.find("\x1b" "E"), std::string::npos) << "bold data with the bold sequence";
  std::vector<Page> pages = Pages(printout, {"F1040T1", "F1040T2", "W2STMT", "CALCDIAG"});
  ASSERT_GE(pages.size(), 3u);
  EXPECT_EQ(pages[1].form, "F1040T1");
  EXPECT_EQ(pages[2].form, "F1040T2");
}

TEST(PrintOptions, PauseBeforeEveryFormOnThePrinterOnly) {
  std::string dir = e2e::MakeDataDir();
  ChangeOptions(dir, [](OptionsRecord& o) {
    o.pauseForForm = 1;
    o.formFeedBeforePages = 0;
  });
  std::string port = dir + "/lpt1.out";
  setenv("QFIL95_LPT1", port.c_str(), 1);
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>fp<dump>x<dump>x<dump><esc>", {}, dir);
  unsetenv("QFIL95_LPT1");
  ASSERT_GE(r.screens.size(), 3u);
  const char mount[] = "MOUNT FORM IN PRINTER, THEN PRESS ANY KEY, OR ESC TO QUIT";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(r.screens[i].Contains(mount)) << i;
  std::string printed = Read(port);
  // The prompts stand before the voucher (which has nothing to print on a
  // refund), page 1 and page 2: page 1 printed, ended by its form feed.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 1);
  EXPECT_EQ(Names(Pages(printed, {"F1040T1", "F1040T2"})), "F1040T1");

  e2e::Result file = e2e::Run(kTaxpayer + W2("4000") + kCalculate + PrintFullTo("P.PRN") + "<dump>", {}, dir = e2e::MakeDataDir());
  ASSERT_FALSE(file.screens.empty());
  EXPECT_FALSE(file.Last().Contains(mount));
}

class PortEnvironment : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* v : {"QFIL95_LPT1", "QFIL95_LPT2", "TXPRINT"}) unsetenv(v);
  }
};

TEST_F(PortEnvironment, APortNameAsFileNamePrintsToThatPort) {
  std::string dir = e2e::MakeDataDir();
  std::string port2 = dir + "/port2.out";
  setenv("QFIL95_LPT2", port2.c_str(), 1);
  e2e::Run(kTaxpayer + W2("4000") + kCalculate + PrintFullTo("lpt2"), {}, dir);
  EXPECT_FALSE(fs::exists(fs::path(dir) / "lpt2"));
  EXPECT_FALSE(fs::exists(fs::path(dir) / "LPT2"));
  std::vector<Page> pages = Pages(Read(port2), {"F1040T1", "F1040T2", "W2STMT"});
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages[0].form, "F1040T1");
}

TEST_F(PortEnvironment, ThePrinterIsTheConfiguredPortAndWaitsWhileItIsNotReady) {
  std::string dir = e2e::MakeDataDir();
  setenv("QFIL95_LPT1", "/dev/qfil95-printer-not-there", 1);
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>fp<dump><c-c><dump>", {}, dir);
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("PRINTER NOT READY, CONTROL-BREAK TO STOP PRINTING")) << r.screens[0].Row(23);
  EXPECT_EQ(r.screens[0].Row(22).find("CAN'T OPEN /DEV/QFIL95-PRINTER-NOT-THERE: NO SUCH FILE OR DIRECTORY"), 0u)
      << r.screens[0].Row(22);
  EXPECT_TRUE(r.Last().Contains("PRINTING STOPPED WITH CONTROL-BREAK")) << "Ctrl-Break ends the wait";
  EXPECT_FALSE(r.Last().Contains("PRINTER NOT READY"));
}

// IRS Form 1040 on the generic printer: data only, each page onto an
// official form mounted first; ESC at the second mount prompt ends the run.
TEST_F(PortEnvironment, DataOnlyPagesAskForTheFormToBeMounted) {
  std::string dir = e2e::MakeDataDir();
  std::string port = dir + "/port1.out";
  setenv("QFIL95_LPT1", port.c_str(), 1);
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>ip<dump>x<dump><esc><dump>", {}, dir);
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  const char mount[] = "MOUNT FORM IN PRINTER, THEN PRESS ANY KEY, OR ESC TO QUIT";
  EXPECT_TRUE(r.screens[0].Contains(mount));
  EXPECT_TRUE(r.screens[1].Contains(mount)) << "again before page 2";
  EXPECT_FALSE(r.screens[2].Contains(mount));
  EXPECT_FALSE(r.screens[2].Contains("PRINTING STOPPED")) << "nothing of page 2 was printed";
  std::string printed = Read(port);
  EXPECT_EQ(printed.find("Department of the Treasury"), std::string::npos) << "no literal text";
  EXPECT_NE(printed.find("Smith"), std::string::npos);
  EXPECT_EQ(printed.find('\f'), printed.size() - 1) << "one page, ended by its form feed";

  // To a file the same run asks for nothing.
  e2e::Result file = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>ioIRS.PRN<Enter><dump>", {},
                              dir = e2e::MakeDataDir());
  ASSERT_FALSE(file.screens.empty());
  EXPECT_FALSE(file.Last().Contains(mount));
  std::string both = Read(fs::path(dir) / "IRS.PRN");
  EXPECT_EQ(std::count(both.begin(), both.end(), '\f'), 2);
}

TEST_F(PortEnvironment, TxprintPutsTheFileInTheDirectoryThatHasIt) {
  std::string dir = e2e::MakeDataDir();
  fs::create_directories(dir + "/one");
  fs::create_directories(dir + "/two");
  std::ofstream(dir + "/two/OLD.PRN") << "earlier";
  setenv("TXPRINT", (dir + "/one;" + dir + "/two").c_str(), 1);
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>foOLD.PRN<Enter><dump>y" +
                           "<A-p>foNEW.PRN<Enter>", {}, dir);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.screens[0].Contains("/two/OLD.PRN\" EXISTS, OVERWRITE")) << r.screens[0].Row(15);
  EXPECT_NE(Read(dir + "/two/OLD.PRN").find("Form 1040"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir + "/one/OLD.PRN"));
  EXPECT_TRUE(fs::exists(dir + "/two/NEW.PRN")) << "a new name goes to the last directory";
  EXPECT_FALSE(fs::exists(dir + "/NEW.PRN"));
}

TEST(PrintManual, TheFourthPageIsNumberedOneAndEveryPageHasTheFooter) {
  std::string dir = e2e::MakeDataDir();
  {
    std::ofstream manual(dir + "/QFIL95.MAN", std::ios::binary);
    manual << "9\n";
    for (int page = 1; page <= 5; ++page) manual << "Manual page " << page << "   \n\n" << (page < 5 ? "\f\n" : "");
  }
  e2e::Result r = e2e::Run("<A-p>m<dump>aMAN.PRN<Enter>y", {}, dir);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_FALSE(r.screens[0].Contains("Screen,")) << "the manual does not print to the screen";
  std::string printout = Read(fs::path(dir) / "MAN.PRN");
  std::vector<std::string> pages;
  for (size_t at = 0, end; (end = printout.find('\f', at)) != std::string::npos; at = end + 1)
    pages.push_back(printout.substr(at, end - at));
  ASSERT_EQ(pages.size(), 5u) << printout;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i].find("Page"), std::string::npos) << i;
  std::string heading = std::string(30, ' ') + "Quillfile/1040" + std::string(26, ' ') + "Page 1\r\n";
  EXPECT_EQ(pages[3].substr(0, 2 + heading.size()), "\r\n" + heading);
  EXPECT_NE(pages[4].find("Page 2"), std::string::npos);
  EXPECT_NE(pages[3].find("\r\n      Manual page 4\r\n"), std::string::npos) << "a 6-space margin, trailing blanks dropped";
  for (const std::string& p : pages) {
    EXPECT_NE(p.find("\r\n           Copyright"), std::string::npos);
    EXPECT_EQ(p.back(), '\r');
    // Each page is filled up to 59 line ends before its footer.
    size_t lines = 0;
    for (char c : p.substr(0, p.rfind("           Copyright"))) lines += c == '\n';
    EXPECT_EQ(lines, 59u);
  }
}

TEST(PrintManual, AManualWithoutFormFeedsBreaksItsPagesWhenTheyAreFull) {
  std::string dir = e2e::MakeDataDir();
  {
    std::ofstream manual(dir + "/QFIL95.MAN", std::ios::binary);
    manual << "120\n";
    for (int line = 1; line <= 120; ++line) manual << "Line " << line << "\n";
  }
  e2e::Result r = e2e::Run("<A-p>m<dump>aMAN.PRN<Enter>y", {}, dir);
  std::string printout = Read(fs::path(dir) / "MAN.PRN");
  std::vector<std::string> pages;
  for (size_t at = 0, end; (end = printout.find('\f', at)) != std::string::npos; at = end + 1)
    pages.push_back(printout.substr(at, end - at));
  // 55 lines of text fit between the three heading lines and the footer.
  ASSERT_EQ(pages.size(), 3u) << printout;
  EXPECT_NE(pages[0].find("      Line 55\r\n"), std::string::npos);
  EXPECT_NE(pages[1].find("      Line 56\r\n"), std::string::npos);
  EXPECT_NE(pages[2].find("      Line 120\r\n"), std::string::npos);
  for (const std::string& p : pages) {
    size_t lines = 0;
    for (char c : p.substr(0, p.rfind("           Copyright"))) lines += c == '\n';
    EXPECT_EQ(lines, 59u);
  }
}

TEST(PrintFiles, ADirectoryOrAMissingFolderCannotBeOpened) {
  std::string dir = e2e::MakeDataDir();
  fs::create_directories(dir + "/folder");
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>fofolder<Enter><dump><esc>" +
                           "<A-p>fanowhere/X.PRN<Enter>y<dump>", {}, dir);
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_TRUE(r.screens[0].Contains("CAN'T OPEN PRINT FILE \"folder\"")) << r.screens[0].Row(11);
  EXPECT_FALSE(r.screens[0].Contains("OVERWRITE"));
  EXPECT_TRUE(fs::is_empty(dir + "/folder"));
  EXPECT_TRUE(r.screens[1].Contains("CAN'T OPEN PRINT FILE \"nowhere/X.PRN\""));
}

TEST(PrintFiles, ControlBreakStopsTheRunAndLeavesAWholeFile) {
  const std::string script = kTaxpayer + W2("4000") + kCalculate + "<A-p>foOUT.PRN<Enter>y<c-c><dump>";
  // The program ends (the script runs out) while the stop box is shown:
  // the earlier printout is still there, whole.
  std::string dir = e2e::MakeDataDir();
  std::ofstream(dir + "/OUT.PRN") << "earlier printout";
  e2e::Result r = e2e::Run(script, {}, dir);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_TRUE(r.Last().Contains("PRINTING STOPPED WITH CONTROL-BREAK, PRESS ANY KEY"));
  EXPECT_TRUE(r.Last().Contains("(PRINTER MAY NOT STOP IMMEDIATELY)"));
  EXPECT_EQ(Read(fs::path(dir) / "OUT.PRN"), "earlier printout");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), std::distance(fs::directory_iterator(e2e::MakeDataDir()), {}) + 2)
      << "the return and the printout, no half-written file";
  // A key closes the box and ends the run: the stopped printout takes the
  // file's place, with the stop notice after the form that was stopped.
  dir = e2e::MakeDataDir();
  std::ofstream(dir + "/OUT.PRN") << "earlier printout";
  e2e::Run(script + "x", {}, dir);
  std::string printout = Read(fs::path(dir) / "OUT.PRN");
  EXPECT_NE(printout.find("\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n"), std::string::npos);
  EXPECT_EQ(printout.find("Form W-2"), std::string::npos) << "nothing after the stopped form";
}

TEST(PrintFiles, AFullDiskStopsTheRunWithAMessage) {
  e2e::Result r =
      e2e::Run(kTaxpayer + W2("4000") + kCalculate + "<A-p>fo/dev/full<Enter>y<dump><esc><A-p>fs<dump><esc><dump>");
  ASSERT_GE(r.screens.size(), 3u);
  EXPECT_TRUE(r.screens[0].Contains("PRINTING STOPPED: CAN'T WRITE: NO SPACE LEFT ON DEVICE"))
      << r.screens[0].Row(11);
  EXPECT_FALSE(r.screens[0].Contains("CONTROL-BREAK"));
  // The next run starts afresh.
  EXPECT_TRUE(r.screens[1].Contains("PGDN=screen"));
  EXPECT_FALSE(r.screens[2].Contains("STOPPED")) << r.screens[2].Row(11);
}

TEST(ScreenPrinting, ThePagerShowsAScreenfulAndTakesItsKeys) {
  e2e::Result r = e2e::Run(kTaxpayer + W2("4000") + kCalculate +
                           "<A-p>fs<dump><down><dump><pgdn><dump><end><dump><esc><dump>");
  ASSERT_GE(r.screens.size(), 5u) << r.errors;
  const char prompt[] = "Next:  \x19=line  PGDN=screen  END=page  ESC=quit";
  const e2e::Screen& first = r.screens[0];
  EXPECT_TRUE(first.Contains(prompt)) << first.Row(23);
  EXPECT_EQ(first.Row(0).find(Heading("F1040T1")), 0u) << "the page from its first line, no margin";
  // The down arrow shows one line more, PgDn a screenful; each waits again.
  EXPECT_EQ(r.screens[1].Row(21), first.Row(22));
  EXPECT_TRUE(r.screens[1].Contains(prompt));
  EXPECT_TRUE(r.screens[2].Contains(prompt));
  EXPECT_NE(r.screens[2].Row(0), r.screens[1].Row(0));
  // END skips the rest of the page: the next shows from its top.
  EXPECT_TRUE(r.screens[3].Contains(Heading("F1040T2"))) << r.screens[3].Row(0);
  // ESC quits, and the screen comes back as it was.
  EXPECT_TRUE(r.screens[4].Contains("Complete Calculation"));
  EXPECT_FALSE(r.screens[4].Contains("Next:"));
}

}  // namespace
