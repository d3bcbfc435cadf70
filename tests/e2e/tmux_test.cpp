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
#include "e2e/tmux_session.h"

namespace {

using Tmux = e2e::TmuxTest;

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

TEST_F(Tmux, SmallTerminalGetsAMessageUntilItIsEnlarged) {
  ASSERT_TRUE(tmux_.Start(dir_, "", 70, 20));
  ASSERT_TRUE(WaitFor("Please enlarge the terminal to at least 80 x 25")) << Capture();
  tmux_.Resize(80, 25);
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  EXPECT_NE(Capture().find("F10=MENU"), std::string::npos) << Capture();
}

TEST_F(Tmux, TypedAmountsAreGroupedAndSurviveLeavingAndRestarting) {
  Start();
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  // A new return with its taxpayer screen filled in.
  ASSERT_TRUE(tmux_.CreateSmith()) << Capture();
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
  tmux_.Stop();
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
  ASSERT_TRUE(tmux_.CreateSmith()) << Capture();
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
  EXPECT_TRUE(WaitFor("30,000")) << Capture();
  Keys("M-1");
  Keys("t");
  ASSERT_TRUE(WaitFor("Tax Computation")) << Capture();
  EXPECT_TRUE(WaitFor("23,600")) << Capture();
  EXPECT_TRUE(WaitFor("3,580")) << Capture();
  Keys("M-1");
  Keys("p");
  ASSERT_TRUE(WaitFor("Payments, Refund")) << Capture();
  ASSERT_TRUE(WaitFor("REFUNDED TO YOU")) << Capture();
  std::string screen = Capture();
  size_t refund = screen.find("REFUNDED TO YOU");
  ASSERT_NE(refund, std::string::npos) << screen;
  EXPECT_NE(screen.substr(refund, 80).find("420"), std::string::npos) << screen;
}

}  // namespace
