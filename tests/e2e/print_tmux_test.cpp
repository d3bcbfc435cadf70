// Printing to the screen in a real terminal: the Print menu's Full Tax
// Return shown page by page, driven with the pager's keys.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/harness.h"
#include "e2e/tmux_session.h"

namespace {

class TmuxPrint : public e2e::TmuxTest {
 protected:
  // Waits until the screen differs from `before` and shows the pager again.
  bool WaitForNext(const std::string& before) {
    for (int i = 0; i < 200; ++i) {
      std::string now = Capture();
      if (now != before && now.find("PGDN=screen") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
};

TEST_F(TmuxPrint, FullReturnOnTheScreenWithThePagerKeys) {
  ASSERT_TRUE(tmux_.Start(dir_));
  ASSERT_TRUE(WaitFor("1995 v2.1")) << Capture();
  ASSERT_TRUE(tmux_.CreateSmith()) << Capture();
  tmux_.Keys("M-w");
  tmux_.Keys("w");
  ASSERT_TRUE(WaitFor("Wage and Tax Statement")) << Capture();
  tmux_.Keys("a Enter T Enter Enter Enter Enter Enter 30000 Enter Enter 4000 Enter 30000 Enter 1860 Enter");
  ASSERT_TRUE(WaitFor("30,000.00")) << Capture();
  tmux_.Keys("M-1");
  tmux_.Keys("e");
  ASSERT_TRUE(WaitFor("6a Yourself")) << Capture();
  tmux_.Keys("Y Enter");
  tmux_.Keys("M-o");
  tmux_.Keys("c");
  ASSERT_TRUE(WaitFor("F4=PRINT")) << Capture();

  tmux_.Keys("M-p");
  tmux_.Keys("f");
  ASSERT_TRUE(WaitFor("Printer type selected")) << Capture();
  tmux_.Keys("s");
  ASSERT_TRUE(WaitFor("PGDN=screen")) << Capture();
  std::string first = Capture();
  EXPECT_NE(first.find("U.S. Individual Income Tax Return"), std::string::npos) << first;
  // One line more, then a screenful more: each stops at the prompt again.
  tmux_.Keys("Down");
  ASSERT_TRUE(WaitForNext(first)) << Capture();
  std::string second = Capture();
  tmux_.Keys("NPage");
  ASSERT_TRUE(WaitForNext(second)) << Capture();
  // END leaves the rest of page 1 for the top of page 2.
  tmux_.Keys("End");
  ASSERT_TRUE(WaitFor("Form 1040 (1995)")) << Capture();
  // ESC ends the printout and the calculation screen comes back.
  tmux_.Keys("Escape");
  ASSERT_TRUE(WaitFor("F4=PRINT")) << Capture();
  EXPECT_EQ(Capture().find("PGDN=screen"), std::string::npos) << Capture();
  EXPECT_NE(Capture().find("Complete Calculation"), std::string::npos) << Capture();
}

}  // namespace
