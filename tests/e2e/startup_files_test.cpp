// The files the program needs at start: a missing or damaged options file
// or preparer file ends the program through the file error report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

struct Damage {
  const char* name;
  void (*apply)(const fs::path& dir);
};

const Damage kDamages[] = {
    {"options file missing", [](const fs::path& d) { fs::remove(d / "TOPTN.DAT"); }},
    {"options file short", [](const fs::path& d) { fs::resize_file(d / "TOPTN.DAT", 100); }},
    {"options file with a wrong tag",
     [](const fs::path& d) {
       std::fstream f(d / "TOPTN.DAT", std::ios::in | std::ios::out | std::ios::binary);
       f.seekp(0);
       f.write("XXXXXXXX", 8);
     }},
    {"preparer file missing", [](const fs::path& d) { fs::remove(d / "TPREP.DAT"); }},
    {"preparer file short", [](const fs::path& d) { fs::resize_file(d / "TPREP.DAT", 191); }},
};

TEST(StartupFiles, MissingOrDamagedFilesEndThroughTheReport) {
  for (const Damage& damage : kDamages) {
    std::string dir = e2e::MakeDataDir();
    damage.apply(dir);
    e2e::Result r = e2e::Run("<dump><Esc>", {}, dir);
    EXPECT_EQ(r.status, 1) << damage.name;
    ASSERT_FALSE(r.screens.empty()) << damage.name;
    EXPECT_TRUE(r.screens.front().Contains("File I/O error ")) << damage.name;
    fs::remove_all(dir);
  }
}

TEST(StartupFiles, ShippedFilesStartTheProgram) {
  e2e::Result r = e2e::Run("<dump>");
  EXPECT_EQ(r.status, 124);
  ASSERT_FALSE(r.screens.empty());
  EXPECT_EQ(r.screens.front().Row(1).substr(71), "1995 v2.1");
}

}  // namespace
