// A terminal that goes away (its window closed: the pty's other end shut)
// while the program waits for a key: every kind of wait ends the process in
// order with status 1 instead of waiting for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/tty_backend.h"

namespace {

class TtyHangUp : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    plat::headless::Start(nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    unsetenv("LINES");
    unsetenv("COLUMNS");
    struct winsize size = {25, 80, 0, 0};
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    plat::headless::Start(nullptr);
    if (master_ >= 0) close(master_);
    close(slave_);
  }
  // In the child: the backend on the pty, then the hang-up. A wait that
  // spins on instead is ended by the alarm (a signal, not status 1).
  void StartAndHangUp(bool stopFirst) {
    alarm(5);
    std::FILE* in = fdopen(dup(slave_), "r");
    std::FILE* out = fdopen(dup(slave_), "w");
    if (!plat::tty::StartOn(in, out, "xterm-256color", false)) std::exit(3);
    if (stopFirst) plat::StopBackend();  // the terminal given back at exit
    close(master_);
    master_ = -1;
  }
  int master_ = -1, slave_ = -1;
};

TEST_F(TtyHangUp, KeyReadEnds) {
  EXPECT_EXIT(
      {
        StartAndHangUp(false);
        plat::BiosReadKey();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
}

// The terminal layer's loop: a mouse poll, then a key check, again and
// again until something arrives.
void WaitForKeyOrClick() {
  for (;;) {
    int count = 0;
    int x = 0;
    int y = 0;
    plat::MouseButtonPresses(0, &count, &x, &y);
    if (plat::BiosKeyWaiting()) plat::BiosReadKey();
  }
}

TEST_F(TtyHangUp, KeyboardAndMouseWaitLoopEnds) {
  EXPECT_EXIT(
      {
        StartAndHangUp(false);
        WaitForKeyOrClick();
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(TtyHangUp, ReadAfterTheTerminalWasGivenBackEnds) {
  // The end of input may be taken for Escape once; a loop that waits for
  // another key still ends.
  EXPECT_EXIT(
      {
        StartAndHangUp(true);
        for (;;)
          if (plat::BiosReadKey() != 0x011B) std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
