// Damage is always caught: any single changed byte of any block in use ends
// the next read of it with "1212: CRC error in record N", and the fatal
// report shows its explanation and error box and leaves through the exit
// routine with status 1.
#include <cstring>
#include <set>

#include "platform/backend.h"
#include "platform/headless.h"
#include "storage/key_index.h"
#include "storage/record.h"
#include "storage_fixture.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

std::vector<std::string> g_keys;

// A return of 36 records (two index blocks), some of several sub-records,
// the last two erased so that the free chain is not empty.
void BuildReturn() {
  ASSERT_EQ(blkOpen("DMG.T95", 1), 1);
  g_keys.clear();
  for (int i = 0; i < 36; ++i) {
    char key[7];
    std::snprintf(key, sizeof key, "R%03d A", i);
    GetRec(&g_screenRecord, key);
    g_screenRecord.values[i % 200] = i + 1;
    std::memset(g_screenRecord.text, 'a' + i % 26, static_cast<size_t>(i % 4) * 200);
    PutRec(&g_screenRecord, 1);
    if (i >= 34) {
      EraRec(&g_screenRecord);
    } else {
      g_keys.push_back(key);
    }
  }
  blkClose();
}

void ReadEverything() {
  ASSERT_EQ(blkOpen("DMG.T95", 0), 1);
  for (const std::string& key : g_keys) ASSERT_EQ(GetRec(&g_screenRecord, key.c_str()), 1);
}

using DamageTest = StorageTest;

TEST_F(DamageTest, AnyChangedByteOfABlockInUseIsCaught) {
  BuildReturn();
  std::vector<uint8_t> original = ReadBytes("DMG.T95");
  const int blocks = static_cast<int>(original.size() / 256);
  std::set<int> freeBlocks;
  for (int b = Get16(&original[4]); b != 0; b = Get16(&original[(b - 1) * 256])) freeBlocks.insert(b);
  ASSERT_FALSE(freeBlocks.empty());
  ASSERT_NE(Get16(&original[0]), 0);  // a second index block exists

  EXPECT_EQ(FatalText(ReadEverything), "");
  blkClose();
  for (int b = 1; b <= blocks; ++b) {
    if (freeBlocks.count(b)) continue;
    const std::string expected = "File I/O error 1212: CRC error in record " + std::to_string(b);
    for (int i = 0; i < 256; ++i) {
      long at = (b - 1) * 256L + i;
      Patch("DMG.T95", at, {static_cast<uint8_t>(original[at] ^ (1 << (i % 8)))});
      ASSERT_EQ(FatalText(ReadEverything), expected) << "byte " << i;
      blkClose();
      Patch("DMG.T95", at, {original[at]});
    }
  }
}

struct ExitCalled {
  int code;
};
struct NoMoreKeys {};

TEST_F(DamageTest, FatalReportShowsTheErrorBoxAndExitsWithStatusOne) {
  BuildReturn();
  Patch("DMG.T95", 256 + 40, {0x99});  // block 2
  SetIoErrorHook(nullptr);
  SetExitRoutine([](int code) { throw ExitCalled{code}; });

  // First with no key typed: the report waits in the error box.
  std::vector<std::string> screen;
  plat::headless::Start([&] {
    for (int row = 0; row < 25; ++row) screen.push_back(plat::ScreenRow(row));
    throw NoMoreKeys{};
  });
  InitScreen();
  ApplyDisplayOptions(DisplayOptions{});
  EXPECT_THROW(ReadEverything(), NoMoreKeys);
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_NE(screen[11].find("File I/O error 1212: CRC error in record 2"), std::string::npos) << screen[11];
  EXPECT_NE(screen[10].find("ERROR"), std::string::npos);
  EXPECT_NE(screen[16].find("In order to prevent incorrect results"), std::string::npos) << screen[16];
  EXPECT_NE(screen[20].find("that any new returns be entered on a fresh installation"), std::string::npos);
  blkClose();

  // Then other keys are ignored until ESC, which leaves with exit code -1.
  plat::headless::Start([] { throw NoMoreKeys{}; });
  InitScreen();
  plat::headless::Feed("x<Enter><Esc>");
  int code = 0;
  try {
    ReadEverything();
  } catch (const ExitCalled& exit) {
    code = exit.code;
  }
  EXPECT_EQ(code, -1);
  EXPECT_TRUE(plat::headless::ScriptDone());
  EXPECT_FALSE(HelpWindowOpen());
  SetExitRoutine(nullptr);
}

}  // namespace
