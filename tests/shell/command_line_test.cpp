// The command line: which options take effect, in order, and where the scan
// stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_state.h"
#include "ui/terminal.h"

namespace {

struct Case {
  std::vector<std::string> args;
  int dosMajor;
  bool blackAndWhite, mouseOff, wait;
};

const Case kCases[] = {
    {{"/b"}, 6, true, false, false},
    {{"-B"}, 6, true, false, false},
    {{"/BX"}, 6, true, false, false},  // only the first letter counts
    {{"/q"}, 6, false, false, false},  // unknown letters are ignored
    {{"/B", "file", "/N"}, 6, true, false, false},  // the scan stops at "file"
    {{"/N"}, 6, false, true, false},
    {{"/N", "/M"}, 6, false, false, false},  // the last of /M and /N wins
    {{"/M", "/N"}, 6, false, true, false},
    {{}, 2, false, true, false},  // before DOS 3 no mouse unless /M
    {{"/m"}, 2, false, false, false},
    {{"/w"}, 6, false, false, true},
};

TEST(CommandLine, OptionsTakeEffectInOrderUntilTheFirstNonOption) {
  for (const Case& c : kCases) {
    g_blackAndWhite = false;
    g_waitAtExit = false;
    std::vector<char*> argv{const_cast<char*>("qfil95")};
    std::vector<std::string> copy = c.args;
    for (auto& a : copy) argv.push_back(a.data());
    std::string trace;
    for (auto& a : c.args) trace += a + " ";
    EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), c.dosMajor), 0) << trace;
    EXPECT_EQ(g_blackAndWhite, c.blackAndWhite) << trace;
    EXPECT_EQ(g_mouseOff, c.mouseOff) << trace;
    EXPECT_EQ(g_waitAtExit, c.wait) << trace;
  }
}

}  // namespace
