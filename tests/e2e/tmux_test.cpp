// Smoke tests of the real program in a real terminal: tmux at 80 x 25 runs
// qfil95 on its tty backend; keys are sent with send-keys and the screen is
// read back with capture-pane.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/harness.h"

namespace {

std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class Tmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    socket_ = "qfil95-test-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = e2e::MakeDataDir();
  }
  void TearDown() override {
    if (!socket_.empty()) Shell("tmux -L " + socket_ + " kill-server 2>/dev/null");
  }
  void Start(const std::string& args = "") {
    std::string cmd = "cd " + dir_ + " && tmux -L " + socket_ +
                      " -f /dev/null new-session -d -x 80 -y 25 -s t \"env TERM=tmux-256color QFIL95_CLOCK='1996-04-10 09:30' " +
                      e2e::ProgramPath() + " " + args + "; echo EXIT=\\$?; sleep 30\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void Keys(const std::string& keys) { Shell("tmux -L " + socket_ + " send-keys -t t " + keys); }
  std::string Capture() { return Shell("tmux -L " + socket_ + " capture-pane -p -t t"); }
  // Waits until the screen contains `text`, for at most ten seconds.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string socket_, dir_;
};

TEST_F(Tmux, SignOnWalkAndExit) {
  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  std::string screen = Capture();
  EXPECT_NE(screen.find("F10=MENU"), std::string::npos) << screen;
  EXPECT_NE(screen.find("About"), std::string::npos) << screen;
  // The first screen of the return opens the return-file list; ESC closes it
  // and then the error box that asks for a return.
  for (int i = 0; i < 117; ++i) {
    Keys("PgDn");
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    if (Capture().find("Tax return file name") != std::string::npos) {
      Keys("Escape");
      ASSERT_TRUE(WaitFor("YOU MUST SELECT A TAXPAYER")) << Capture();
      Keys("Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ASSERT_TRUE(WaitFor("Exit to Operating System")) << Capture();
  Keys("y");
  EXPECT_TRUE(WaitFor("EXIT=0")) << Capture();
}

TEST_F(Tmux, TypedAmountsAreGroupedAndSurviveLeavingAndRestarting) {
  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  // A new return with its taxpayer screen filled in.
  Keys("M-1");
  Keys("N");
  ASSERT_TRUE(WaitFor("Tax return file name")) << Capture();
  Keys("smith Enter");
  ASSERT_TRUE(WaitFor("not found, create it")) << Capture();
  Keys("y");
  ASSERT_TRUE(WaitFor("SMITH")) << Capture();
  Keys("John Tab Smith Tab 123-45-6789 Tab Tab Tab Tab '1 Main St' Tab 'Springfield IL 62701' Tab "
       "Y Tab Tab Teacher Tab Tab 1 Tab");
  // Schedule A: a medical expense of 1234567.
  Keys("M-s");
  Keys("a");
  ASSERT_TRUE(WaitFor("Medical and dental expenses")) << Capture();
  Keys("Doctor Tab 1234567 Enter");
  ASSERT_TRUE(WaitFor("1,234,567")) << Capture();
  // Leave the page and come back.
  Keys("PgDn");
  ASSERT_TRUE(WaitFor("Taxes You Paid")) << Capture();
  Keys("PgUp");
  ASSERT_TRUE(WaitFor("Medical and dental expenses")) << Capture();
  EXPECT_NE(Capture().find("1,234,567"), std::string::npos) << Capture();
  // Exit and start again: pick SMITH and reopen Schedule A.
  Keys("M-f");
  Keys("x");
  ASSERT_TRUE(WaitFor("EXIT=0")) << Capture();
  Shell("tmux -L " + socket_ + " kill-server 2>/dev/null");
  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  Keys("M-s");
  Keys("a");
  ASSERT_TRUE(WaitFor("SMITH")) << Capture();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Medical and dental expenses")) << Capture();
  EXPECT_NE(Capture().find("1,234,567"), std::string::npos) << Capture();
}

TEST_F(Tmux, W2WagesFlowToTaxableIncomeTaxAndRefund) {
  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  Keys("M-1");
  Keys("N");
  ASSERT_TRUE(WaitFor("Tax return file name")) << Capture();
  Keys("smith Enter");
  ASSERT_TRUE(WaitFor("not found, create it")) << Capture();
  Keys("y");
  ASSERT_TRUE(WaitFor("SMITH")) << Capture();
  Keys("John Tab Smith Tab 123-45-6789 Tab Tab Tab Tab '1 Main St' Tab 'Springfield IL 62701' Tab "
       "Y Tab Tab Teacher Tab Tab 1 Tab");
  // A W-2: wages 30,000.00, withholding 4,000.00.
  Keys("M-w");
  Keys("w");
  ASSERT_TRUE(WaitFor("Wage and Tax Statement")) << Capture();
  Keys("a Enter T Enter Enter Enter Enter Enter 30000 Enter Enter 4000 Enter 30000 Enter 1860 Enter");
  ASSERT_TRUE(WaitFor("30,000.00")) << Capture();
  // Line 6a, then the income and tax pages.
  Keys("M-1");
  Keys("e");
  ASSERT_TRUE(WaitFor("6a Yourself")) << Capture();
  Keys("Y Enter");
  Keys("M-1");
  Keys("i");
  ASSERT_TRUE(WaitFor("Page 1: Income")) << Capture();
  EXPECT_NE(Capture().find("30,000"), std::string::npos) << Capture();
  Keys("M-1");
  Keys("t");
  ASSERT_TRUE(WaitFor("Tax Computation")) << Capture();
  EXPECT_NE(Capture().find("23,600"), std::string::npos) << Capture();
  EXPECT_NE(Capture().find("3,580"), std::string::npos) << Capture();
  Keys("M-1");
  Keys("p");
  ASSERT_TRUE(WaitFor("Payments, Refund")) << Capture();
  std::string screen = Capture();
  size_t refund = screen.find("REFUNDED TO YOU");
  ASSERT_NE(refund, std::string::npos) << screen;
  EXPECT_NE(screen.substr(refund, 80).find("420"), std::string::npos) << screen;
}

}  // namespace
