// The shell as a user meets it: start-up, the command line, the self-check,
// walking the table of screens, the exit screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

TEST(Shell, SignOnScreenShowsBarVersionAndLegend) {
  e2e::Result r = e2e::Run("<dump>");
  ASSERT_FALSE(r.screens.empty()) << r.errors;
  const e2e::Screen& s = r.screens.front();
  EXPECT_EQ(s.Row(1).substr(71), "1995 v2.1");
  EXPECT_NE(s.Row(0).find("About"), std::string::npos);
  EXPECT_NE(s.Row(23).find("F10=MENU"), std::string::npos);
}

TEST(Shell, UsageLinesAndStatus) {
  for (const char* arg : {"/?", "-?"}) {
    e2e::Result r = e2e::Run("", {"/b", arg, "/n"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output,
              "Command Line Options (may be upper or lower case):\n"
              "    /B   Start program in black & white mode (monochrome)\n"
              "    /M   Always check for mouse, even for DOS before 3.0\n"
              "    /N   Don't check for mouse, even for DOS 3.0 or later\n");
    EXPECT_TRUE(r.screens.empty());
  }
}

TEST(Shell, ScanStopsAtFirstNonOption) {
  // "file" ends the scan, so the /? after it is not seen and the program runs.
  e2e::Result r = e2e::Run("<dump>", {"/B", "file", "/?"});
  EXPECT_EQ(r.status, 124);
  EXPECT_TRUE(r.output.empty());
}

TEST(Shell, ChangedProgramFileFailsSelfCheck) {
  std::string dir = e2e::MakeDataDir();
  fs::path copy = fs::path(dir) / "qfil95copy";
  fs::copy_file(e2e::ProgramPath(), copy);
  {
    std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(1000);
    char c;
    f.get(c);
    f.seekp(1000);
    f.put(static_cast<char>(c ^ 0x01));
  }
  fs::permissions(copy, fs::perms::owner_all);
  e2e::Result r = e2e::Run("<dump>", {}, dir, copy.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.errors,
            "Failure in checksum of \"" + copy.string() +
                "\".\nEither there has been an error in duplication or a virus is present.\n"
                "You should check your system for viruses and proceed with caution.\n");
  EXPECT_TRUE(r.screens.empty());
}

// Walks from the sign-on screen to the exit screen. The first screen of the
// return opens the return-file list; ESC closes it and then the error box
// that says a return must be selected. ESC is ignored everywhere else.
std::string WalkToExit() {
  std::string script;
  for (int i = 0; i < 116; ++i) script += "<PgDn><Esc><Esc>";
  return script + "<PgDn>";
}

TEST(Shell, PgDnWalksWholeTableAndStopsAtBothEnds) {
  std::string script = "<PgUp><dump>" + WalkToExit();
  script += "<dump><PgDn><dump>";
  e2e::Result r = e2e::Run(script);
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  // PgUp on the sign-on screen stays there.
  EXPECT_EQ(r.screens[0].Row(1).substr(0, 6), "qfil95");
  // The exit screen asks its question; PgDn there changes nothing.
  EXPECT_TRUE(r.screens[1].Contains("Exit to Operating System")) << r.screens[1].Row(13);
  EXPECT_EQ(r.screens[1].text, r.screens[2].text);
}

TEST(Shell, ExitScreenYesEndsWithStatusZero) {
  std::string script = WalkToExit() + "y";
  e2e::Result r = e2e::Run(script);
  EXPECT_EQ(r.status, 0) << r.errors;
}

TEST(Shell, UnknownKeyOpensMenuHelpAndF9WithoutHistoryBeeps) {
  e2e::Result r = e2e::Run("x<dump><F9><dump>");
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_TRUE(r.screens[0].Contains("Press F10, or Alt-letter combination for the menu."));
  // F9 with no history stays on the sign-on screen; the key closed the help.
  EXPECT_EQ(r.screens[1].Row(1).substr(0, 6), "qfil95");
  EXPECT_FALSE(r.screens[1].Contains("Press F10, or Alt-letter combination for the menu."));
}

}  // namespace

namespace {

// Creates the return SMITH and fills the taxpayer screen's required fields.
const char* kNewReturn =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

TEST(Shell, F9AlternatesBetweenTheLastTwoForms) {
  // Form 1040's income page, then two pages of Schedule A (one place for the
  // history), then F9 twice.
  e2e::Result r = e2e::Run(std::string(kNewReturn) + "<A-1>i<dump><A-s>a<PgDn><dump><F9><dump><F9><dump>");
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  EXPECT_NE(r.screens[0].Row(1).find("Income"), std::string::npos) << r.screens[0].Row(1);
  EXPECT_NE(r.screens[1].Row(1).find("Schedule A"), std::string::npos) << r.screens[1].Row(1);
  EXPECT_NE(r.screens[1].Row(23).find("F9=BACK"), std::string::npos);
  // Back goes to the income page, not to the other page of Schedule A.
  EXPECT_EQ(r.screens[2].Row(1), r.screens[0].Row(1));
  EXPECT_EQ(r.screens[3].Row(1), r.screens[1].Row(1));
}

}  // namespace

namespace {

TEST(Shell, WaitAtExitAsksForAKeyAlsoAfterAFatalError) {
  e2e::Result normal = e2e::Run("<A-f>xq", {"/W"});
  EXPECT_EQ(normal.status, 0);
  EXPECT_EQ(normal.errors, "Press any key to continue ...");

  std::string dir = e2e::MakeDataDir();
  std::filesystem::remove(std::filesystem::path(dir) / "TOPTN.DAT");
  e2e::Result fatal = e2e::Run("<Esc>q", {"/w"}, dir);
  EXPECT_EQ(fatal.status, 1);
  EXPECT_NE(fatal.errors.find("Press any key to continue ..."), std::string::npos) << fatal.errors;
  std::filesystem::remove_all(dir);
}

}  // namespace
