// Saves under failure: a complete calculation, a screen save, an import and
// a copy are each run once to count their file operations, then again with
// each operation in turn failing (an I/O error; for writes a half-written
// disk-full write) and, separately, with the run stopped there as a killed
// process stops. After every run the file is reopened: it must pass the
// block-by-block check and hold exactly the records it held before or the
// records of the run that succeeded, and no temporary copy may outlive the
// next opening.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cli/check.h"
#include "cli/commands.h"
#include "cli_fixture.h"
#include "forms/complete_calculation.h"
#include "platform/headless.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/failing_files.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "utility/return_files.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

namespace {

// A married couple with two W-2s, interest, dividends and itemized
// deductions, 40 supplemental records (a second index block) and two of
// them erased again (a free chain for the saves to take blocks from).
std::vector<RecordData> Fixture() {
  std::vector<RecordData> records = {
      {"0010", {{10, 2}}, {{30, "JOHN"}, {51, "SMITH"}, {8, "2"}, {412, "C"}}},
      {"W010 A", {{11, 480000}, {12, 5200000}, {18, 210000}}, {{0, "T"}}},
      {"W010 B", {{11, 150000}, {12, 2100000}, {18, 80000}}, {{0, "S"}}},
      {"1040A", {{7, 73000}}, {}},
      {"B010", {{2, 450}, {3, 300}, {22, 100}}, {}},
      {"B020", {{1, 1200}, {21, 300}}, {}},
      {"A010", {{1, 6500}, {9, 2400}, {14, 7800}, {82, 1500}}, {}},
  };
  for (int i = 0; i < 40; ++i) {
    std::string key = "X0" + std::to_string(10 + i) + "A";
    records.push_back({key, {{1, i + 1}, {30, 1000 * i}}, {{10, std::string(300, 'a' + i % 26)}}});
  }
  return records;
}

class FaultInjectionTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WriteReturn("SMITH", Fixture());
    // Two records erased: their blocks go onto the free chain.
    ASSERT_TRUE(blkOpen("SMITH.T95", 0));
    for (const char* key : {"X015A ", "X031A "}) {
      GetRec(&g_workRecord, key);
      EraRec(&g_workRecord);
    }
    blkClose();
    ASSERT_NE(Header("SMITH.T95", 4), 0) << "the fixture has a free chain";
  }
  void TearDown() override {
    SetReturnSelected(false);
    CliTest::TearDown();
  }

  static int Header(const std::string& file, int offset) {
    std::string bytes = cli::FileBytes(file);
    return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
  }

  // The files of the directory as they are now, to put back before each run.
  struct Snapshot {
    std::vector<std::pair<std::string, std::string>> files;
  };
  Snapshot Take() const {
    Snapshot s;
    for (const std::string& name : cli::DirectoryNames(dir_)) s.files.emplace_back(name, cli::FileBytes(Path(name)));
    return s;
  }
  void Restore(const Snapshot& s) const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : s.files) {
      cli::WriteFileBytes(Path(name), bytes);
      std::filesystem::permissions(Path(name), std::filesystem::perms(0600));
    }
  }

  // Runs `action` with every operation failing and stopping in turn and
  // checks the return `name` after each run.
  void EveryOperation(const std::string& name, const std::function<void()>& action) {
    const std::string file = name + ".T95";
    const Snapshot start = Take();
    const StoredReturn before = std::filesystem::exists(Path(file)) ? ReadReturn(name) : StoredReturn{};
    Restore(start);
    int count = 0;
    {
      FailingFiles counting;
      action();
      count = FailingFiles::Count();
    }
    const StoredReturn after = ReadReturn(name);
    ASSERT_NE(before, after) << "the action changes the return";
    ASSERT_GT(count, 5);
    int failedOld = 0, failedNew = 0;
    for (auto mode : {FailingFiles::Mode::kFail, FailingFiles::Mode::kStop}) {
      for (int n = 1; n <= count; ++n) {
        Restore(start);
        {
          FailingFiles failing(mode, n, mode == FailingFiles::Mode::kFail && n % 2 ? ENOSPC : EIO);
          try {
            action();
          } catch (const FilesStopped&) {
          } catch (const ProgramEnded&) {
          }
          ASSERT_TRUE(FailingFiles::Hit()) << "operation " << n;
        }
        SetReturnSelected(false);
        std::string where = std::string(mode == FailingFiles::Mode::kFail ? "failing" : "stopping") +
                            " at operation " + std::to_string(n) + " of " + std::to_string(count);
        std::string bytes = cli::FileBytes(Path(file));
        FileCheck check = CheckBlockFile(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        ASSERT_TRUE(check.problems.empty()) << where << ": " << check.problems.front();
        StoredReturn now = ReadReturn(name);
        ASSERT_TRUE(now == before || now == after) << where << ": neither the old nor the new records";
        (now == before ? failedOld : failedNew)++;
        // The opening just made removed any temporary copy left behind.
        for (const std::string& left : cli::DirectoryNames(dir_))
          ASSERT_EQ(left.find(".~"), std::string::npos) << where << ": " << left << " left behind";
      }
    }
    // Both outcomes occur: failures before the rename keep the old file,
    // stops after it find the new one.
    EXPECT_GT(failedOld, 0);
    EXPECT_GT(failedNew, 0);
  }
};

TEST_F(FaultInjectionTest, CompleteCalculation) {
  EveryOperation("SMITH", [] {
    if (!blkOpen("SMITH.T95", 0)) return;
    GetTpr();
    CompleteCalculation();
    blkClose();
  });
}

TEST_F(FaultInjectionTest, ScreenSave) {
  int16_t schedule = 0;
  ASSERT_TRUE(GotoScreenById("AM", &schedule));
  EveryOperation("SMITH", [schedule] {
    std::snprintf(g_returnName, sizeof g_returnName, "%-8.8s", "SMITH");
    if (!OpenRet(g_returnName)) return;
    SetReturnSelected(true);
    GetTpr();
    g_screenIndex = schedule;
    RecentFieldsReset();  // each run starts on the screen's first field
    // Medical expenses typed, then PgDn leaves the screen and saves it.
    plat::headless::Feed("9100<Enter><PgDn>");
    RunScreen();
    CloseRet();
  });
}

TEST_F(FaultInjectionTest, Import) {
  cli::WriteFileBytes(Path("in.json"), R"({"records": [
      {"form": "B010", "amounts": [{"field": 2, "value": 999}]},
      {"form": "A010"},
      {"form": "W010", "instance": "C", "amounts": [{"field": 12, "value": 123456}], "texts": [{"position": 0, "text": "T"}]}]})");
  EveryOperation("SMITH", [this] { ImportCommand({Path("in.json"), "SMITH"}); });
}

TEST_F(FaultInjectionTest, CopyOntoAnExistingReturn) {
  WriteReturn("JONES", {{"0010", {{10, 1}}, {{30, "MARY"}}}, {"B010", {{3, 5}}, {}}});
  EveryOperation("JONES", [] {
    std::snprintf(g_returnName, sizeof g_returnName, "%-8.8s", "SMITH");
    if (!OpenRet(g_returnName)) return;
    SetReturnSelected(true);
    GetTpr();
    // The new name, then Y to overwrite.
    plat::headless::Feed("JONES<Enter>Y");
    CopyRet("TPI");
    CloseRet();
  });
}

}  // namespace
