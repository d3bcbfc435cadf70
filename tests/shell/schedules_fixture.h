// A real return file in a scratch directory with its taxpayer record loaded,
// a scripted user for the record screens, and the complete calculation run
// on its painted screen. Isolate() takes the handlers of every form out of
// the calculation's order except Schedules A and B, so that a test decides
// which other forms take part (with stand-ins of its own).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/complete_calculation.h"
#include "forms/current_record.h"
#include "forms/diagnostics.h"
#include "forms/return_summary.h"
#include "forms/schedule_ab_screens.h"
#include "forms/summary_copy.h"
#include "platform/headless.h"
#include "screens/painter.h"
#include "screens/record_state.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "ui/terminal.h"
#include "ui/windows.h"

struct ScriptEnded {};

// The table of screens as the program starts (taken before any test runs,
// since other tests borrow rows): each test starts from and restores it.
inline const struct PristineScreens {
  ScreenEntry rows[kScreenCount];
  PristineScreens() {
    for (int i = 0; i < kScreenCount; ++i) rows[i] = g_screens[i];
  }
  void Restore() const {
    for (int i = 0; i < kScreenCount; ++i) g_screens[i] = rows[i];
  }
} g_pristineScreens;

class ReturnFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pristineScreens.Restore();
    dir_ = std::filesystem::temp_directory_path() /
           ("qfil95-sched-" + std::to_string(getpid()) + "-" + std::to_string(serial_++));
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    plat::headless::Start([] { throw ScriptEnded{}; });
    SetExitRoutine([](int) { throw ScriptEnded{}; });
    InitScreen();
    Open();
    SetStatus(1);
    g_instanceLetter = ' ';
  }
  void TearDown() override {
    g_pristineScreens.Restore();
    MakeCurrent(nullptr);
    CloseRet();
    g_returnSelected = 0;
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_);
  }

  // Opens TEST.T95 and loads its taxpayer record as the return loader does.
  void Open() {
    ASSERT_EQ(OpenRet("TEST.T95"), 1);
    GetRec(&g_taxpayerRecord, "0010");
    SetFilingStatusFlags();
    TakeSummaryCopy();
    MarkUncalculatedReturn();
    g_returnSelected = 1;
  }
  void Reopen() {
    CloseRet();
    Open();
  }
  static void SetStatus(int status) {
    Summary(summary::kFilingStatus) = status;
    SetFilingStatusFlags();
  }

  static int Index(const char* id) {
    char padded[6] = "     ";
    std::memcpy(padded, id, std::strlen(id));
    for (int i = 0; i < kScreenCount; ++i)
      if (std::memcmp(g_screens[i].id, padded, 5) == 0) return i;
    ADD_FAILURE() << "no screen " << id;
    return 0;
  }
  static void SetHandler(const char* id, ScreenHandler h) { g_screens[Index(id)].handler = h; }
  static bool HasHandler(const char* id) { return g_screens[Index(id)].handler != nullptr; }

  // Every form of the order except Schedules A and B leaves the calculation.
  static void Isolate() {
    for (const char* id : {"8829", "CN", "FN", "W2", "4137", "W2T", "SE", "2441", "2119", "DS", "DL",
                           "DSUM", "WP", "E", "WS", "WI", "8606", "T", "G", "DW", "8615", "6251",
                           "RQ", "EIC", "2210", "INV"})
      SetHandler(id, nullptr);
  }

  // Runs screen `id` on `script` from its first field; true when the user
  // left it, false when the script ran out while it waited.
  bool Run(const char* id, const std::string& script) {
    g_screenIndex = static_cast<int16_t>(Index(id));
    RecentFieldsReset();
    plat::headless::Feed(script);
    try {
      RunScreen();
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  // The calculation screen: painted, then the calculation; returns the count.
  int Calculate() {
    g_screenIndex = static_cast<int16_t>(Index("CALC"));
    ClearScreen();
    PaintScreen(g_screens[g_screenIndex].definition->packed);
    RunCalculationScreen();
    return DiagnosticCount();
  }

  static std::string Row(int r) { return plat::headless::Screen().at(r); }
  static std::string Trimmed(int r) {
    std::string s = Row(r);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // The amount shown in the field at (column, row), 10 cells.
  static std::string Cell(int column, int row, int cells = 10) {
    return Row(row).substr(column, cells);
  }

  int32_t Stored(const char* key, int field) {
    GetRec(&g_workRecord2, key);
    return g_workRecord2.values[field];
  }
  bool OnFile(const char* key) { return GetRec(&g_workRecord2, key) == 1; }
  // Writes a record with the given amounts (field, value pairs) and text.
  void Store(const char* key, std::initializer_list<std::pair<int, int32_t>> amounts,
             const char* text = "") {
    GetRec(&g_workRecord2, key);
    for (auto [field, value] : amounts) g_workRecord2.values[field] = value;
    std::memcpy(g_workRecord2.text, text, std::strlen(text));
    PutRec(&g_workRecord2, 1);
  }
  std::string FileBytes() {
    std::ifstream in(dir_ / "TEST.T95", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir_;
  static inline int serial_ = 0;
};
