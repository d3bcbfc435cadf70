// Opening returns by name through the user's answers (headless screen and
// keys), reusing the open one, closing everything, and the selector limit.
#include <sys/stat.h>

#include <cstring>

#include "failing_files.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "storage_fixture.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

struct NoMoreKeys {};

class ReturnFileTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    plat::headless::Start([] { throw NoMoreKeys{}; });
    InitScreen();
    ApplyDisplayOptions(DisplayOptions{});
  }
  static bool ScreenShows(const std::string& text) {
    for (int row = 0; row < 25; ++row) {
      if (plat::ScreenRow(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(ReturnFileTest, NameWithoutExtensionAsksBeforeCreating) {
  std::string asked;
  plat::headless::Start([&] {
    asked = plat::ScreenRow(19);
    throw NoMoreKeys{};
  });
  EXPECT_THROW(OpenRet("SMITH "), NoMoreKeys);
  EXPECT_NE(asked.find("Tax return file \"SMITH.T95\" not found, create it?"), std::string::npos) << asked;

  plat::headless::Start([] { throw NoMoreKeys{}; });
  plat::headless::Feed("n");
  EXPECT_EQ(OpenRet("SMITH "), 0);
  EXPECT_FALSE(std::filesystem::exists("SMITH.T95"));
  plat::headless::Feed("y");
  EXPECT_EQ(OpenRet("SMITH\t "), 1);
  EXPECT_EQ(FileSize("SMITH.T95"), 256);
  EXPECT_STREQ(g_blockFile.name, "SMITH.T95");
  // Existing now: opened without a question.
  blkClose();
  EXPECT_EQ(OpenRet("SMITH"), 1);
}

// An existing return that cannot be used is reported, and never offered
// for creation: another program writing it, write-protected, unreadable
// (the system's refusal made by the file layer), a FIFO.
TEST_F(ReturnFileTest, ExistingReturnsThatCannotBeUsedAreReportedAsSuch) {
  ASSERT_EQ(OpenRet("BUSY.T95"), 1);
  blkClose();
  struct stat st;
  FileProblem problem;
  int holder = filOpen("BUSY.T95", FileAccess::kWrite, &st, &problem);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(OpenRet("RO.T95"), 1);
  ASSERT_EQ(OpenRet("SHUT.T95"), 1);
  blkClose();
  chmod("RO.T95", 0400);
  ASSERT_EQ(mkfifo("PIPE.T95", 0600), 0);
  struct Case {
    const char* name;
    const char* shown;
    bool refusedOpen;  // the system refuses to open it
  };
  const Case cases[] = {
      {"BUSY", "RETURN IS IN USE", false},
      {"RO", "CAN'T OPEN FILE \"RO.T95\" FOR WRITING", false},
      {"SHUT", "CAN'T OPEN FILE \"SHUT.T95\" FOR READING", true},
      {"PIPE", "CAN'T OPEN FILE \"PIPE.T95\" FOR READING", false},
  };
  for (const Case& c : cases) {
    std::string shown;
    plat::headless::Start([&] {
      for (int row = 0; row < 25; ++row) shown += plat::ScreenRow(row);
      throw NoMoreKeys{};
    });
    FailingFiles files(c.refusedOpen ? FailingFiles::Mode::kFail : FailingFiles::Mode::kCount, 1, EACCES);
    EXPECT_THROW(OpenRet(c.name), NoMoreKeys) << c.name;
    EXPECT_NE(shown.find(c.shown), std::string::npos) << c.name << ": " << shown;
    EXPECT_EQ(shown.find("create it"), std::string::npos) << c.name;
    EXPECT_FALSE(blkIsOpen());
  }
  close(holder);
}

TEST_F(ReturnFileTest, NameWithExtensionIsCreatedWithoutAsking) {
  EXPECT_EQ(OpenRet("SMITH.DAT"), 1);
  EXPECT_TRUE(std::filesystem::exists("SMITH.DAT"));
}

TEST_F(ReturnFileTest, NamesWithAPathAreRefused) {
  plat::headless::Feed("<Esc>");
  EXPECT_EQ(OpenRet("../EVIL.DAT"), 0);
  EXPECT_FALSE(std::filesystem::exists("../EVIL.DAT"));
  EXPECT_FALSE(blkIsOpen());
}

TEST_F(ReturnFileTest, UseRetKeepsTheOpenFileAndCloseRetTellsTheShell) {
  ASSERT_EQ(OpenRet("JONES.T95"), 1);
  GetRec(&g_screenRecord, "A010");
  uint32_t serial = g_blockFile.serial;
  EXPECT_EQ(UseRet("JONES.T95"), 1);
  EXPECT_EQ(g_blockFile.serial, serial);
  static int closed = 0;
  SetReturnClosedRoutine([] { ++closed; });
  CloseRet();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(blkIsOpen());
  SetReturnClosedRoutine(nullptr);
}

TEST_F(ReturnFileTest, CloseAllClosesTheReturnAndThePreparerFile) {
  WriteBytes(kPreparerFile, std::vector<uint8_t>(3840, 0));
  OpenPrp();
  GetPrp(1);
  g_preparer.numbers[0] = 1;
  PutPrp();
  ASSERT_EQ(GetPrp(1), 1);
  ASSERT_EQ(OpenRet("A.T95"), 1);
  CloseAll();
  EXPECT_FALSE(blkIsOpen());
  // With the preparer file closed no preparer is found.
  EXPECT_EQ(FatalText([] { EXPECT_EQ(GetPrp(1), 0); }), "");
}

TEST_F(ReturnFileTest, MoreThan26SelectorsAreCut) {
  ASSERT_EQ(OpenRet("MANY.T95"), 1);
  for (char c = 'A'; c <= 'Z'; ++c) {
    GetRec(&g_screenRecord, (std::string("W010 ") + c).c_str());
    g_screenRecord.values[0] = 1;
    PutRec(&g_screenRecord, 1);
  }
  GetRec(&g_screenRecord, "W010 a");
  g_screenRecord.values[0] = 1;
  PutRec(&g_screenRecord, 1);
  bool shown = false;
  plat::headless::Start([&] {
    shown = ScreenShows("TOO MANY SELECTORS");
    throw NoMoreKeys{};
  });
  char selectors[27];
  EXPECT_THROW(GetSel(selectors, "W010"), NoMoreKeys);
  EXPECT_TRUE(shown);
  plat::headless::Start([] { throw NoMoreKeys{}; });
  plat::headless::Feed("<Esc>");
  GetSel(selectors, "W010");
  EXPECT_STREQ(selectors, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(plat::headless::ScriptDone());
}

}  // namespace
