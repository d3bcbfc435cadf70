// A fresh headless machine in a scratch directory for each test of the
// return files: the screen as at start-up, no return selected, a stand-in
// for the shell's state (indicator, screen index, go-to by ID), fatal file
// errors and a script that runs out both thrown as exceptions.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "storage/block_file.h"
#include "storage/io_error.h"
#include "storage/record.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "utility/return_list.h"
#include "utility/taxpayer.h"

struct ScriptExhausted {};
struct IoFailure {
  std::string text;
};

class ReturnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_returns_XXXXXX";
    dir_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    SetIoErrorHook([](const char* text) { throw IoFailure{text}; });
    plat::headless::Start([] { throw ScriptExhausted{}; });
    g_mouseOff = false;
    InitScreen();
    InitMouse();
    ApplyDisplayOptions(DisplayOptions{});
    SetClickRoutine(nullptr);
    SetFieldClickRoutine(nullptr);
    SetMenuClickRoutine(nullptr);
    CloseHelpWindow();
    s_indicator = 0;
    s_screenIndex = 0;
    s_wentTo.clear();
    SetReturnShell(&s_indicator, &s_screenIndex, [](const char* id, int16_t* index) {
      s_wentTo.push_back(id);
      *index = 27;
      return 1;
    });
    std::snprintf(g_returnName, sizeof g_returnName, "%-8s", "");
    blkClose();
    ClrTpr();
  }
  void TearDown() override {
    blkClose();
    SetIoErrorHook(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static std::string Row(int row) { return plat::ScreenRow(row); }
  static bool ScreenHas(const std::string& text) {
    for (int r = 0; r < 25; ++r)
      if (Row(r).find(text) != std::string::npos) return true;
    return false;
  }
  // Row `row` of dump number `n` taken by <dump>.
  static std::string DumpRow(size_t n, int row) {
    auto dumps = plat::headless::TakenDumps();
    if (n >= dumps.size()) return "";
    return dumps[n].substr(static_cast<size_t>(row) * 81, 80);
  }
  static bool DumpHas(size_t n, const std::string& text) {
    for (int r = 0; r < 25; ++r)
      if (DumpRow(n, r).find(text) != std::string::npos) return true;
    return false;
  }
  static std::string ReadAll(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Touch(const std::string& name, const std::string& bytes = "") {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // Creates a return file holding a taxpayer record with this first name.
  static void MakeReturn(const std::string& name, const std::string& first) {
    ASSERT_TRUE(blkOpen(RetFile(name.c_str()).c_str(), 1));
    GetRec(&g_taxpayerRecord, "0010");
    for (size_t i = 0; i < first.size(); ++i) g_taxpayerRecord.text[tpr::kFirstName + i] = first[i];
    PutRec(&g_taxpayerRecord, 1);
    blkClose();
    ClrTpr();
  }

  std::string dir_;
  std::filesystem::path previous_;
  static inline int32_t s_indicator = 0;
  static inline int16_t s_screenIndex = 0;
  static inline std::vector<std::string> s_wentTo;
};
