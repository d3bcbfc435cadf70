// The tty backend without a real terminal: the damage it finds, the bytes a
// repaint sends (into a file), and input decoding through a pty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/tty_backend.h"
#include "platform/tty_render.h"
#include "platform/video.h"

namespace {

using plat::tty::Damage;

TEST(TtyDamage, OnlyChangedRangesOfChangedRows) {
  uint16_t cells[plat::kCells], shadow[plat::kCells];
  for (int i = 0; i < plat::kCells; ++i) cells[i] = shadow[i] = 0x0720;
  std::vector<Damage> damage;
  plat::tty::FindDamage(cells, shadow, &damage);
  EXPECT_TRUE(damage.empty());

  for (int c = 30; c < 40; ++c) cells[5 * plat::kColumns + c] = 0x0F41;
  cells[9 * plat::kColumns + 0] = 0x0742;
  cells[9 * plat::kColumns + 79] = 0x0743;
  plat::tty::FindDamage(cells, shadow, &damage);
  ASSERT_EQ(damage.size(), 2u);
  EXPECT_EQ(damage[0].row, 5);
  EXPECT_EQ(damage[0].first, 30);
  EXPECT_EQ(damage[0].last, 39);
  EXPECT_EQ(damage[1].row, 9);
  EXPECT_EQ(damage[1].first, 0);
  EXPECT_EQ(damage[1].last, 79);
  // The shadow now holds the change: the same cells again are no damage.
  plat::tty::FindDamage(cells, shadow, &damage);
  EXPECT_TRUE(damage.empty());
}

TEST(Cp437, GlyphsAndTheWayBack) {
  EXPECT_EQ(plat::cp437::ToUnicode(0), U' ');
  EXPECT_EQ(plat::cp437::ToUnicode(0x01), U'\u263A');
  EXPECT_EQ(plat::cp437::ToUnicode(0x10), U'\u25BA');
  EXPECT_EQ(plat::cp437::ToUnicode(0x1F), U'\u25BC');
  EXPECT_EQ(plat::cp437::ToUnicode('A'), U'A');
  EXPECT_EQ(plat::cp437::ToUnicode(0x7F), U'\u2302');
  EXPECT_EQ(plat::cp437::ToUnicode(0x80), U'\u00C7');
  EXPECT_EQ(plat::cp437::ToUnicode(0xB3), U'\u2502');
  EXPECT_EQ(plat::cp437::ToUnicode(0xC9), U'\u2554');
  EXPECT_EQ(plat::cp437::ToUnicode(0xDB), U'\u2588');
  EXPECT_EQ(plat::cp437::ToUnicode(0xFF), U'\u00A0');
  for (int ch = 1; ch < 256; ++ch) EXPECT_EQ(plat::cp437::FromUnicode(plat::cp437::ToUnicode(static_cast<uint8_t>(ch))), ch) << ch;
  EXPECT_EQ(plat::cp437::FromUnicode(U'\u20AC'), -1);
}

// A renderer writing into a file, so the bytes of each repaint can be counted.
class TtyRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    ASSERT_TRUE(renderer_.Open(out_, in_, "xterm-256color"));
    for (int i = 0; i < plat::kCells; ++i) cells_[i] = 0x0720;
  }
  void TearDown() override {
    renderer_.Close();
    std::fclose(out_);
    std::fclose(in_);
  }
  long Sent() {
    struct stat st;
    fstat(fileno(out_), &st);
    long now = st.st_size - before_;
    before_ = st.st_size;
    return now;
  }
  void Draw() { renderer_.Draw(cells_, 0, 0, plat::kCursorHidden); }

  plat::tty::Renderer renderer_;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  uint16_t cells_[plat::kCells];
  long before_ = 0;
};

TEST_F(TtyRenderTest, UnchangedScreenSendsNothingAndARunSendsAboutItsCells) {
  EXPECT_EQ(renderer_.Mode(), plat::tty::ColourMode::kSixteen);
  for (int i = 0; i < plat::kCells; ++i) cells_[i] = static_cast<uint16_t>(0x1700 | ('a' + i % 26));
  Draw();
  long full = Sent();
  EXPECT_GT(full, 2000);
  Draw();
  EXPECT_EQ(Sent(), 0);
  for (int c = 20; c < 33; ++c) cells_[10 * plat::kColumns + c] = 0x7030;
  Draw();
  long run = Sent();
  EXPECT_GE(run, 13);
  // A cursor move, a colour change, and the return to normal colours that
  // ends every update.
  EXPECT_LE(run, 13 + 45);
  Draw();
  EXPECT_EQ(Sent(), 0);
}

TEST_F(TtyRenderTest, ResizeRedrawsEverythingAndCursorFollowsTheShape) {
  for (int i = 0; i < plat::kCells; ++i) cells_[i] = static_cast<uint16_t>(0x0700 | ('0' + i % 10));
  Draw();
  Sent();
  renderer_.Invalidate();
  Draw();
  EXPECT_GT(Sent(), 500);
  renderer_.Draw(cells_, 5, 3, plat::kCursorDefault);
  EXPECT_GT(Sent(), 0);  // the cursor is shown and moved
  renderer_.Draw(cells_, 5, 3, plat::kCursorDefault);
  EXPECT_EQ(Sent(), 0);
}

// The whole backend on a pty: bytes a terminal would send, keys the
// program reads.
class TtyInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::headless::Start(nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    unsetenv("LINES");  // the pty's size counts
    unsetenv("COLUMNS");
    struct winsize size = {25, 80, 0, 0};
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
  }
  void Start(const char* term) {
    ASSERT_TRUE(plat::tty::StartOn(in_, out_, term, false));
    started_ = true;
  }
  void TearDown() override {
    if (started_) plat::StopBackend();
    plat::headless::Start(nullptr);
    std::fclose(in_);
    std::fclose(out_);
    close(slave_);
    close(master_);
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  uint16_t Read() {
    uint16_t key = plat::BiosReadKey();
    char sink[4096];
    while (read(master_, sink, sizeof sink) > 0) {
    }
    return key;
  }

  int master_ = -1, slave_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  bool started_ = false;
};

TEST_F(TtyInputTest, XtermKeysDecodeToBiosCodes) {
  Start("xterm-256color");
  const struct {
    const char* bytes;
    uint16_t code;
  } cases[] = {
      {"\033OP", 0x3B00},    {"\033[15~", 0x3F00},  {"\033[21~", 0x4400},  {"\033[Z", 0x0F00},
      {"\033a", 0x1E00},     {"\033Q", 0x1000},     {"\0331", 0x7800},     {"\0330", 0x8100},
      {"\033[1;5D", 0x7300}, {"\033[1;5C", 0x7400}, {"\033[1;5H", 0x7700}, {"\033[1;5F", 0x7500},
      {"\033[5;5~", 0x8400}, {"\033[6;5~", 0x7600}, {"\033OH", 0x4700},    {"\033OF", 0x4F00},
      {"\033[5~", 0x4900},   {"\033[6~", 0x5100},   {"\033[2~", 0x5200},   {"\033[3~", 0x5300},
      {"\033OA", 0x4800},    {"\033OB", 0x5000},    {"\033OD", 0x4B00},    {"\033OC", 0x4D00},
      {"\r", 0x1C0D},        {"\n", 0x1C0A},        {"\t", 0x0F09},        {"\177", 0x0E08},
      {"\b", 0x0E7F},        {"\033\177", 0x0E7F},  {"\x03", 0x2E03},      {"\x01", 0x1E01},
      {"a", 0x1E61},         {"Z", 0x2C5A},         {"5", 0x0635},         {"\xC3\xA9", 0x0082},
      {"\033[99~x", 0x2D78}, {"\033", 0x011B},
  };
  for (const auto& c : cases) {
    Type(c.bytes);
    EXPECT_EQ(Read(), c.code) << "bytes " << testing::PrintToString(std::string(c.bytes));
  }
}

TEST_F(TtyInputTest, LinuxConsoleAndScreenSequences) {
  Start("linux");
  for (auto [bytes, code] : {std::pair{"\033[[A", 0x3B00}, {"\033[[E", 0x3F00}, {"\033[1~", 0x4700},
                             {"\033[4~", 0x4F00}, {"\033[A", 0x4800}, {"\033m", 0x3200}}) {
    Type(bytes);
    EXPECT_EQ(Read(), code) << bytes + 1;
  }
}

TEST_F(TtyInputTest, TmuxSequencesWithoutTerminfoEntries) {
  Start("screen");
  for (auto [bytes, code] : {std::pair{"\033[1;5D", 0x7300}, {"\033[1;5C", 0x7400}, {"\033OP", 0x3B00},
                             {"\033[1~", 0x4700}, {"\033[Z", 0x0F00}}) {
    Type(bytes);
    EXPECT_EQ(Read(), code) << bytes + 1;
  }
}

TEST_F(TtyInputTest, CtrlCIsABreakWithARoutineAndClicksReachTheMouse) {
  Start("xterm-256color");
  int buttons = 0;
  ASSERT_EQ(plat::MouseReset(&buttons), 0xFFFF);
  static int breaks;
  breaks = 0;
  plat::SetBreakVector([] { ++breaks; });
  Type("\x03y");
  EXPECT_EQ(Read(), 0x1579);
  EXPECT_EQ(breaks, 1);
  plat::SetBreakVector(nullptr);

  Type("\033[<0;11;6M\033[<0;11;6m");
  int count = 0, x = 0, y = 0;
  for (int tries = 0; tries < 50 && count == 0; ++tries) {
    plat::BiosKeyWaiting();
    plat::MouseButtonPresses(0, &count, &x, &y);
  }
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 40);
}

TEST_F(TtyInputTest, SmallTerminalShowsTheMessageAndDropsKeys) {
  struct winsize small = {20, 70, 0, 0};
  ioctl(master_, TIOCSWINSZ, &small);
  Start("xterm-256color");
  plat::Present();
  std::string shown;
  char buffer[8192];
  for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) shown.append(buffer, n);
  EXPECT_NE(shown.find("Please enlarge the terminal to at least 80 x 25"), std::string::npos);
  Type("q");
  usleep(20000);
  EXPECT_FALSE(plat::BiosKeyWaiting());
}

}  // namespace
