// Printer ports mapped by the environment: a file or device written byte
// by byte, a device that is not there reported as not ready, and the
// spooler taking one job per run with its queue, or failing and retried.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/printer_port.h"

namespace fs = std::filesystem;

namespace {

class PrinterPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_port_XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override {
    for (int p = 0; p < plat::kPrinterPorts; ++p) plat::PrinterDiscardJob(p);
    for (const char* v : {"QFIL95_LPT1", "QFIL95_LPT2", "QFIL95_LPT3", "QFIL95_LP"}) unsetenv(v);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool Ready(uint8_t status) {
    return (status & plat::kPrinterReadyMask) == plat::kPrinterReady;
  }
  static void Print(int port, const std::string& text) {
    for (char c : text) {
      ASSERT_TRUE(Ready(plat::PrinterStatus(port)));
      ASSERT_FALSE(plat::PrinterPrint(port, static_cast<uint8_t>(c)) & plat::kPrinterTimeout);
    }
  }
  // Ends the job, waiting for a spooler that is still running.
  static uint8_t EndJob(int port) {
    uint8_t status;
    for (int i = 0; i < 500; ++i) {
      status = plat::PrinterEndJob(port);
      if (status != plat::kPrinterSelected) break;  // busy: the spooler runs
      usleep(10000);
    }
    return status;
  }
  // A stand-in spooler that keeps its arguments and its input.
  std::string FakeSpooler(const char* body) {
    fs::path script = dir_ / "lp";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
  }

  fs::path dir_;
};

TEST_F(PrinterPortTest, APortMappedToAFileReceivesEveryByte) {
  fs::path out = dir_ / "lpt2.out";
  setenv("QFIL95_LPT2", out.c_str(), 1);
  Print(1, "one\r\f");
  EXPECT_TRUE(Ready(EndJob(1)));
  Print(1, "two");
  EndJob(1);
  EXPECT_EQ(Read(out), "one\r\ftwo") << "each run adds to the file";
}

TEST_F(PrinterPortTest, AMissingDeviceIsNotReadyAndSaysWhy) {
  setenv("QFIL95_LPT1", "/dev/qfil95-no-such-printer", 1);
  uint8_t status = plat::PrinterStatus(0);
  EXPECT_FALSE(Ready(status));
  EXPECT_NE(plat::PrinterProblem(0).find("CAN'T OPEN /DEV/QFIL95-NO-SUCH-PRINTER"), std::string::npos)
      << plat::PrinterProblem(0);
  EXPECT_FALSE(fs::exists("/dev/qfil95-no-such-printer")) << "no file is made among the devices";
  // Once the printer is there, the same port prints.
  fs::path out = dir_ / "now-there";
  setenv("QFIL95_LPT1", out.c_str(), 1);
  Print(0, "x");
  EndJob(0);
  EXPECT_EQ(Read(out), "x");
}

TEST_F(PrinterPortTest, TheSpoolerGetsOneRawJobPerRunForItsQueue) {
  fs::path args = dir_ / "args", job = dir_ / "job";
  std::string lp = FakeSpooler(("echo \"$@\" >> " + args.string() + "; cat >> " + job.string()).c_str());
  setenv("QFIL95_LP", lp.c_str(), 1);
  setenv("QFIL95_LPT3", "lp:office", 1);
  Print(2, "page 1\r\f");
  Print(2, "page 2\r\f");
  EXPECT_FALSE(fs::exists(job)) << "nothing goes to the spooler before the run ends";
  EXPECT_TRUE(Ready(EndJob(2)));
  EXPECT_EQ(Read(job), "page 1\r\fpage 2\r\f");
  EXPECT_EQ(Read(args), "-d office -o raw\n");
  unsetenv("QFIL95_LPT3");
  Print(2, "again");
  EndJob(2);
  EXPECT_EQ(Read(args), "-d office -o raw\n-o raw\n") << "unset: the default queue";
}

TEST_F(PrinterPortTest, AFailingSpoolerKeepsTheJobUntilItTakesIt) {
  fs::path job = dir_ / "job", allow = dir_ / "allow";
  std::string lp = FakeSpooler(("test -e " + allow.string() + " || { echo 'lp: Printer offline' >&2; exit 1; }; cat > " +
                                job.string()).c_str());
  setenv("QFIL95_LP", lp.c_str(), 1);
  Print(0, "the return");
  EXPECT_FALSE(Ready(EndJob(0)));
  EXPECT_EQ(plat::PrinterProblem(0), "LP: PRINTER OFFLINE");
  std::ofstream(allow) << "";
  EXPECT_TRUE(Ready(EndJob(0))) << "tried again with the same job";
  EXPECT_EQ(Read(job), "the return");

  setenv("QFIL95_LP", (dir_ / "no-such-lp").c_str(), 1);
  Print(0, "x");
  EXPECT_FALSE(Ready(EndJob(0)));
  EXPECT_NE(plat::PrinterProblem(0).find("CAN'T RUN"), std::string::npos) << plat::PrinterProblem(0);
  plat::PrinterDiscardJob(0);
  EXPECT_TRUE(Ready(plat::PrinterEndJob(0))) << "a dropped job is gone";
}

}  // namespace
