// Screens and keys as a new user meets them: the shipped colours of empty
// fields, read-only screens, the instance letter of a newly selected return,
// the screens after the return picker was left with ESC, the key legend of
// the colour setup, and the wait for a key at exit with /W (its message, and
// a terminal that goes away during it).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness.h"
#include "e2e/tmux_session.h"

namespace {

// Creates the return SMITH and fills the taxpayer screen's required fields.
const char* kCreateSmith = "<A-1>Nsmith<Enter>y";
const char* kTaxpayer =
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

int Background(unsigned attr) { return (attr >> 4) & 7; }
int Foreground(unsigned attr) { return attr & 0x0F; }

// Empty fields of the taxpayer screen of a new return: first name (13, 4),
// spouse's SSN (68, 5), address (13, 6), the campaign Y/N boxes (53, 9) and
// (72, 9), the filing status (33, 12), the preparer number (32, 19).
struct Cell {
  int column, row;
};
constexpr Cell kBlankEnterable[] = {{13, 4}, {68, 5}, {13, 6}, {53, 9}, {72, 9}, {33, 12}, {32, 19}};

TEST(ShippedColours, EveryBlankEnterableFieldHasABackgroundOfItsOwn) {
  // The shipped sets: colour bright white on blue (1Fh), black and white
  // reverse (70h). A computed field differs from an enterable one in both.
  const struct {
    std::vector<std::string> options;
    unsigned enterable;
  } sets[] = {{{}, 0x1F}, {{"/B"}, 0x70}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.options.empty() ? "colour" : "black and white");
    e2e::Result r = e2e::Run(std::string(kCreateSmith) + "<dump>" + kTaxpayer + "<A-1>i<dump>", set.options);
    ASSERT_GE(r.screens.size(), 2u) << r.errors;
    const e2e::Screen& taxpayer = r.screens[0];
    ASSERT_TRUE(taxpayer.Contains("First name, initial"));
    unsigned text = taxpayer.Attr(2, 4);  // the label "Taxpayer"
    for (const Cell& c : kBlankEnterable) {
      SCOPED_TRACE(testing::Message() << "cell " << c.column << "," << c.row);
      EXPECT_EQ(taxpayer.Row(c.row)[c.column], ' ');
      unsigned a = taxpayer.Attr(c.column, c.row);
      EXPECT_EQ(a, set.enterable);
      EXPECT_NE(Background(a), Background(text));
      EXPECT_NE(Foreground(a) & 7, Background(a));
    }
    // Form 1040's income page: line 11 (alimony, entered) and line 12
    // (business income, computed) side by side.
    const e2e::Screen& income = r.screens[1];
    ASSERT_TRUE(income.Contains("11 Alimony received"));
    EXPECT_EQ(income.Attr(70, 11), set.enterable);
    EXPECT_NE(income.Attr(70, 12), set.enterable);
  }
}

// Cells of the screen in a field's colours (those of the shipped set).
bool FieldCell(const e2e::Screen& s, int column, int row) {
  unsigned a = s.Attr(column, row);
  return a == 0x1F || (a == 0x70 && row >= 2 && row <= 22 && s.Row(row)[column] != '\xc4' &&
                       s.Row(row)[column] != '\xb3');
}

TEST(ReadOnlyScreens, EstimatedTaxShowsRunsOfUnderscoresAndTheNextScreenItsValues) {
  // Both pages of the estimated tax worksheet are read-only: every field is
  // a run of "_" whatever it holds (no "0" of an empty amount). The printer
  // setup entered next shows its values again.
  e2e::Result r = e2e::Run(std::string(kCreateSmith) + kTaxpayer + "<A-w>t<dump><PgDn><dump><A-p>S<dump>");
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  const char* titles[] = {"1996 Estimated Tax Worksheet", "Estimated Tax Payments for 1996"};
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    const e2e::Screen& est = r.screens[page];
    ASSERT_TRUE(est.Contains(titles[page])) << est.Row(1);
    EXPECT_EQ(est.Row(3).substr(70, 10), std::string(10, '_')) << est.Row(3);
    int underscores = 0;
    for (int row = 3; row <= 16; ++row)
      for (int column = 0; column < 80; ++column) {
        if (!FieldCell(est, column, row)) continue;
        char c = est.Row(row)[column];
        EXPECT_TRUE(c == '_' || c == ' ') << "row " << row << ": " << est.Row(row);
        underscores += c == '_';
      }
    EXPECT_GE(underscores, 40);
  }
  EXPECT_EQ(r.screens[2].Row(7)[64], '1') << r.screens[2].Row(7);  // printer port LPT1
}

TEST(InstanceLetters, ANewReturnDoesNotInheritTheLetterUsedInAnother) {
  // SMITH gets W-2 "B"; the new return JONES has no W-2, so its W-2 screen
  // asks for a letter. Back on SMITH, its own "B" is the first on file.
  std::string script = std::string(kCreateSmith) + kTaxpayer +
                       "<A-w>wb<Enter>T<Enter><Enter><Enter><Enter><Enter>1000<Enter>"
                       "<A-f>Ajones<Enter>y" + kTaxpayer + "<A-w>w<dump><Esc><A-f>Asmith<Enter><A-w>w<dump>";
  e2e::Result r = e2e::Run(script);
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  const e2e::Screen& jones = r.screens[0];
  EXPECT_EQ(jones.Row(2).substr(0, 5), "JONES");
  EXPECT_EQ(jones.Row(3).substr(21, 3), "   ") << jones.Row(3);
  EXPECT_TRUE(jones.Contains("Type a letter")) << jones.Row(19);
  EXPECT_FALSE(jones.Contains("The latest"));
  const e2e::Screen& smith = r.screens[1];
  EXPECT_EQ(smith.Row(2).substr(0, 5), "SMITH");
  EXPECT_EQ(smith.Row(3)[21], 'B') << smith.Row(3);
  EXPECT_TRUE(smith.Contains("one existing has been selected")) << smith.Row(20);
}

// The same return selected again, after the colour setup closed it, keeps
// the letter last used in it.
TEST(InstanceLetters, TheSameReturnSelectedAgainKeepsItsLetter) {
  std::string script = std::string(kCreateSmith) + kTaxpayer +
                       "<A-w>wb<Enter>T<Enter><Enter><Enter><Enter><Enter>1000<Enter>"
                       "<A-o>s<Esc><A-f>Asmith<Enter><A-w>w<dump>";
  e2e::Result r = e2e::Run(script);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  const e2e::Screen& smith = r.screens[0];
  EXPECT_EQ(smith.Row(2).substr(0, 5), "SMITH");
  EXPECT_EQ(smith.Row(3)[21], 'B') << smith.Row(3);
  EXPECT_TRUE(smith.Contains("The latest")) << smith.Row(20);
}

TEST(ReturnPicker, EscThenFormsOnlyShowUntilTheMenuRetries) {
  // ESC in the picker: the error box once; PgDn then shows the next form
  // without asking; a menu choice asks again, and the return it opens shows.
  e2e::Result r = e2e::Run("<A-1>i<Esc><dump><Esc><PgDn><dump><A-1>e<dump>smith<Enter>y<dump>");
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("YOU MUST SELECT A TAXPAYER BEFORE USING THIS SCREEN, SELECT MENU TO RETRY"));
  EXPECT_TRUE(r.screens[1].Contains("Adjustments to Income")) << r.screens[1].Row(1);
  EXPECT_FALSE(r.screens[1].Contains("Tax return file name"));
  EXPECT_FALSE(r.screens[1].Contains("YOU MUST SELECT"));
  EXPECT_TRUE(r.screens[2].Contains("Tax return file name"));
  EXPECT_TRUE(r.screens[3].Contains("First name, initial"));  // the new return's taxpayer screen
  EXPECT_EQ(r.screens[3].Row(2).substr(0, 5), "SMITH");
}

TEST(SetupLegend, F2IsShownOnlyWhereItActs) {
  e2e::Result r = e2e::Run("<A-o>S<dump><A-p>S<dump>");
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains(" Normal ")) << r.screens[0].Row(6);
  EXPECT_EQ(r.screens[0].Row(23).find("F2="), std::string::npos) << r.screens[0].Row(23);
  EXPECT_NE(r.screens[0].Row(23).find("F10=MENU"), std::string::npos) << r.screens[0].Row(23);
  EXPECT_NE(r.screens[1].Row(23).find("F2=SEARCH"), std::string::npos) << r.screens[1].Row(23);
}

TEST(WaitAtExit, TheWholeMessageShowsWhileTheProgramWaits) {
  // The dump is taken during the wait, after File > Exit.
  e2e::Result r = e2e::Run("<A-f>x<dump>y", {"/W"});
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.screens.size(), 1u) << r.errors;
  EXPECT_EQ(r.screens[0].Row(23), std::string("Press any key to continue ...") + std::string(51, ' '));
  EXPECT_EQ(r.errors, "Press any key to continue ...");
}

TEST(WaitAtExit, EndOfInputDuringTheWaitEndsTheProgram) {
  // The script runs out while the program waits: it ends (status 124) and
  // shows the waiting screen once.
  e2e::Result r = e2e::Run("<A-f>x", {"/W"});
  EXPECT_EQ(r.status, 124);
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(r.screens[0].Row(23).substr(0, 29), "Press any key to continue ...");
}

// The same in a real terminal under tmux.

using ScreensKeysTmux = e2e::TmuxTest;

// The process started by the pane's shell, found by the program's path in
// its children; 0 when there is none.
int ProgramPid(const std::string& socket) {
  std::string shell = e2e::TmuxSession::Shell("tmux -L " + socket + " display -p -t t '#{pane_pid}'");
  std::string children = e2e::TmuxSession::Shell("pgrep -P " + std::to_string(std::atoi(shell.c_str())));
  return std::atoi(children.c_str());
}

bool Running(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

TEST_F(ScreensKeysTmux, EmptyFieldsShowOnTheTerminalInTheShippedColours) {
  ASSERT_TRUE(tmux_.Start(dir_));
  ASSERT_TRUE(WaitFor("1995 v2.1")) << tmux_.Capture();
  tmux_.Keys("M-1");
  tmux_.Keys("N");
  ASSERT_TRUE(WaitFor("Tax return file name")) << tmux_.Capture();
  tmux_.Keys("smith Enter");
  ASSERT_TRUE(WaitFor("not found, create it")) << tmux_.Capture();
  tmux_.Keys("y");
  ASSERT_TRUE(WaitFor("First name, initial")) << tmux_.Capture();
  // The empty first-name field: 21 blanks on a blue background. The screen
  // may reach the terminal in more than one write, so the row is read again
  // until its fields are there (at most ten seconds).
  const std::string blankField = "\033[44m" + std::string(21, ' ');
  std::string line;
  for (int i = 0; i < 200; ++i) {
    std::string colours = e2e::TmuxSession::Shell("tmux -L " + tmux_.Socket() + " capture-pane -e -p -t t");
    size_t row = colours.find("Taxpayer");
    line = row == std::string::npos ? colours : colours.substr(row, colours.find('\n', row) - row);
    if (line.find(blankField) != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(line.find(blankField), std::string::npos) << line;
}

TEST_F(ScreensKeysTmux, WaitAtExitShowsItsMessageAndAHangUpEndsIt) {
  ASSERT_TRUE(tmux_.Start(dir_, "/W"));
  ASSERT_TRUE(WaitFor("1995 v2.1")) << tmux_.Capture();
  tmux_.Keys("M-f");
  tmux_.Keys("x");
  ASSERT_TRUE(WaitFor("Press any key to continue ...")) << tmux_.Capture();
  // The message stays whole on the bottom row of the program's screen.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::string screen = tmux_.Capture();
  EXPECT_NE(screen.find("\nPress any key to continue ..."), std::string::npos) << screen;
  int pid = ProgramPid(tmux_.Socket());
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Running(pid));
  // The terminal goes away: the program must end, not spin.
  tmux_.Stop();
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ended = !Running(pid);
  }
  if (!ended) kill(pid, SIGKILL);
  EXPECT_TRUE(ended) << "still running five seconds after the hang-up";
}

}  // namespace
