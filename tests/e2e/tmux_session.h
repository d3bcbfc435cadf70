// The real program in a real terminal: tmux runs qfil95 on its tty backend
// at 80 x 25 in a data directory; keys go in with send-keys and the screen
// comes back with capture-pane.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/harness.h"

namespace e2e {

class TmuxSession {
 public:
  static bool Available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }
  static std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
  }

  explicit TmuxSession(std::string name) : socket_("qfil95-" + name + "-" + std::to_string(getpid())) {}
  const std::string& Socket() const { return socket_; }
  ~TmuxSession() { Stop(); }

  // Starts the program in `dir`; the pane shows "EXIT=status" when it ends.
  bool Start(const std::string& dir, const std::string& args = "", int columns = 80, int rows = 25) {
    std::string cmd = "cd " + dir + " && tmux -L " + socket_ + " -f /dev/null new-session -d -x " +
                      std::to_string(columns) + " -y " + std::to_string(rows) +
                      " -s t \"env TERM=tmux-256color "
                      "QFIL95_CLOCK='1996-04-10 09:30' " +
                      ProgramPath() + " " + args + "; echo EXIT=\\$?; sleep 30\" 2>/dev/null";
    // A server that was just killed may still be going away: try again.
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (std::system(cmd.c_str()) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  void Resize(int columns, int rows) {
    Shell("tmux -L " + socket_ + " resize-window -t t -x " + std::to_string(columns) + " -y " +
          std::to_string(rows));
  }
  void Stop() { Shell("tmux -L " + socket_ + " kill-server 2>/dev/null"); }
  void Keys(const std::string& keys) { Shell("tmux -L " + socket_ + " send-keys -t t " + keys); }
  std::string Capture() { return Shell("tmux -L " + socket_ + " capture-pane -p -t t"); }
  // Waits until the screen contains `text`, for at most ten seconds, and
  // then until it holds still: a screen may reach the terminal in more than
  // one write, and a loaded machine lets a capture fall between them.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      std::string now = Capture();
      if (now.find(text) != std::string::npos) {
        // Still: the same screen over two intervals running.
        for (int j = 0, same = 0; j < 40 && same < 2; ++j) {
          std::this_thread::sleep_for(std::chrono::milliseconds(25));
          std::string next = Capture();
          same = next == now ? same + 1 : 0;
          now = std::move(next);
        }
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Creates the return SMITH from the menu and fills in the taxpayer screen's
  // required fields (single); false with the screen left as it was when a
  // step did not show what it should.
  bool CreateSmith() {
    Keys("M-1");
    Keys("N");
    if (!WaitFor("Tax return file name")) return false;
    Keys("smith Enter");
    if (!WaitFor("not found, create it")) return false;
    Keys("y");
    if (!WaitFor("First name, initial")) return false;
    Keys("John Tab Smith Tab 123-45-6789 Tab Tab Tab Tab '1 Main St' Tab 'Springfield IL 62701' Tab "
         "Y Tab Tab Teacher Tab Tab 1 Tab");
    return WaitFor("Teacher");
  }

 private:
  std::string socket_;
};

// A test with the program in a terminal of its own: a fresh data directory,
// tmux (skipped where it is not installed) on a socket named after the test.
class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    dir_ = MakeDataDir();
  }
  void TearDown() override {
    tmux_.Stop();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  void Start(const std::string& args = "") { ASSERT_TRUE(tmux_.Start(dir_, args)); }
  void Keys(const std::string& keys) { tmux_.Keys(keys); }
  std::string Capture() { return tmux_.Capture(); }
  bool WaitFor(const std::string& text) { return tmux_.WaitFor(text); }

  TmuxSession tmux_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  std::string dir_;
};

}  // namespace e2e
