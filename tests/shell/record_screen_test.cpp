// The record screen's protocol with a test handler that records the modes it
// is called with, on a test screen definition placed into the table, with a
// real return file in a scratch directory and a scripted user.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "screens/field_engine.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

struct ScriptEnded {};

std::vector<int> g_modes;
bool g_refuseLeave = false;
bool g_doubleOnRead = false;
bool g_setScreenVariables = false;  // the handler sets every screen variable in mode 0
ScreenVariables g_variablesAtOpen;  // as the handler found them in mode 0

const char* const kTestHint[] = {"TEST HINT", nullptr};

// Test handler: field 1 (amount, index 3) is entered; field 2 (amount,
// index 4) is computed as twice field 1.
int TestHandler(int mode) {
  g_modes.push_back(mode);
  if (mode == kModeOpen) {
    g_variablesAtOpen = g_screenVariables;
    if (g_setScreenVariables) {
      g_eraseText = "ERASE TEST";
      g_hintList = kTestHint;
      g_noModifyField = 1;
      g_readOnlyFlag = true;
      g_instanceNameIndex = 7;
      g_instanceNameLength = 9;
    }
  }
  if (mode == kModeCompute) {
    g_currentRecord->values[4] = 2 * g_currentRecord->values[3];
    if (g_doubleOnRead) g_currentRecord->values[5] = 7;
  }
  if (mode == kModeMayLeave && g_refuseLeave) {
    g_errorText = "TEST REFUSAL";
    return 0;
  }
  return 1;
}

bool g_taxpayerSpouse = false;

int LetteredHandler(int mode) {
  g_modes.push_back(mode);
  return StandardInstanceHandling(mode, g_taxpayerSpouse ? kTaxpayerOrSpouse : kLettersAToZ);
}

const uint8_t kEmptyText[] = {0xFE, 0, 0};
const FieldMark kMarks[] = {{40, 5, 13}, {40, 6, 13}};
ScreenDefinition g_definition{2, "TST01 ", kEmptyText, sizeof kEmptyText, kMarks};
FieldEntry g_fields[2] = {MakeFieldEntry(40, 5, 0, 3, false, 1, 12, true),
                          MakeFieldEntry(40, 6, 0, 4, false, 1, 12, false)};
const FieldMark kLetteredMarks[] = {{20, 4, 1}, {40, 5, 13}};
ScreenDefinition g_letteredDefinition{2, "TST02 ", kEmptyText, sizeof kEmptyText, kLetteredMarks};
FieldEntry g_letteredFields[2] = {MakeFieldEntry(20, 4, 0, 1, true, 0, 1, true),
                                  MakeFieldEntry(40, 5, 0, 3, false, 1, 12, true)};

// Screen 15 ("OI", kind A) and 12 ("W2", kind W) are borrowed for the test.
constexpr int kSingle = 15;
constexpr int kLettered = 12;

class RecordScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qfil95-rs-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    plat::headless::Start([] { throw ScriptEnded{}; });
    SetExitRoutine([](int) { throw ScriptEnded{}; });
    InitScreen();
    ASSERT_EQ(OpenRet("TEST.T95"), 1);
    g_returnSelected = 1;
    savedSingle_ = g_screens[kSingle];
    savedLettered_ = g_screens[kLettered];
    ScreenEntry& e = g_screens[kSingle];
    e.definition = &g_definition;
    e.fields = g_fields;
    e.handler = TestHandler;
    ScreenEntry& l = g_screens[kLettered];
    l.definition = &g_letteredDefinition;
    l.fields = g_letteredFields;
    l.handler = LetteredHandler;
    g_modes.clear();
    g_refuseLeave = false;
    g_doubleOnRead = false;
    g_setScreenVariables = false;
    g_taxpayerSpouse = false;
    g_instanceLetter = ' ';
    e.lastInstance = 0;
    l.lastInstance = 0;
  }
  void TearDown() override {
    g_screens[kSingle] = savedSingle_;
    g_screens[kLettered] = savedLettered_;
    CloseRet();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir_);
  }
  // Runs the record screen of `screen` on `script`; true when it returned
  // (the user left), false when the script ran out while it waited.
  bool Run(int screen, const std::string& script) {
    g_screenIndex = static_cast<int16_t>(screen);
    plat::headless::Feed(script);
    try {
      RunScreen();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  std::string Row(int r) { return plat::headless::Screen().at(r); }
  bool ScreenHas(const std::string& s) {
    for (const auto& row : plat::headless::Screen())
      if (row.find(s) != std::string::npos) return true;
    return false;
  }
  int StoredAmount(const char* key, int index) {
    GetRec(&g_workRecord, key);
    return g_workRecord.values[index];
  }
  fs::path dir_;
  ScreenEntry savedSingle_{}, savedLettered_{};
};

TEST_F(RecordScreenTest, OpenEditLeaveModeSequenceAndWriteOnlyWhenChanged) {
  ASSERT_TRUE(Run(kSingle, "<PgDn>"));
  EXPECT_EQ(g_modes, (std::vector<int>{0, 2, 3, 5, 9, 8}));
  EXPECT_EQ(fs::file_size(dir_ / "TEST.T95"), 256u) << "an unchanged record is not written";

  g_modes.clear();
  ASSERT_TRUE(Run(kSingle, "1234<Enter><PgDn>"));
  EXPECT_EQ(g_modes, (std::vector<int>{0, 2, 3, 3, 5, 9, 8}));
  EXPECT_EQ(StoredAmount("TST01 ", 3), 1234);
  EXPECT_EQ(StoredAmount("TST01 ", 4), 2468);
}

// Whatever a handler said about its screen in mode 0 is gone when the next
// screen opens: every screen variable is back at its default.
TEST_F(RecordScreenTest, ScreenVariablesStartAtTheirDefaultsForEachScreen) {
  g_setScreenVariables = true;
  ASSERT_TRUE(Run(kSingle, "<PgDn>"));
  g_setScreenVariables = false;
  EXPECT_FALSE(Run(kSingle, ""));
  EXPECT_STREQ(g_variablesAtOpen.eraseText, "ERASE THIS SCREEN");
  EXPECT_EQ(g_variablesAtOpen.hintList, nullptr);
  EXPECT_EQ(g_variablesAtOpen.noModifyField, 0);
  EXPECT_FALSE(g_variablesAtOpen.readOnly);
  EXPECT_EQ(g_variablesAtOpen.instanceNameIndex, 0);
  EXPECT_EQ(g_variablesAtOpen.instanceNameLength, 0);
  EXPECT_FALSE(ScreenHas("TEST HINT"));
}

TEST_F(RecordScreenTest, ShowsGroupedAmountsAndRecordMarks) {
  ASSERT_TRUE(Run(kSingle, "1234567<Enter><PgDn>"));
  EXPECT_FALSE(Run(kSingle, ""));
  EXPECT_EQ(Row(5).substr(40, 13), "   1,234,567 ");
  EXPECT_EQ(Row(6).substr(40, 13), "   2,469,134 ");
  EXPECT_EQ(Row(1).substr(68, 2), "R ");
}

TEST_F(RecordScreenTest, RecomputedStoredRecordIsMarkedModifiedAtOnce) {
  ASSERT_TRUE(Run(kSingle, "5<Enter><PgDn>"));
  g_doubleOnRead = true;
  EXPECT_FALSE(Run(kSingle, ""));
  EXPECT_EQ(Row(1).substr(68, 2), "RM");
}

TEST_F(RecordScreenTest, RefusalToLeaveShowsErrorAndEraseHintOnNewRecord) {
  g_refuseLeave = true;
  EXPECT_FALSE(Run(kSingle, "<PgDn>"));
  EXPECT_TRUE(ScreenHas("TEST REFUSAL"));
  EXPECT_TRUE(ScreenHas("If you do not wish to complete entry, press F3 to erase."));
  EXPECT_EQ(g_screenIndex, kSingle);
}

TEST_F(RecordScreenTest, EraseNeedsTypedYes) {
  ASSERT_TRUE(Run(kSingle, "99<Enter><PgDn>"));
  g_modes.clear();
  EXPECT_FALSE(Run(kSingle, "<F3>no<Enter>"));
  EXPECT_TRUE(ScreenHas("3-LETTER \"YES\" NOT TYPED, NOT ERASED"));
  EXPECT_EQ(StoredAmount("TST01 ", 3), 99);

  g_modes.clear();
  ASSERT_TRUE(Run(kSingle, "<F3>yes<Enter>"));
  EXPECT_EQ(g_modes, (std::vector<int>{0, 2, 3, 10, 2, 3}));
  EXPECT_EQ(StoredAmount("TST01 ", 3), 0);
  EXPECT_EQ(GetRec(&g_workRecord, "TST01 "), 0);
}

TEST_F(RecordScreenTest, InstancePromptUpperCasesAndChecksLetters) {
  EXPECT_FALSE(Run(kLettered, "1<Enter>"));
  EXPECT_TRUE(ScreenHas("MUST BE A LETTER"));
  g_modes.clear();
  ASSERT_TRUE(Run(kLettered, "<Esc>b<Enter>7<Enter><PgDn>"));
  EXPECT_EQ(std::string(g_recordKey), "TST02B");
  EXPECT_EQ(StoredAmount("TST02B", 3), 7);
  // The letter typed into the instance field does not mark the record.
  EXPECT_EQ(g_modes.front(), 0);
}

TEST_F(RecordScreenTest, TaxpayerSpouseFormsTakeOnlyTOrS) {
  g_taxpayerSpouse = true;
  EXPECT_FALSE(Run(kLettered, "b<Enter>"));
  EXPECT_TRUE(ScreenHas("MUST BE T OR S"));
  ASSERT_TRUE(Run(kLettered, "<Esc>s<Enter>5<Enter><PgDn>"));
  EXPECT_EQ(std::string(g_recordKey), "TST02S");
}

TEST_F(RecordScreenTest, InstanceLetterKeptWithinKindAndResetAcrossKinds) {
  ASSERT_TRUE(Run(kLettered, "c<Enter>1<Enter><PgDn>"));
  EXPECT_EQ(g_instanceLetter, 'C');
  // Entering the same screen again takes the letter used last, with a hint.
  g_instanceLetter = ' ';
  EXPECT_FALSE(Run(kLettered, ""));
  EXPECT_EQ(std::string(g_recordKey), "TST02C");
  EXPECT_TRUE(ScreenHas("The latest"));
  // A screen of another kind resets the letter.
  EXPECT_FALSE(Run(kSingle, ""));
  EXPECT_EQ(g_instanceLetter, ' ');
}

}  // namespace
