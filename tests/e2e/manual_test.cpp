// The manual and the subject index in the real program: F1 on a screen
// shows the shipped manual, the paging keys move it, ESC gives the screen
// back and F1 again opens at the same place; Print Manual prints the
// shipped manual with its front pages and its contents' page numbers; F8
// finds a subject by its first letters and Enter lands on its screen and
// field.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "screen_definitions.h"

namespace fs = std::filesystem;

namespace {

// The shipped manual's items (the lines after the count line).
std::vector<std::string> ManualLines() {
  std::ifstream in(std::string(QFIL_BINARY_DIR) + "/data/QFIL95.MAN", std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    // The viewer drops trailing blanks and control characters (the line
    // end, the form feed of a page end).
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Manual row r as shown (screen row 3 + r, columns 6 to 73), trimmed.
std::string ViewRow(const e2e::Screen& s, int r) {
  std::string text = s.Row(3 + r).substr(6, 68);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string SourceTitle(const char* id) {
  for (size_t i = 0; i < kScreenSourceCount; ++i)
    if (std::strcmp(kScreenSources[i].id, id) == 0) return std::string(kScreenSources[i].rows[1]).substr(0, 40);
  return "?";
}

TEST(Manual, F1ShowsTheManualPagesAndEscGivesTheScreenBack) {
  std::vector<std::string> lines = ManualLines();
  ASSERT_GT(lines.size(), 60u);
  e2e::Result r = e2e::Run("<dump><F1><dump><PgDn><dump><Down><Down><dump><Up><Up><Up><dump><Esc><dump><F1><dump><Esc><dump>");
  // Eight dumps and the screen as the script ran out.
  ASSERT_EQ(r.screens.size(), 9u) << r.errors;
  const e2e::Screen& signOn = r.screens[0];
  EXPECT_TRUE(r.screens[1].Contains(" View Manual "));
  for (int row = 0; row < 18; ++row) EXPECT_EQ(ViewRow(r.screens[1], row), lines[row]) << row;
  EXPECT_EQ(ViewRow(r.screens[2], 0), lines[18]);
  EXPECT_EQ(ViewRow(r.screens[2], 17), lines[35]);
  EXPECT_EQ(ViewRow(r.screens[3], 0), lines[20]);
  EXPECT_EQ(ViewRow(r.screens[4], 0), lines[17]);
  // ESC restores the screen underneath; F1 again opens where it was left.
  EXPECT_EQ(r.screens[5].text, signOn.text);
  EXPECT_EQ(ViewRow(r.screens[6], 0), lines[17]);
  EXPECT_EQ(r.screens[7].text, signOn.text);
  EXPECT_EQ(r.status, 124);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The printout cut at its form feeds: one string per printed page.
std::vector<std::string> PrintedPages(const std::string& printout) {
  std::vector<std::string> pages;
  for (size_t at = 0, end; (end = printout.find('\f', at)) != std::string::npos; at = end + 1)
    pages.push_back(printout.substr(at, end - at));
  return pages;
}

TEST(Manual, PrintedShippedManualHasThreeFrontPagesAndItsContentsPointAtTheRightPages) {
  std::string dir = e2e::MakeDataDir();
  std::string source = ReadFile(fs::path(dir) / "QFIL95.MAN");
  size_t sourcePages = 1;
  for (size_t at = 0; (at = source.find("\n\f\r\n", at)) != std::string::npos; ++at) ++sourcePages;
  ASSERT_GT(sourcePages, 10u);

  e2e::Result r = e2e::Run("<A-p>m<dump>aMANUAL.PRN<Enter>y", {}, dir);
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  std::vector<std::string> pages = PrintedPages(ReadFile(fs::path(dir) / "MANUAL.PRN"));
  // One printed page for each page of the source: no page of the manual
  // is so long that the printout breaks it on its own.
  ASSERT_EQ(pages.size(), sourcePages);
  for (size_t i = 0; i < pages.size(); ++i) {
    size_t lines = 0;
    for (char c : pages[i].substr(0, pages[i].rfind("           Copyright"))) lines += c == '\n';
    EXPECT_EQ(lines, 59u) << "page " << i;
  }
  // The title page, the page about the manual and the contents carry no
  // number; the fourth page is page 1.
  EXPECT_NE(pages[0].find("USER'S MANUAL"), std::string::npos);
  EXPECT_NE(pages[1].find("ABOUT THIS MANUAL"), std::string::npos);
  EXPECT_NE(pages[2].find("CONTENTS"), std::string::npos);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i].substr(0, 8), "\r\n\r\n\r\n\r\n") << "no heading line on page " << i;
  auto heading = [](size_t n) {
    return "\r\n" + std::string(30, ' ') + "Quillfile/1040" + std::string(26, ' ') + "Page " + std::to_string(n) +
           "\r\n";
  };
  for (size_t i = 3; i < pages.size(); ++i) EXPECT_EQ(pages[i].find(heading(i - 2)), 0u) << "page " << i;

  // Each line of the contents, "N.  Title ..... page", names the printed
  // page on which section N begins with its heading "N.  TITLE".
  std::istringstream contents(pages[2]);
  std::string line;
  int sections = 0;
  while (std::getline(contents, line)) {
    int number = 0, page = 0;
    char title[80] = {};
    if (std::sscanf(line.c_str(), " %d. %79[^.] %*[.] %d", &number, title, &page) != 3) continue;
    ++sections;
    std::string upper = title;
    while (!upper.empty() && upper.back() == ' ') upper.pop_back();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    char numbered[8];
    std::snprintf(numbered, sizeof numbered, "%d.", number);
    std::string want = std::string(numbered) + (number < 10 ? "  " : " ") + upper;
    ASSERT_LT(size_t(page) + 2, pages.size()) << line;
    EXPECT_NE(pages[page + 2].find("      " + want + "\r\n"), std::string::npos) << line;
  }
  EXPECT_GE(sections, 18);
  fs::remove_all(dir);
}

TEST(Manual, MissingManualShowsTheErrorBox) {
  std::string dir = e2e::MakeDataDir();
  fs::remove(fs::path(dir) / "QFIL95.MAN");
  e2e::Result r = e2e::Run("<F1><dump><Esc><dump>", {}, dir);
  ASSERT_EQ(r.screens.size(), 3u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("CAN'T OPEN MANUAL FILE \"QFIL95.MAN\""));
  EXPECT_FALSE(r.screens[1].Contains(" View Manual "));
  fs::remove_all(dir);
}

// The taxpayer screen filled so that it may be left.
const char* kFillSingle =
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

TEST(SubjectIndex, F8FindsASubjectAndLandsOnItsScreenAndField) {
  std::string dir = e2e::MakeDataDir();
  // A new return, its taxpayer screen filled in; then F8, "PREPAR" and one
  // it is "Preparer selection": the preparer number, field 17.
  std::string script = std::string("<A-1>Nsmith<Enter>y<Esc>") + kFillSingle +
                       "<F8><dump>prepar<dump><Enter><dump>"
                       // F8 again: "YOURSE" and Enter on "Yourself exemption" go to E.
                       "<F8>yourse<dump><Enter><dump>"
                       // ESC in the index stays where the user was.
                       "<F8><Esc><dump>";
  e2e::Result r = e2e::Run(script, {}, dir);
  ASSERT_EQ(r.screens.size(), 7u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("  Form                            Subject Index"));
  EXPECT_EQ(r.screens[1].Row(18).substr(37, 6), "PREPAR");
  EXPECT_NE(r.screens[1].Row(10).find("->1040   "), std::string::npos) << r.screens[1].Row(10);
  EXPECT_NE(r.screens[1].Row(10).find("Preparer selection"), std::string::npos) << r.screens[1].Row(10);
  const e2e::Screen& tpi = r.screens[2];
  EXPECT_EQ(tpi.Row(1).substr(0, 20), SourceTitle("TPI").substr(0, 20));
  EXPECT_EQ(tpi.cursorRow, 19);
  EXPECT_EQ(tpi.cursorColumn, 32);
  // Near the end of the index the window stays full: find the current row.
  int current = -1;
  for (int row = 7; row <= 16; ++row)
    if (r.screens[3].Row(row).substr(5, 2) == "->") current = row;
  ASSERT_GE(current, 7);
  EXPECT_NE(r.screens[3].Row(current).find("->1040   "), std::string::npos) << r.screens[3].Row(current);
  EXPECT_NE(r.screens[3].Row(current).find("Yourself exemption"), std::string::npos) << r.screens[3].Row(current);
  EXPECT_EQ(r.screens[4].Row(1).substr(0, 20), SourceTitle("E").substr(0, 20));
  EXPECT_EQ(r.screens[5].Row(1).substr(0, 20), SourceTitle("E").substr(0, 20));
  EXPECT_FALSE(r.screens[5].Contains("Subject Index"));
  fs::remove_all(dir);
}

}  // namespace
