// Clock, program path, and signals acted on at the next input poll.
#include "platform/system.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

namespace {

TEST(System, DosVersionIs622) {
  int major = 0, minor = 0;
  plat::DosVersion(&major, &minor);
  EXPECT_EQ(major, 6);
  EXPECT_EQ(minor, 22);
}

TEST(System, ClockCanBeFixed) {
  setenv("QFIL95_CLOCK", "1996-04-15 09:05", 1);
  std::tm t = plat::LocalTime();
  EXPECT_EQ(t.tm_year, 96);
  EXPECT_EQ(t.tm_mon, 3);
  EXPECT_EQ(t.tm_mday, 15);
  EXPECT_EQ(t.tm_hour, 9);
  EXPECT_EQ(t.tm_min, 5);
  EXPECT_EQ(t.tm_wday, 1);  // a Monday
  for (const char* bad : {"1996-13-01 00:00", "yesterday", "1996-04-15 25:00", "1996-04-15 09:05x"}) {
    setenv("QFIL95_CLOCK", bad, 1);
    EXPECT_GT(plat::LocalTime().tm_year, 120) << bad;  // the real clock
  }
  unsetenv("QFIL95_CLOCK");
}

TEST(System, ProgramPathIsTheRunningFile) {
  std::string path = plat::ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_NE(path.find("test_platform"), std::string::npos);
}

TEST(System, BreakVectorReturnsThePreviousRoutine) {
  plat::headless::Start(nullptr);
  auto a = +[] {};
  EXPECT_EQ(plat::SetBreakVector(a), nullptr);
  EXPECT_EQ(plat::GetBreakVector(), a);
  EXPECT_EQ(plat::SetBreakVector(nullptr), a);
}

// Signals are only recorded in the handler; the next key check acts on them.
// Each case runs the real program's headless backend in a child process.
class SystemSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[] = "/tmp/plat-sig-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "abc", 3), 3);
    close(fd);
    script_ = path;
  }
  void TearDown() override { std::remove(script_.c_str()); }
  std::string script_;
};

TEST_F(SystemSignals, TerminationRunsTheTerminateRoutineAtTheNextPoll) {
  EXPECT_EXIT(
      {
        setenv("QFIL95_SCRIPT", script_.c_str(), 1);
        plat::StartBackend();
        static bool inHandler = true;
        plat::SetTerminateRoutine([] { std::_Exit(inHandler ? 20 : 30 + plat::TerminateStatus()); });
        raise(SIGTERM);
        inHandler = false;  // still running: the signal was only recorded
        plat::BiosKeyWaiting();
        std::_Exit(9);
      },
      ::testing::ExitedWithCode(31), "");
}

TEST_F(SystemSignals, InterruptIsABreakOnlyWithARoutine) {
  EXPECT_EXIT(
      {
        setenv("QFIL95_SCRIPT", script_.c_str(), 1);
        plat::StartBackend();
        raise(SIGINT);  // ignored: no routine
        plat::BiosKeyWaiting();
        static int breaks = 0;
        plat::SetBreakVector([] { ++breaks; });
        raise(SIGINT);
        if (breaks != 0) std::_Exit(8);
        plat::BiosKeyWaiting();
        std::_Exit(40 + breaks);
      },
      ::testing::ExitedWithCode(41), "");
}

TEST_F(SystemSignals, WithoutATerminateRoutineTheProcessExitsWithStatus1) {
  EXPECT_EXIT(
      {
        plat::headless::Start(nullptr);
        setenv("QFIL95_SCRIPT", script_.c_str(), 1);
        plat::StartBackend();
        raise(SIGHUP);
        plat::BiosReadKey();
        std::_Exit(9);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
