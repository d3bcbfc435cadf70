// The setup screens and the order blank through the real program: preparer
// numbers, slots written and erased; the printer type chosen with F2 and
// the options file written only after a change; typed control codes; the
// colour samples; the order blank's totals on its own file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <fstream>
#include <iterator>
#include <string>

#include "e2e/harness.h"
#include "storage/options_format.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

OptionsRecord ReadOptions(const std::string& dir) {
  std::string stored = ReadAll(dir + "/TOPTN.DAT");
  OptionsRecord plain{};
  if (stored.size() == kOptionsSize)
    UnscrambleOptions(reinterpret_cast<const uint8_t*>(stored.data()), reinterpret_cast<uint8_t*>(&plain));
  return plain;
}

std::string Repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

TEST(PreparerSetup, NumberRangeSlotWrittenAndErased) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(
      "<A-o>P0<Enter><dump><Esc>21<Enter><dump><Esc>20<Enter>123-45-6789<Enter>Jane Roe<Enter>y<Enter>"
      "<F2>20<Enter><dump><F3>YES<Enter><dump>1<Enter><A-o>S",
      {}, dir);
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("PREPARER NUMBER OUT OF RANGE"));
  EXPECT_TRUE(r.screens[1].Contains("PREPARER NUMBER OUT OF RANGE"));
  // Preparer 20 read back after F2.
  EXPECT_EQ(r.screens[2].Row(12).substr(21, 11), "123-45-6789");
  EXPECT_EQ(r.screens[2].Row(13).substr(21, 8), "Jane Roe");
  EXPECT_EQ(r.screens[2].Row(14)[21], 'Y');
  // Erased: the screen is cleared and the slot is empty on file.
  EXPECT_EQ(r.screens[3].Row(12).substr(21, 11), std::string(11, ' '));
  std::string slots = ReadAll(dir + "/TPREP.DAT");
  ASSERT_EQ(slots.size(), 3840u);
  EXPECT_EQ(slots.substr(19 * 192, 4), std::string(4, '\0'));
  EXPECT_EQ(slots.substr(19 * 192 + 16 + 139, 12), std::string(12, ' '));
}

TEST(PreparerSetup, LeavingWritesTheChangedSlot) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>P1<Enter><Down>Smith & Co<Enter><A-o>S", {}, dir);
  std::string slots = ReadAll(dir + "/TPREP.DAT");
  ASSERT_EQ(slots.size(), 3840u) << r.errors;
  EXPECT_EQ(slots[0], '\1');
  EXPECT_EQ(slots.substr(16 + 114, 10), "Smith & Co");
}

TEST(PrinterSetup, ChosenTypeIsWrittenAndNoChangeWritesNothing) {
  std::string dir = e2e::MakeDataDir();
  std::string options = dir + "/TOPTN.DAT";
  struct utimbuf old = {1000000, 1000000};
  ASSERT_EQ(utime(options.c_str(), &old), 0);
  e2e::Run("<A-p>S<PgUp>", {}, dir);
  struct stat st {};
  ASSERT_EQ(stat(options.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1000000) << "left without a change, yet written";

  e2e::Result r = e2e::Run("<A-p>S<F2>" + Repeat("<Down>", 8) + "<Enter><dump><PgUp>", {}, dir);
  ASSERT_GE(r.screens.size(), 1u) << r.errors;
  EXPECT_EQ(r.screens[0].Row(21).substr(39, 27), "HP LaserJet+, II, III, etc.");
  EXPECT_EQ(r.screens[0].Row(19)[64], 'Y');  // graphics
  OptionsRecord o = ReadOptions(dir);
  EXPECT_EQ(std::string(o.formatTag, 8), "1040-1.0");
  EXPECT_EQ(std::string(o.printerName, 27), "HP LaserJet+, II, III, etc.");
  EXPECT_EQ(std::string(o.code[2], 15), "^[(s3B         ");
  EXPECT_EQ(o.printerKind, 0);
}

TEST(PrinterSetup, PaperHandlingPortAndTypedCodes) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(
      "<A-p>S4<Enter><dump><Esc>2<Enter>2<Enter><PgDn>^1<Enter><dump><Esc>^[E<Enter><dump><PgUp><dump><A-o>S",
      {}, dir);
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  EXPECT_TRUE(r.screens[0].Contains("MUST BE 1, 2 OR 3"));
  EXPECT_TRUE(r.screens[1].Contains("INVALID COMMAND SEQUENCE"));
  EXPECT_FALSE(r.screens[1].Contains("Custom Printer Setup"));
  EXPECT_EQ(r.screens[2].Row(21).substr(39, 20), "Custom Printer Setup");
  EXPECT_EQ(r.screens[3].Row(12)[64], '2');  // paper handling read back
  EXPECT_EQ(r.screens[3].Row(7)[64], '2');   // port
  OptionsRecord o = ReadOptions(dir);
  EXPECT_EQ(o.printerPort, '2');
  EXPECT_EQ(o.formFeedBeforePages, 1);
  EXPECT_EQ(o.pauseForForm, 0);
  EXPECT_EQ(std::string(o.code[0], 3), "^[E");
  EXPECT_EQ(std::string(o.printerName, 20), "Custom Printer Setup");
}

TEST(ColourSetup, SamplesCycleAndAreSaved) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>S<dump>f<dump>" + Repeat("F", 15) + "<dump>B<dump><A-o>P", {}, dir);
  ASSERT_GE(r.screens.size(), 4u) << r.errors;
  unsigned start = r.screens[0].Attr(51, 6);
  EXPECT_EQ(r.screens[1].Attr(51, 6), (start & 0xF0) | ((start + 1) & 0x0F));
  EXPECT_EQ(r.screens[2].Attr(51, 6), start);  // sixteen presses: back to the start
  unsigned b = r.screens[3].Attr(51, 6);
  EXPECT_EQ(b, ((((start >> 4) & 7) + 1) % 8) << 4 | (start & 0x0F));
  OptionsRecord o = ReadOptions(dir);
  EXPECT_EQ(o.colour[0], b);
}

TEST(ColourSetup, DisplayKindOneLeavesBlackAndWhiteAtOnce) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>S" + Repeat("<Tab>", 10) + "<dump>1<Enter><dump>", {"/B"}, dir);
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  OptionsRecord o = ReadOptions(dir);
  // After "1" the samples are drawn from the colour set.
  EXPECT_EQ(r.screens[1].Attr(51, 8), o.colour[2]);
  EXPECT_EQ(r.screens[0].Attr(51, 8), o.mono[2]);
}

TEST(OrderBlank, TotalsWithTexasTaxOnItsOwnFile) {
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run("<A-o>O<Down><Down><Down>Austin<Enter>tx<Enter><PgDn>1<Enter>" +
                               Repeat("<Tab>", 4) + "y<Enter><dump><PgUp><PgDn><dump>",
                           {}, dir);
  ASSERT_GE(r.screens.size(), 2u) << r.errors;
  for (const e2e::Screen& s : r.screens) {
    EXPECT_NE(s.Row(4).substr(72, 8).find("7.50"), std::string::npos) << s.Row(4);
    EXPECT_NE(s.Row(20).substr(72, 8).find("20.00"), std::string::npos) << s.Row(20);
    EXPECT_NE(s.Row(21).substr(44, 8).find("2.00"), std::string::npos) << s.Row(21);
    EXPECT_NE(s.Row(21).substr(72, 8).find("29.50"), std::string::npos) << s.Row(21);
    EXPECT_NE(s.Row(22).substr(44, 8).find("2.43"), std::string::npos) << s.Row(22);
    EXPECT_NE(s.Row(22).substr(72, 8).find("31.93"), std::string::npos) << s.Row(22);
  }
  EXPECT_GT(ReadAll(dir + "/TMISC.DAT").size(), 256u);  // the record was written there
}

}  // namespace
