// The script parser and the scripted user: when keys and clicks are taken,
// dumps, and the end of the script.
#include "platform/headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/video.h"

namespace {

using plat::headless::Event;

struct ScriptRanOut : std::runtime_error {
  ScriptRanOut() : std::runtime_error("script ran out") {}
};

std::vector<Event> Parse(const std::string& script) {
  std::vector<Event> events;
  std::string error;
  EXPECT_TRUE(plat::headless::ParseScript(script, &events, &error)) << script << ": " << error;
  return events;
}

TEST(ScriptParser, NamesGiveTheirBiosCodes) {
  const struct {
    const char* script;
    uint16_t code;
  } cases[] = {
      {"<Enter>", 0x1C0D},  {"<Esc>", 0x011B},    {"<Tab>", 0x0F09},     {"<S-Tab>", 0x0F00},
      {"<BS>", 0x0E08},     {"<C-BS>", 0x0E7F},   {"<F1>", 0x3B00},      {"<F10>", 0x4400},
      {"<Home>", 0x4700},   {"<Up>", 0x4800},     {"<PgUp>", 0x4900},    {"<Left>", 0x4B00},
      {"<Right>", 0x4D00},  {"<End>", 0x4F00},    {"<Down>", 0x5000},    {"<PgDn>", 0x5100},
      {"<Ins>", 0x5200},    {"<Del>", 0x5300},    {"<C-Left>", 0x7300},  {"<C-Right>", 0x7400},
      {"<C-End>", 0x7500},  {"<C-PgDn>", 0x7600}, {"<C-Home>", 0x7700},  {"<C-PgUp>", 0x8400},
      {"<C-C>", 0x2E03},    {"<A-Q>", 0x1000},    {"<A-p>", 0x1900},     {"<A-a>", 0x1E00},
      {"<A-L>", 0x2600},    {"<A-z>", 0x2C00},    {"<A-M>", 0x3200},     {"<A-1>", 0x7800},
      {"<A-9>", 0x8000},    {"<A-0>", 0x8100},    {"<lt>", 0x333C},      {"<enter>", 0x1C0D},
      {"a", 0x1E61},        {"A", 0x1E41},        {"1", 0x0231},         {" ", 0x3920},
      {".", 0x342E},        {"/", 0x352F},        {"\"", 0x2822},        {">", 0x343E},
  };
  for (const auto& c : cases) {
    std::vector<Event> events = Parse(c.script);
    ASSERT_EQ(events.size(), 1u) << c.script;
    EXPECT_FALSE(events[0].click) << c.script;
    EXPECT_EQ(events[0].key, c.code) << c.script << " gave " << std::hex << events[0].key;
  }
}

TEST(ScriptParser, ClicksDumpsAndLineBreaks) {
  std::vector<Event> events = Parse("ab\n<click:12,23>\r\n<dump> ");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1].key, 0x3062);
  EXPECT_TRUE(events[2].click);
  EXPECT_EQ(events[2].column, 12);
  EXPECT_EQ(events[2].row, 23);
  EXPECT_TRUE(events[3].dump);
  EXPECT_EQ(events[4].key, 0x3920);
}

TEST(ScriptParser, RejectsUnknownNamesAndBadClicks) {
  for (const char* script : {"<F11>", "<Enter", "<click:80,0>", "<click:3>", "<click:1,2,3>", "<A-!>", "<>"}) {
    std::string error;
    EXPECT_FALSE(plat::headless::ParseScript(script, nullptr, &error)) << script;
    EXPECT_FALSE(error.empty()) << script;
  }
}

// Drives the platform the way the terminal layer's input routine does: key
// check, mouse presses, key check, ... and a read once a key is waiting.
struct Input {
  bool click = false;
  uint16_t key = 0;
  int x = 0, y = 0;
};

Input WaitLoop() {
  for (;;) {
    if (plat::BiosKeyWaiting()) return {false, plat::BiosReadKey()};
    int count = 0, x = 0, y = 0;
    plat::MouseButtonPresses(0, &count, &x, &y);
    if (count > 0) return {true, 0, x, y};
  }
}

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start([] { throw ScriptRanOut(); });
    int buttons = 0;
    ASSERT_EQ(plat::MouseReset(&buttons), 0xFFFF);
    EXPECT_EQ(buttons, 2);
  }
};

TEST_F(HeadlessTest, KeysAndClicksArriveInScriptOrderAtTheWaitLoop) {
  plat::headless::Feed("x<click:3,4>y");
  Input first = WaitLoop();
  EXPECT_EQ(first.key, 0x2D78);
  Input second = WaitLoop();
  EXPECT_TRUE(second.click);
  EXPECT_EQ(second.x, 24);
  EXPECT_EQ(second.y, 32);
  EXPECT_EQ(WaitLoop().key, 0x1579);
  EXPECT_TRUE(plat::headless::ScriptDone());
  EXPECT_THROW(WaitLoop(), ScriptRanOut);
}

TEST_F(HeadlessTest, AKeyCheckOnItsOwnSeesNoScriptedKey) {
  plat::headless::Feed("<Esc>");
  EXPECT_FALSE(plat::BiosKeyWaiting());  // a flush or a busy loop does not eat the script
  EXPECT_FALSE(plat::BiosKeyWaiting());
  EXPECT_EQ(plat::BiosReadKey(), 0x011B);
  // Keys put in the ring by the program are seen at once.
  plat::BiosStuffKey(0x4400);
  EXPECT_TRUE(plat::BiosKeyWaiting());
  EXPECT_EQ(plat::BiosReadKey(), 0x4400);
  EXPECT_THROW(plat::BiosReadKey(), ScriptRanOut);
}

TEST_F(HeadlessTest, ALoopSpinningOnTheKeyCheckGetsItsKey) {
  plat::headless::Feed("q");
  long checks = 0;
  while (!plat::BiosKeyWaiting()) ASSERT_LT(++checks, 200000);
  EXPECT_EQ(plat::BiosReadKey(), 0x1071);
}

TEST_F(HeadlessTest, AKeyReadSkipsClicks) {
  plat::headless::Feed("<click:1,1><Enter>");
  EXPECT_EQ(plat::BiosReadKey(), 0x1C0D);
}

TEST_F(HeadlessTest, CtrlCIsABreakWhileABreakRoutineIsInstalled) {
  static int breaks;
  breaks = 0;
  plat::headless::Feed("<C-C><C-C>");
  EXPECT_EQ(plat::SetBreakVector([] { ++breaks; }), nullptr);
  EXPECT_FALSE(plat::BiosKeyWaiting());  // even a lone key check takes a break
  EXPECT_EQ(breaks, 1);
  plat::SetBreakVector(nullptr);
  EXPECT_EQ(plat::BiosReadKey(), 0x2E03);  // without a routine: an ordinary key
  EXPECT_EQ(breaks, 1);
}

TEST_F(HeadlessTest, DumpsTheScreenWhenTheProgramReachesIt) {
  plat::headless::Feed("a<dump>b");
  EXPECT_EQ(plat::BiosReadKey(), 0x1E61);
  plat::BiosSetCursor(2, 0);
  plat::BiosWriteCell('H', 0x1F, 1);
  plat::BiosSetCursor(5, 7);
  plat::BiosSetCursorShape(0x2000);
  EXPECT_TRUE(plat::headless::TakenDumps().empty());
  EXPECT_EQ(plat::BiosReadKey(), 0x3062);
  std::vector<std::string> dumps = plat::headless::TakenDumps();
  ASSERT_EQ(dumps.size(), 1u);
  std::vector<std::string> lines;
  std::istringstream in(dumps[0]);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "  H" + std::string(77, ' '));
  EXPECT_EQ(lines[25].substr(0, 8), "07071F07");
  EXPECT_EQ(lines[25].size(), 160u);
  EXPECT_EQ(lines[50], "cursor 5 7 2000");
  EXPECT_EQ(lines[51], "----");
  EXPECT_EQ(plat::headless::Screen()[0].substr(0, 3), "  H");
}

TEST_F(HeadlessTest, DumpKeepsEveryScreenRowOnOneLine) {
  plat::BiosWriteCell('\n', 0x07, 3);
  plat::BiosSetCursor(0, 1);
  plat::BiosWriteCell(0xDB, 0x07, 1);
  std::string text = plat::headless::DumpText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 52);
  EXPECT_EQ(static_cast<uint8_t>(text[81]), 0xDB);
}

TEST_F(HeadlessTest, MousePressesCountAndRespectTheRanges) {
  plat::MouseSetHorizontalRange(0, 632);
  plat::MouseSetVerticalRange(0, 184);
  plat::MouseFeedPress(8, 16);
  plat::MouseFeedPress(632, 184);
  plat::MouseFeedPress(0, 192);  // row 24 lies outside the range: no press
  int count = 0, x = 0, y = 0;
  plat::MouseButtonPresses(0, &count, &x, &y);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 632);
  EXPECT_EQ(y, 184);
  plat::MouseButtonPresses(0, &count, &x, &y);
  EXPECT_EQ(count, 0);  // counted since the last call
  plat::MouseSetPosition(900, -5);
  int buttons = -1;
  plat::MouseGetState(&buttons, &x, &y);
  EXPECT_EQ(x, 632);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(buttons, 0);
}

// The real program: the script from a file, dumps appended to QFIL95_DUMP,
// and the end of the script through the terminate routine with status 124.
TEST(HeadlessProgram, ScriptEndDumpsAndTerminatesWith124) {
  char dir[] = "/tmp/plat-headless-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string script = std::string(dir) + "/script", dump = std::string(dir) + "/dump";
  std::ofstream(script) << "<dump>k\n";
  EXPECT_EXIT(
      {
        setenv("QFIL95_SCRIPT", script.c_str(), 1);
        setenv("QFIL95_DUMP", dump.c_str(), 1);
        if (!plat::StartBackend()) std::_Exit(3);
        plat::SetTerminateRoutine([] { std::_Exit(plat::TerminateStatus() + 1); });
        plat::BiosSetCursor(0, 0);
        plat::BiosWriteCell('Y', 0x07, 1);
        if (plat::BiosReadKey() != 0x256B) std::_Exit(4);
        plat::BiosWriteCell('Z', 0x07, 1);
        plat::BiosReadKey();
        std::_Exit(5);
      },
      ::testing::ExitedWithCode(125), "");
  std::ifstream in(dump);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  ASSERT_EQ(text.size(), 2u * (25 * 81 + 25 * 161 + 16 + 5));
  EXPECT_EQ(text.substr(0, 1), "Y");               // the <dump>, at the first wait
  EXPECT_EQ(text.substr(text.size() / 2, 1), "Z");  // the last screen at the end
  std::remove(script.c_str());
  std::remove(dump.c_str());
  rmdir(dir);
}

TEST(HeadlessProgram, BadScriptIsRefused) {
  char path[] = "/tmp/plat-script-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "<Bogus>", 7), 7);
  close(fd);
  EXPECT_EXIT(
      {
        setenv("QFIL95_SCRIPT", path, 1);
        std::_Exit(plat::StartBackend() ? 0 : 7);
      },
      ::testing::ExitedWithCode(7), "unknown key name <Bogus>");
  std::remove(path);
}

}  // namespace
