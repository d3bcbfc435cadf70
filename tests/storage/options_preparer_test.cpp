// Options and preparer files: scrambling round trips, the fatal errors of a
// missing, short, long or wrongly tagged options file, the preparer slots,
// and the shipped TOPTN.DAT and TPREP.DAT made by the build.
#include <sys/stat.h>

#include <cstring>
#include <random>

#include "storage/options.h"
#include "storage/preparer.h"
#include "storage_fixture.h"

namespace {

using OptionsTest = StorageTest;

OptionsRecord SampleOptions() {
  OptionsRecord o;
  std::mt19937 random(271);
  for (size_t i = 0; i < sizeof o; ++i) reinterpret_cast<uint8_t*>(&o)[i] = static_cast<uint8_t>(random());
  std::memcpy(o.formatTag, kOptionsTag, 8);
  return o;
}

TEST(OptionsScrambleTest, UnscrambleUndoesScrambleAndChainsEachByte) {
  uint8_t plain[kOptionsSize], stored[kOptionsSize], back[kOptionsSize];
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    for (uint8_t& b : plain) b = static_cast<uint8_t>(random());
    ScrambleOptions(plain, stored);
    UnscrambleOptions(stored, back);
    ASSERT_EQ(0, std::memcmp(plain, back, kOptionsSize));
  }
  // One stored byte changed flips the same bits in that plain byte and all after it.
  stored[100] ^= 0x24;
  UnscrambleOptions(stored, back);
  for (int i = 0; i < kOptionsSize; ++i) ASSERT_EQ(back[i] ^ plain[i], i < 100 ? 0 : 0x24) << i;
}

TEST_F(OptionsTest, PutOptThenGetOptGivesTheSame271Bytes) {
  g_options = SampleOptions();
  const OptionsRecord written = g_options;
  PutOpt();
  EXPECT_EQ(FileSize(kOptionsFile), 271);
  std::memset(&g_options, 0, sizeof g_options);
  GetOpt();
  EXPECT_EQ(0, std::memcmp(&g_options, &written, sizeof written));
  // Writing again over the existing file keeps it 271 bytes.
  PutOpt();
  EXPECT_EQ(FileSize(kOptionsFile), 271);
}

TEST_F(OptionsTest, MissingShortLongOrMistaggedFilesAreFatal) {
  EXPECT_EQ(FatalText(GetOpt), "File I/O error 1100: CAN'T OPEN FILE FOR READING: \"TOPTN.DAT\"");
  g_options = SampleOptions();
  PutOpt();
  std::vector<uint8_t> good = ReadBytes(kOptionsFile);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* text;
  };
  std::vector<uint8_t> shorter(good.begin(), good.end() - 1), longer = good, retagged = good;
  longer.push_back(0);
  retagged[133] ^= 1;  // inside the tag
  std::vector<uint8_t> early = good;
  early[20] ^= 0x80;  // chains through to the tag
  const Case cases[] = {
      {"empty", {}, "File I/O error 1101: INVALID FILE FORMAT \"TOPTN.DAT\", 0, 0"},
      {"270 bytes", shorter, "File I/O error 1101: INVALID FILE FORMAT \"TOPTN.DAT\", 0, 270"},
      {"272 bytes", longer, "File I/O error 1101: INVALID FILE FORMAT \"TOPTN.DAT\", 0, 272"},
      {"tag", retagged, "File I/O error 1101: INVALID FILE FORMAT \"TOPTN.DAT\", 0, 271"},
      {"early byte", early, "File I/O error 1101: INVALID FILE FORMAT \"TOPTN.DAT\", 0, 271"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(kOptionsFile, c.bytes);
    EXPECT_EQ(FatalText(GetOpt), c.text);
  }
}

TEST_F(OptionsTest, DisplayOptionsTakeTheBytesAsStored) {
  OptionsRecord o = SampleOptions();
  o.outputMethod = '3';
  o.displayType = '2';
  o.colour[0] = 0x77;  // invisible: ApplyDisplayOptions skips it, the bytes pass unchanged
  DisplayOptions d;
  OptionsToDisplay(o, &d);
  EXPECT_EQ(d.outputMethod, '3');
  EXPECT_EQ(d.displayType, '2');
  EXPECT_EQ(0, std::memcmp(d.colour, o.colour, 15));
  EXPECT_EQ(0, std::memcmp(d.mono, o.mono, 15));
}

std::string ShippedFile(const char* name) { return std::string(QFIL_BINARY_DIR) + "/data/" + name; }

TEST_F(OptionsTest, ShippedOptionsShowEveryFieldAndNameTheGenericPrinter) {
  ASSERT_TRUE(std::filesystem::exists(ShippedFile(kOptionsFile))) << "build target shipped_options";
  std::filesystem::copy_file(ShippedFile(kOptionsFile), kOptionsFile);
  GetOpt();
  // The shipped colours give fields a background of their own, so a blank
  // field shows against the screen's background; the other slots are the
  // built-in ones.
  const DisplayOptions builtIn;
  for (const auto* set : {&g_options.colour, &g_options.mono}) {
    const uint8_t* shipped = *set;
    const uint8_t* own = set == &g_options.colour ? builtIn.colour : builtIn.mono;
    const uint8_t screenBackground = shipped[0] >> 4;
    EXPECT_NE(shipped[4] >> 4, screenBackground) << "enterable fields";
    EXPECT_NE(shipped[2], shipped[4]) << "computed and enterable fields";
    for (int slot = 0; slot < 14; ++slot) {
      if (slot == 2 || slot == 4) continue;
      EXPECT_EQ(shipped[slot], own[slot]) << "slot " << slot;
    }
  }
  EXPECT_EQ(g_options.outputMethod, '1');
  EXPECT_EQ(g_options.displayType, '1');
  EXPECT_EQ(g_options.printerPort, '1');
  EXPECT_EQ(g_options.printerKind, 4);
  EXPECT_EQ(std::string(g_options.printerName, 40), "Generic (no control codes)              ");
  for (auto& code : g_options.code) EXPECT_EQ(code[0], 0);
}

class PreparerTest : public StorageTest {
 protected:
  void TearDown() override {
    ClosePrp();
    StorageTest::TearDown();
  }
  void ShipEmptyFile() {
    ASSERT_TRUE(std::filesystem::exists(ShippedFile(kPreparerFile))) << "build target shipped_options";
    std::filesystem::copy_file(ShippedFile(kPreparerFile), kPreparerFile);
    OpenPrp();
  }
};

TEST_F(PreparerTest, ShippedFileIsTwentyEmptySlotsForTheOwnerOnly) {
  std::vector<uint8_t> bytes = ReadBytes(ShippedFile(kPreparerFile));
  EXPECT_EQ(bytes, std::vector<uint8_t>(3840, 0));
  struct stat st;
  ASSERT_EQ(stat(ShippedFile(kPreparerFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PreparerTest, OutOfRangeNumbersGiveACleanRecord) {
  ShipEmptyFile();
  for (int n : {0, 21, -3}) {
    g_preparer.numbers[0] = 9;
    EXPECT_EQ(GetPrp(n), 1);
    EXPECT_EQ(g_preparerNumber, 0);
    EXPECT_EQ(g_preparer.numbers[0], 0);
    EXPECT_EQ(std::string(g_preparer.text, 176), std::string(175, ' ') + '\0');
  }
}

TEST_F(PreparerTest, SlotsRoundTripAndAnEmptySlotReadsAsZero) {
  ShipEmptyFile();
  EXPECT_EQ(GetPrp(5), 0);
  EXPECT_EQ(g_preparerNumber, 5);
  for (int n = 1; n <= 20; ++n) {
    GetPrp(n);
    g_preparer.numbers[0] = n;
    std::snprintf(g_preparer.text, 176, "PREPARER %02d%-164s", n, "");
    PutPrp();
  }
  ClosePrp();
  std::vector<uint8_t> bytes = ReadBytes(kPreparerFile);
  ASSERT_EQ(bytes.size(), 3840u);
  EXPECT_EQ(bytes[4 * 192], 5);  // slot 5 number, little-endian
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&bytes[4 * 192 + 16]), 11), "PREPARER 05");
  OpenPrp();
  for (int n = 20; n >= 1; --n) {
    ASSERT_EQ(GetPrp(n), 1);
    char expected[176];
    std::snprintf(expected, sizeof expected, "PREPARER %02d%-164s", n, "");
    EXPECT_EQ(0, std::memcmp(g_preparer.text, expected, 176));
  }
  // An erased slot is written with number 0 and reads as empty again.
  GetPrp(7);
  ClrPrp();
  PutPrp();
  EXPECT_EQ(GetPrp(7), 0);
}

TEST_F(PreparerTest, MissingOrShortFileIsFatalAtStart) {
  EXPECT_EQ(FatalText(OpenPrp), "File I/O error 1000: Can't open Preparer File: \"TPREP.DAT\"");
  WriteBytes(kPreparerFile, std::vector<uint8_t>(3839, 0));
  EXPECT_EQ(FatalText(OpenPrp), "File I/O error 1000: Can't open Preparer File: \"TPREP.DAT\"");
}

}  // namespace
