// The manual reader and viewer: lines read forward and backward across the
// 1024-byte blocks, the viewer's rows as the user pages, the remembered
// place, and the missing, short and untidy manual.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "utility/manual.h"
#include "utility/manual_reader.h"
#include "utility/pick_list.h"
#include "utility_fixture.h"

namespace {

// "Line 000 ..." of varying lengths, so that lines straddle block ends.
std::vector<std::string> SampleLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    char text[80];
    std::snprintf(text, sizeof text, "Line %03d-%.*s", i, (i * 7) % 50,
                  "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    lines.push_back(text);
  }
  return lines;
}

std::string ManualBytes(const std::vector<std::string>& lines, int declared, const char* end = "\r\n") {
  std::string bytes = std::to_string(declared) + end;
  for (const std::string& l : lines) bytes += l + end;
  return bytes;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

class ManualTest : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    mrClose();
  }
  void TearDown() override {
    if (g_pick.list) plClose();
    mrClose();
    ReturnsTest::TearDown();
  }
  // The text of manual row r (screen rows 3 to 20, columns 6 to 73).
  static std::string ViewRow(size_t dump, int r) { return Trim(DumpRow(dump, 3 + r).substr(6, 68)); }
};

TEST_F(ManualTest, ReaderReadsEveryLineForwardAndBackAcrossBlocks) {
  std::vector<std::string> lines = SampleLines(120);
  Touch(kManualFileName, ManualBytes(lines, 120));
  ASSERT_TRUE(mrOpen());
  EXPECT_EQ(g_manual.lastItem, 119);
  EXPECT_EQ(g_manual.lineNumber, 0);
  std::vector<int32_t> starts;
  char buffer[81];
  for (const std::string& expected : lines) {
    starts.push_back(mrTell());
    mrGets(buffer, sizeof buffer);
    ASSERT_EQ(Trim(buffer), expected);
    EXPECT_EQ(g_manual.bufferStart % kManualBlock, 0);
  }
  mrGets(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(mrGetc(), -1);
  // Backward from the end: each line, and the read position at its start.
  for (int i = 119; i >= 0; --i) {
    mrGetPrev(buffer, sizeof buffer);
    ASSERT_EQ(Trim(buffer), lines[i]) << i;
    ASSERT_EQ(mrTell(), starts[i]) << i;
  }
  // One step back from item 0 gives the count line.
  mrGetPrev(buffer, sizeof buffer);
  EXPECT_EQ(Trim(buffer), "120");
  EXPECT_EQ(mrTell(), 0);
}

TEST_F(ManualTest, SeekInsideTheBufferOnlyMovesTheReadPosition) {
  Touch(kManualFileName, ManualBytes(SampleLines(120), 120));
  ASSERT_TRUE(mrOpen());
  mrSeek(3000);
  EXPECT_EQ(g_manual.bufferStart, 2048);
  EXPECT_EQ(g_manual.readPosition, 3000 - 2048);
  mrSeek(2100);
  EXPECT_EQ(g_manual.bufferStart, 2048);
  EXPECT_EQ(mrTell(), 2100);
  mrSeek(1023);
  EXPECT_EQ(g_manual.bufferStart, 0);
  EXPECT_EQ(mrTell(), 1023);
}

TEST_F(ManualTest, MissingManualShowsTheErrorAndIsTriedAgain) {
  plat::headless::Feed("<dump><Esc>");
  EXPECT_EQ(ViewManual(), 0);
  EXPECT_TRUE(DumpHas(0, "CAN'T OPEN MANUAL FILE \"QFIL95.MAN\""));
  EXPECT_EQ(g_pick.list, nullptr);
  Touch(kManualFileName, ManualBytes({"Now it is here"}, 1));
  plat::headless::Feed("<dump><Esc>");
  EXPECT_EQ(ViewManual(), 0);
  EXPECT_EQ(ViewRow(1, 0), "Now it is here");
}

TEST_F(ManualTest, PagingKeysMoveTheWindowAndEscRemembersThePlace) {
  std::vector<std::string> lines = SampleLines(100);
  Touch(kManualFileName, ManualBytes(lines, 100));
  std::string before = Row(10);
  plat::headless::Feed("<dump><Down><Down><dump><PgDn><dump><End><dump><Up><dump><Home><Up><dump><PgDn><Esc>");
  EXPECT_EQ(ViewManual(), 0);
  struct Expect {
    size_t dump;
    int first;
  } cases[] = {{0, 0}, {1, 2}, {2, 20}, {3, 82}, {4, 81}, {5, 0}};
  for (const Expect& e : cases) {
    EXPECT_EQ(ViewRow(e.dump, 0), lines[e.first]) << "dump " << e.dump;
    EXPECT_EQ(ViewRow(e.dump, 17), lines[e.first + 17]) << "dump " << e.dump;
  }
  // The title on the top border, no highlighted row.
  EXPECT_NE(DumpRow(0, 2).find(" View Manual "), std::string::npos);
  EXPECT_EQ(DumpRow(0, 3).find("->"), std::string::npos);
  // ESC restored the screen; F1 again starts where the user left.
  EXPECT_EQ(Row(10), before);
  plat::headless::Feed("<dump><Esc>");
  ViewManual();
  EXPECT_EQ(ViewRow(6, 0), lines[18]);
  EXPECT_EQ(ViewRow(6, 17), lines[35]);
}

TEST_F(ManualTest, ReopenedRowsComeBackAfterTheReaderWandered) {
  // Rows known from the last viewing are read again by their positions,
  // whatever line the reader stands on.
  std::vector<std::string> lines = SampleLines(200);
  Touch(kManualFileName, ManualBytes(lines, 200));
  plat::headless::Feed("<PgDn><PgDn><Esc>");
  ViewManual();
  char buffer[81];
  mrSeek(0);
  mrGets(buffer, sizeof buffer);
  g_manual.lineNumber = 0;
  plat::headless::Feed("<dump><Up><dump><Esc>");
  ViewManual();
  for (int r = 0; r < 18; ++r) EXPECT_EQ(ViewRow(0, r), lines[36 + r]) << r;
  EXPECT_EQ(ViewRow(1, 0), lines[35]);
  EXPECT_EQ(ViewRow(1, 17), lines[52]);
}

TEST_F(ManualTest, ShortAndUntidyManualsShowWhatIsThere) {
  // The count claims 30 lines, five exist; bare LF ends, trailing blanks
  // and tabs, and a line longer than the window.
  std::string longLine(75, 'x');
  Touch(kManualFileName, ManualBytes({"one   ", "two\t", longLine, "four", "five"}, 30, "\n"));
  plat::headless::Feed("<dump><PgDn><dump><Esc>");
  ViewManual();
  EXPECT_EQ(ViewRow(0, 0), "one");
  EXPECT_EQ(ViewRow(0, 1), "two");
  EXPECT_EQ(ViewRow(0, 2), std::string(68, 'x'));
  EXPECT_EQ(ViewRow(0, 4), "five");
  for (int r = 5; r < 18; ++r) EXPECT_EQ(ViewRow(0, r), "") << r;
  // PgDn goes on to the declared end: blank rows, no crash.
  for (int r = 0; r < 18; ++r) EXPECT_EQ(ViewRow(1, r), "") << r;
}

TEST_F(ManualTest, TheShippedManualFitsTheViewer) {
  std::FILE* f = std::fopen(QFIL_BINARY_DIR "/data/QFIL95.MAN", "rb");
  ASSERT_NE(f, nullptr) << "the shipped manual is built into the build tree's data directory";
  std::string bytes;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  std::fclose(f);
  EXPECT_LE(bytes.size(), 65535u);
  int count = std::stoi(bytes);
  int lines = 0;
  size_t pos = bytes.find('\n') + 1, next;
  for (; (next = bytes.find('\n', pos)) != std::string::npos; pos = next + 1) {
    ++lines;
    EXPECT_LE(next + 1 - pos, 80u);
  }
  EXPECT_EQ(pos, bytes.size());
  EXPECT_EQ(lines, count);
  EXPECT_GT(count, 100);

  // The section the Form 1040 printout notice sends the user to ("SEE
  // \"IRS REQUIREMENTS\" IN USER MANUAL.") is a numbered heading.
  for (const char* section : {"IRS REQUIREMENTS"}) {
    bool found = false;
    for (size_t at = 0; (at = bytes.find(section, at)) != std::string::npos; ++at) {
      size_t start = bytes.rfind('\n', at) + 1;
      std::string line = bytes.substr(start, bytes.find('\r', at) - start);
      int number = 0, used = 0;
      if (std::sscanf(line.c_str(), "%d.%*[ ]%n", &number, &used) >= 1 && used > 0 &&
          line.substr(used) == section)
        found = true;
    }
    EXPECT_TRUE(found) << section;
  }
}

}  // namespace
