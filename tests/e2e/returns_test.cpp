// Return files as a user meets them in the real program: a new user creates
// a return by typing its name and fills in the taxpayer screen, comes back
// in a second run and picks the return from the list, copies it, and
// deletes it after typing YES.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "e2e/tmux_session.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Field 1 onward in Tab order: names, numbers, address, campaign answers,
// occupations, filing status.
const char* kFillSingle =
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>";

class Returns : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = e2e::MakeDataDir(); }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path File(const char* name) const { return fs::path(dir_) / name; }
  std::string dir_;
};

TEST_F(Returns, CreateFillLeaveAndPickAgainInASecondRun) {
  // The taxpayer screen without a return opens the list; SMITH is created.
  std::string first = std::string("<A-1>N<dump>smith<Enter><dump>y<dump><PgDn><dump><Esc>") + kFillSingle +
                      "<dump><A-a>S<dump><A-f>x";
  e2e::Result r = e2e::Run(first, {}, dir_);
  ASSERT_EQ(r.screens.size(), 6u) << r.errors;
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("*** No Tax Returns on File ***"));
  EXPECT_TRUE(r.screens[0].Contains("  or enter existing or new file name:  "));
  EXPECT_TRUE(r.screens[1].Contains("Tax return file \"SMITH.T95\" not found, create it"));
  EXPECT_NE(r.screens[2].Row(1).find("Form 1040"), std::string::npos);
  EXPECT_EQ(r.screens[2].Row(2).substr(0, 8), "SMITH   ");
  // Leaving with the names blank is refused.
  EXPECT_TRUE(r.screens[3].Contains("FIELD MAY NOT BE BLANK"));
  EXPECT_EQ(r.screens[4].Row(4).substr(13, 10), "John      ");
  EXPECT_EQ(r.screens[4].Row(12).substr(33, 1), "1");
  // Leaving for the sign-on screen: its row 2 is the header line.
  EXPECT_EQ(r.screens[5].Row(2).substr(0, 20), "SMITH     John Smith");
  ASSERT_TRUE(fs::exists(File("SMITH.T95")));
  EXPECT_EQ(fs::status(File("SMITH.T95")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // A week later: the list shows SMITH; Enter picks it, the values are back.
  r = e2e::Run("<A-1>N<dump><Enter><dump><A-f>x", {}, dir_);
  ASSERT_EQ(r.screens.size(), 2u) << r.errors;
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.screens[0].Row(9).find("->SMITH"), std::string::npos) << r.screens[0].Row(9);
  const e2e::Screen& tpi = r.screens[1];
  EXPECT_EQ(tpi.Row(4).substr(13, 4), "John");
  EXPECT_EQ(tpi.Row(4).substr(35, 5), "Smith");
  EXPECT_EQ(tpi.Row(4).substr(68, 11), "123-45-6789");
  EXPECT_EQ(tpi.Row(6).substr(13, 9), "1 Main St");
  EXPECT_EQ(tpi.Row(7).substr(13, 20), "Springfield IL 62701");
  EXPECT_EQ(tpi.Row(10).substr(18, 7), "Teacher");
  EXPECT_EQ(tpi.Row(12).substr(33, 1), "1");
}

TEST_F(Returns, JointReturnNeedsTheSpouse) {
  std::string script = std::string("<A-1>N") + "smith<Enter>y" + kFillSingle;
  // Filing status 2 (joint), then try to leave: the spouse's first name is
  // required; after it, the spouse's number.
  script += "<S-Tab>2<Tab><PgDn><dump><Esc>Mary<Tab>Smith<Tab><PgDn><dump><Esc>987-65-4321<A-a>S<dump><A-f>x";
  e2e::Result r = e2e::Run(script, {}, dir_);
  ASSERT_EQ(r.screens.size(), 3u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("FIELD MAY NOT BE BLANK"));
  EXPECT_TRUE(r.screens[1].Contains("FIELD MAY NOT BE BLANK"));
  EXPECT_EQ(r.screens[2].Row(2).substr(0, 27), "SMITH     John & Mary Smith");
}

TEST_F(Returns, CopyAndDeleteFromTheFileMenu) {
  e2e::Result r = e2e::Run(std::string("<A-1>Nsmith<Enter>y") + kFillSingle + "<A-f>x", {}, dir_);
  ASSERT_EQ(r.status, 0) << r.errors;
  std::string smith = Bytes(File("SMITH.T95"));

  // Copy to JONES (selected afterwards); to itself (refused); onto SMITH
  // (asks, No keeps it); delete with "no" (refused), then with "yes".
  r = e2e::Run(
      "<A-1>N<Enter>"
      "<A-f>C<dump>jones<Enter><dump>"
      "<A-f>CJONES<Enter><dump><Esc>"
      "<A-f>CSMITH<Enter><dump>n"
      "<A-f>D<dump>no<Enter><dump><Esc>"
      "<A-f>Dyes<Enter><dump><Esc><dump><Esc><A-f>x",
      {}, dir_);
  ASSERT_EQ(r.screens.size(), 8u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("Name for new tax return file: "));
  EXPECT_EQ(r.screens[1].Row(2).substr(0, 8), "JONES   ");
  EXPECT_TRUE(r.screens[2].Contains("CAN'T COPY A TAX RETURN FILE TO ITSELF"));
  EXPECT_TRUE(r.screens[3].Contains("TAX RETURN FILE \"SMITH.T95\" EXISTS, OVERWRITE IT"));
  EXPECT_TRUE(r.screens[4].Contains("DELETE ENTIRE TAX RETURN?  IF SURE TYPE \"YES\":"));
  EXPECT_TRUE(r.screens[5].Contains("3-LETTER \"YES\" NOT TYPED, NOT ERASED"));
  // After the delete the taxpayer screen brings the list up: only SMITH.
  EXPECT_NE(r.screens[6].Row(9).find("->SMITH"), std::string::npos) << r.screens[6].Row(9);
  EXPECT_EQ(r.screens[6].Row(10).substr(13, 10), std::string(10, ' '));
  EXPECT_TRUE(r.screens[7].Contains("YOU MUST SELECT A TAXPAYER BEFORE USING THIS SCREEN"));
  EXPECT_FALSE(fs::exists(File("JONES.T95")));
  EXPECT_EQ(Bytes(File("SMITH.T95")), smith);
  EXPECT_EQ(r.status, 0);
}

TEST_F(Returns, NamesThatCouldLeaveTheDirectoryAreRefused) {
  e2e::Result r = e2e::Run("<A-1>N../X<Enter><dump><Esc>A.B<Enter><Esc>A B<Enter><Esc><Esc><Esc><A-f>x", {},
                           dir_);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("ONLY LETTERS, NUMERALS and _ ALLOWED IN NAME"));
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().extension(), ".T95") << e.path();
  EXPECT_FALSE(fs::exists(fs::path(dir_).parent_path() / "X.T95"));
  EXPECT_EQ(r.status, 0);
}

// The same in a real terminal: tmux runs the program on its tty backend.
class ReturnsTmux : public Returns {
 protected:
  void SetUp() override {
    if (!e2e::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Returns::SetUp();
  }
  void TearDown() override {
    tmux_.Stop();
    Returns::TearDown();
  }
  void Start() { ASSERT_TRUE(tmux_.Start(dir_)); }
  void Stop() { tmux_.Stop(); }
  void Keys(const std::string& keys) { tmux_.Keys(keys); }
  std::string Capture() { return tmux_.Capture(); }
  bool WaitFor(const std::string& text) { return tmux_.WaitFor(text); }
  e2e::TmuxSession tmux_{"returns"};
};

TEST_F(ReturnsTmux, CreateExitRestartAndPickWithArrows) {
  // An older return ADAMS sorts before the new one.
  e2e::Result r = e2e::Run(std::string("<A-1>Nadams<Enter>y") + kFillSingle + "<A-f>x", {}, dir_);
  ASSERT_EQ(r.status, 0) << r.errors;

  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  ASSERT_TRUE(tmux_.CreateSmith()) << Capture();
  Keys("M-f");
  Keys("x");
  ASSERT_TRUE(WaitFor("EXIT=0")) << Capture();
  Stop();

  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  Keys("M-1");
  Keys("N");
  ASSERT_TRUE(WaitFor("->ADAMS")) << Capture();
  Keys("Down");
  ASSERT_TRUE(WaitFor("->SMITH")) << Capture();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("SMITH     John Smith")) << Capture();
  EXPECT_TRUE(WaitFor("123-45-6789")) << Capture();
  EXPECT_TRUE(WaitFor("Springfield IL")) << Capture();
  Keys("M-f");
  Keys("x");
  EXPECT_TRUE(WaitFor("EXIT=0")) << Capture();
}

}  // namespace
