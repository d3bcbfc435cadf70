// Returns the program must not harm, met the way a user meets them: one
// that another program is writing ("RETURN IS IN USE"), a symbolic link or
// a FIFO under a return's name, a write-protected return, and a complete
// calculation on a full disk, which ends in the file error report and
// leaves the return as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/harness.h"
#include "storage/block_file.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new return SMITH, single, with the taxpayer screen filled in, and a
// W-2 (wages 30,000.00, withholding 4,000.00); left without a calculation.
const std::string kSmith =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>"
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>4000<Enter>30000<Enter>1860<Enter>"
    "<A-f>x";

class SafeReturns : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = e2e::MakeDataDir(); }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path File(const char* name) const { return fs::path(dir_) / name; }
  std::string dir_;
};

TEST_F(SafeReturns, AReturnAnotherProgramWritesIsInUse) {
  ASSERT_EQ(e2e::Run(kSmith, {}, dir_).status, 0);
  const std::string before = Bytes(File("SMITH.T95"));
  ASSERT_EQ(blkOpen(File("SMITH.T95").c_str(), 0), 1);  // this process writes it
  e2e::Result r = e2e::Run("<A-1>N<Enter><dump><Esc><Esc><Esc><A-f>x", {}, dir_);
  blkClose();
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("RETURN IS IN USE"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Bytes(File("SMITH.T95")), before);
  // Free again: the same keys select it.
  r = e2e::Run("<A-1>N<Enter><dump><A-f>x", {}, dir_);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_EQ(r.screens[0].Row(2).substr(0, 20), "SMITH     John Smith");
}

TEST_F(SafeReturns, LinksFifosAndWriteProtectedReturnsAreReportedNotOpened) {
  ASSERT_EQ(e2e::Run(kSmith, {}, dir_).status, 0);
  fs::copy_file(File("SMITH.T95"), File("RO.T95"));
  chmod(File("RO.T95").c_str(), 0400);
  fs::create_symlink(File("SMITH.T95"), File("LINK.T95"));
  ASSERT_EQ(mkfifo(File("PIPE.T95").c_str(), 0600), 0);
  const std::string smith = Bytes(File("SMITH.T95"));
  e2e::Result r = e2e::Run(
      "<A-1>Nlink<Enter><dump><Esc>pipe<Enter><dump><Esc>ro<Enter><dump><Esc><Esc><Esc><A-f>x", {}, dir_);
  ASSERT_GE(r.screens.size(), 3u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("CAN'T OPEN FILE \"LINK.T95\" FOR READING"));
  EXPECT_TRUE(r.screens[1].Contains("CAN'T OPEN FILE \"PIPE.T95\" FOR READING"));
  EXPECT_TRUE(r.screens[2].Contains("CAN'T OPEN FILE \"RO.T95\" FOR WRITING"));
  for (const e2e::Screen& s : r.screens) EXPECT_FALSE(s.Contains("not found, create it"));
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(Bytes(File("SMITH.T95")), smith);
  EXPECT_TRUE(fs::is_symlink(File("LINK.T95")));
  // The list shows only the regular returns.
  r = e2e::Run("<A-1>N<dump><Esc><A-f>x", {}, dir_);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_FALSE(r.screens[0].Contains("LINK"));
  EXPECT_FALSE(r.screens[0].Contains("PIPE"));
}

// The data directory on a tmpfs of its own, filled to the last page before
// the calculation: its save cannot be written.
TEST_F(SafeReturns, ACalculationOnAFullDiskLeavesTheReturnAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs the superuser";
  fs::path mount = fs::path(dir_ + "-disk");
  fs::create_directory(mount);
  uintmax_t data = 0;
  for (const auto& e : fs::directory_iterator(dir_)) data += fs::file_size(e.path());
  std::string size = "size=" + std::to_string(data / 1024 + 256) + "k";
  if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, size.c_str()) != 0) {
    fs::remove(mount);
    GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
  }
  for (const auto& e : fs::directory_iterator(dir_)) fs::copy_file(e.path(), mount / e.path().filename());
  ASSERT_EQ(e2e::Run(kSmith, {}, mount.string()).status, 0);
  const std::string before = Bytes(mount / "SMITH.T95");
  {
    std::ofstream filler(mount / "FILLER", std::ios::binary);
    std::string chunk(4096, 'f');
    while (filler.write(chunk.data(), static_cast<std::streamsize>(chunk.size()))) filler.flush();
  }
  e2e::Result r = e2e::Run("<A-1>N<Enter><A-o>c<dump><Esc>", {}, mount.string());
  const std::string after = Bytes(mount / "SMITH.T95");
  fs::remove(mount / "FILLER");
  e2e::Result again = e2e::Run("<A-1>N<Enter><A-o>c<dump><A-f>x", {}, mount.string());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(mount)) left.push_back(e.path().filename().string());
  umount(mount.c_str());
  fs::remove(mount);

  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("File I/O error 1221: Can't write record")) << r.screens[0].Row(23);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(after, before) << "the return is as it was before the calculation";
  // With room again the calculation is saved.
  ASSERT_GE(again.screens.size(), 1u) << again.errors;
  EXPECT_TRUE(again.screens[0].Row(1).find("Complete Calculation") != std::string::npos);
  EXPECT_EQ(again.status, 0);
  for (const std::string& name : left) EXPECT_EQ(name.find(".~"), std::string::npos) << name;
}

}  // namespace

namespace {

// A save killed midway leaves its temporary copy; the return list, shown
// at the next start, removes it (its process is gone), and keeps the copy
// of a process that still runs.
TEST_F(SafeReturns, TheReturnListRemovesCopiesThatKilledSavesLeft) {
  ASSERT_EQ(e2e::Run(kSmith, {}, dir_).status, 0);
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string stale = "SMITH.T95.~" + std::to_string(dead);
  const std::string live = "SMITH.T95.~1";
  for (const std::string& name : {stale, live}) fs::copy_file(File("SMITH.T95"), fs::path(dir_) / name);
  e2e::Result r = e2e::Run("<A-1>N<dump><Esc><Esc><A-f>x", {}, dir_);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_NE(r.screens[0].Row(9).find("->SMITH"), std::string::npos) << "listed once: " << r.screens[0].Row(9);
  EXPECT_EQ(r.screens[0].Row(10).substr(13, 10).find_first_not_of(' '), std::string::npos) << r.screens[0].Row(10);
  EXPECT_FALSE(fs::exists(fs::path(dir_) / stale));
  EXPECT_TRUE(fs::exists(fs::path(dir_) / live));
}

}  // namespace
