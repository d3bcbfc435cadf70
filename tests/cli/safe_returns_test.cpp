// The real qf95 on returns it must not harm: one writer at a time (a second
// is refused with "RETURN IS IN USE", status 1; readers go on), imports
// racing for one return, symbolic links and FIFOs under a return's name,
// write-protected and unreadable returns, and temporary copies of a killed
// run removed by the next.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "storage/block_file.h"

namespace fs = std::filesystem;

namespace {

class SafeReturnsTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    WriteReturn("SMITH", {{"0010", {{10, 1}}, {{30, "JOHN"}, {415, "1"}}}, {"B010", {{3, 77}}, {}}});
    cli::WriteFileBytes(Path("b.json"), R"({"records": [{"form": "B010", "amounts": [{"field": 3, "value": 88}]}]})");
  }
  bool Contains(const cli::Run& run, const std::string& text) {
    return run.err.find(text) != std::string::npos;
  }
};

TEST_F(SafeReturnsTest, ASecondWriterIsRefusedReadersGoOn) {
  ASSERT_EQ(blkOpen("SMITH.T95", 0), 1);  // this process writes the return
  const std::string before = cli::FileBytes(Path("SMITH.T95"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", "b.json", "SMITH"}, {"calc", "SMITH"}}) {
    cli::Run run = Qf95(args);
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_TRUE(Contains(run, "qf95: " + args[0] + ": SMITH.T95: RETURN IS IN USE")) << run.err;
  }
  EXPECT_EQ(cli::FileBytes(Path("SMITH.T95")), before);
  EXPECT_EQ(Qf95({"export", "SMITH"}).status, 0);
  EXPECT_EQ(Qf95({"check", "SMITH"}).status, 0);
  blkClose();
  EXPECT_EQ(Qf95({"import", "b.json", "SMITH"}).status, 0);
}

// Two imports started together: each either stores its records or is
// refused; none is lost while both report success.
TEST_F(SafeReturnsTest, RacingImportsLoseNothing) {
  cli::WriteFileBytes(Path("w.json"), R"({"records": [{"form": "W010", "instance": "C",
      "amounts": [{"field": 12, "value": 4500}], "texts": [{"position": 0, "text": "T"}]}]})");
  for (int round = 0; round < 10; ++round) {
    WriteReturn("RACE", {{"0010", {{10, 1}}, {{30, "ANN"}}}});
    auto first = std::async(std::launch::async, [&] { return Qf95({"import", "b.json", "RACE"}); });
    auto second = std::async(std::launch::async, [&] { return Qf95({"import", "w.json", "RACE"}); });
    cli::Run b = first.get(), w = second.get();
    StoredReturn after = ReadReturn("RACE");
    for (const auto& [run, key] : {std::pair{b, "B010  "}, std::pair{w, "W010 C"}}) {
      if (run.status == 0) {
        EXPECT_EQ(after.count(key), 1u) << "round " << round << ": " << key << " reported stored but lost";
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Contains(run, "RETURN IS IN USE")) << run.err;
      }
    }
  }
}

TEST_F(SafeReturnsTest, LinksAndFifosAreNotReturns) {
  fs::create_directory(Path("outside"));
  WriteReturn("outside/OUT", {{"B010", {{3, 5}}, {}}});
  const std::string outside = cli::FileBytes(Path("outside/OUT.T95"));
  fs::create_symlink(Path("outside/OUT.T95"), Path("LINK.T95"));
  ASSERT_EQ(mkfifo(Path("PIPE.T95").c_str(), 0600), 0);
  for (const char* name : {"LINK", "PIPE"}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"calc", name}, {"import", "b.json", name}, {"export", name}, {"check", name}}) {
      cli::Run run = Qf95(args);
      EXPECT_EQ(run.status, 2) << args[0] << " " << name << ": " << run.err;
      EXPECT_TRUE(Contains(run, std::string(name) + ".T95 is not a regular file")) << run.err;
    }
  }
  EXPECT_EQ(cli::FileBytes(Path("outside/OUT.T95")), outside);
  EXPECT_TRUE(fs::is_symlink(Path("LINK.T95")));
}

TEST_F(SafeReturnsTest, AWriteProtectedReturnIsReadButNeverReplaced) {
  chmod(Path("SMITH.T95").c_str(), 0400);
  const std::string before = cli::FileBytes(Path("SMITH.T95"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", "b.json", "SMITH"}, {"calc", "SMITH"}}) {
    cli::Run run = Qf95(args);
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_TRUE(Contains(run, "SMITH.T95 is write-protected; it was not changed")) << run.err;
  }
  EXPECT_EQ(Qf95({"export", "SMITH"}).status, 0);
  EXPECT_EQ(Qf95({"check", "SMITH"}).status, 0);
  struct stat st;
  ASSERT_EQ(stat(Path("SMITH.T95").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0400u);
  EXPECT_EQ(cli::FileBytes(Path("SMITH.T95")), before);
}

// Runs qf95 as an ordinary user when the test runs as the superuser, whom
// no mode keeps from reading; the status and standard error.
std::pair<int, std::string> Qf95AsUser(const std::string& dir, const std::vector<std::string>& args) {
  std::string err = dir + "/stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(127);
    if (chdir(dir.c_str()) != 0 || !freopen("/dev/null", "w", stdout) || !freopen(err.c_str(), "w", stderr))
      _exit(127);
    std::string program = cli::Qf95Path();
    std::vector<std::string> copy = args;
    std::vector<char*> argv{program.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  std::string text = cli::FileBytes(err);
  fs::remove(err);
  return {WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1, text};
}

TEST_F(SafeReturnsTest, AnUnreadableReturnIsReportedAsSuchByEveryCommand) {
  chmod(dir_.c_str(), 0777);
  chmod(Path("SMITH.T95").c_str(), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", "SMITH"}, {"check", "SMITH"}, {"calc", "SMITH"}}) {
    auto [status, err] = Qf95AsUser(dir_, args);
    EXPECT_EQ(status, 1) << args[0] << ": " << err;
    EXPECT_NE(err.find("can't read SMITH.T95: permission denied"), std::string::npos) << err;
  }
  chmod(Path("SMITH.T95").c_str(), 0600);
}

TEST_F(SafeReturnsTest, TemporaryCopiesOfAKilledRunAreRemovedByTheNext) {
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  cli::WriteFileBytes(Path("SMITH.T95.~" + std::to_string(dead)), std::string(512, 'x'));
  ASSERT_EQ(Qf95({"import", "b.json", "SMITH"}).status, 0);
  EXPECT_EQ(cli::DirectoryNames(dir_), (std::vector<std::string>{"SMITH.T95", "b.json"}));
}

}  // namespace
