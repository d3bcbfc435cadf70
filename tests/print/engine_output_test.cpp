// The print file: an overwritten file is replaced only when the run ends
// well, a stopped or failed run leaves the earlier printout whole, devices
// are written directly, appending appends, and names that are no file are
// refused.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "print/print_output.h"
#include "print/print_state.h"

namespace fs = std::filesystem;

namespace {

class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_print_out_XXXXXX";
    dir_ = mkdtemp(pattern);
    g_printRun = PrintRunState{};
    g_printRun.destination = kDestinationFile;
  }
  void TearDown() override {
    AbandonPrintOutput();
    fs::remove_all(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(dir_), {})); }

  fs::path dir_;
};

TEST_F(PrintFileTest, OverwriteReplacesTheFileOnlyWhenTheRunEnds) {
  std::string out = Path("OUT.PRN");
  Write(out, "earlier printout");
  ::chmod(out.c_str(), 0640);
  ASSERT_TRUE(OpenPrintOutput(out.c_str(), "wb"));
  PutPrintText("new printout\r\n");
  ASSERT_TRUE(FlushPrintOutput());
  EXPECT_EQ(Read(out), "earlier printout") << "not touched while the run goes on";
  EXPECT_EQ(Entries(), 2) << "the new file is written beside it";
  ClosePrintOutput();
  EXPECT_EQ(Read(out), "new printout\r\n");
  EXPECT_EQ(Entries(), 1);
  struct stat st;
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
  EXPECT_FALSE(PrintOutputFailed());
}

TEST_F(PrintFileTest, ARunThatIsCutShortLeavesTheEarlierFile) {
  std::string out = Path("OUT.PRN");
  Write(out, "earlier printout");
  ASSERT_TRUE(OpenPrintOutput(out.c_str(), "wb"));
  PutPrintText("half a printout");
  AbandonPrintOutput();
  EXPECT_EQ(Read(out), "earlier printout");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(PrintFileTest, ASymbolicLinkStaysALinkToTheNewPrintout) {
  std::string real = Path("real.prn"), link = Path("link.prn");
  Write(real, "old");
  fs::create_symlink(real, link);
  ASSERT_TRUE(OpenPrintOutput(link.c_str(), "wb"));
  PutPrintText("new");
  ClosePrintOutput();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
}

TEST_F(PrintFileTest, AppendAddsToTheEnd) {
  std::string out = Path("LOG.PRN");
  Write(out, "first\n");
  ASSERT_TRUE(OpenPrintOutput(out.c_str(), "ab"));
  PutPrintText("second\n");
  ClosePrintOutput();
  EXPECT_EQ(Read(out), "first\nsecond\n");
  ASSERT_TRUE(OpenPrintOutput(Path("NEW.PRN").c_str(), "ab"));
  PutPrintText("x");
  ClosePrintOutput();
  EXPECT_EQ(Read(Path("NEW.PRN")), "x");
}

TEST_F(PrintFileTest, NamesThatAreNoWritableFileAreRefused) {
  fs::create_directory(dir_ / "folder");
  for (const char* mode : {"wb", "ab"}) {
    EXPECT_FALSE(OpenPrintOutput(Path("folder").c_str(), mode)) << mode;
    EXPECT_FALSE(OpenPrintOutput(Path("missing/OUT.PRN").c_str(), mode)) << mode;
  }
  EXPECT_EQ(Entries(), 1) << "nothing was created";
  EXPECT_FALSE(fs::exists(dir_ / "folder" / "OUT.PRN"));
}

TEST_F(PrintFileTest, PortNamesSelectAPortInAnyCase) {
  struct Case {
    const char* name;
    int port;
  } cases[] = {{"PRN", 0}, {"lpt1", 0}, {"Lpt2", 1}, {"LPT3", 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenPrintOutput(c.name, "wb")) << c.name;
    EXPECT_EQ(PrintOutputPort(), c.port) << c.name;
    AbandonPrintOutput();
  }
  ASSERT_TRUE(OpenPrintOutput(Path("LPT4").c_str(), "wb"));
  EXPECT_EQ(PrintOutputPort(), -1) << "another digit names a file";
  AbandonPrintOutput();
}

TEST_F(PrintFileTest, AFullDeviceStopsTheRunWithTheReason) {
  ASSERT_TRUE(OpenPrintOutput("/dev/full", "wb"));
  EXPECT_EQ(Entries(), 0) << "a device is written directly";
  PutPrintText("some lines\r\n");
  EXPECT_FALSE(FlushPrintOutput());
  EXPECT_TRUE(PrintOutputFailed());
  EXPECT_TRUE(PrintStopped());
  EXPECT_NE(PrintOutputError().find("NO SPACE LEFT ON DEVICE"), std::string::npos) << PrintOutputError();
  ClosePrintOutput();
  EXPECT_TRUE(PrintOutputFailed()) << "kept for the run's closing message";
}

TEST_F(PrintFileTest, APipeIsWrittenDirectlyAndOnlyWhenSomeoneReadsIt) {
  std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(OpenPrintOutput(fifo.c_str(), "wb")) << "no reader: refused instead of waiting";
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(OpenPrintOutput(fifo.c_str(), "wb"));
  PutPrintText("through the pipe");
  ClosePrintOutput();
  char buffer[64] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer - 1), 16);
  EXPECT_STREQ(buffer, "through the pipe");
  ::close(reader);
  EXPECT_EQ(Entries(), 1) << "no file beside the pipe";
}

// A file size limit stands in for a full disk; the child reports whether
// the run saw the failure.
int RunWithSizeLimit(const std::string& path, const char* mode) {
  pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    g_printRun = PrintRunState{};
    if (!OpenPrintOutput(path.c_str(), mode)) _exit(3);
    for (int i = 0; i < 10000; ++i) PutPrintByte('x');
    FlushPrintOutput();
    ClosePrintOutput();
    _exit(PrintOutputFailed() && PrintStopped() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PrintFileTest, AWriteErrorKeepsTheEarlierFileWhole) {
  std::string out = Path("OUT.PRN");
  Write(out, "earlier printout");
  EXPECT_EQ(RunWithSizeLimit(out, "wb"), 0);
  EXPECT_EQ(Read(out), "earlier printout");
  EXPECT_EQ(Entries(), 1) << "the new file is removed";
  EXPECT_EQ(RunWithSizeLimit(out, "ab"), 0);
  EXPECT_EQ(Read(out), "earlier printout") << "a failed append is cut back to where it began";
}

}  // namespace
