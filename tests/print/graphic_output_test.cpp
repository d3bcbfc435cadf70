// The bytes of a graphic run: the set-up strings of each kind, LaserJet
// positioning, soft fonts downloaded once per run with whole 16-bit
// descriptor fields, solid rules, DeskJet raster rows, Epson bands with
// merged feeds, and the page image's text slots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "print/graphic_fonts.h"
#include "print/graphic_state.h"
#include "print/print_output.h"
#include "print/print_state.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Image commands.
Bytes At(int x, int y) {
  return {252, uint8_t(x & 255), uint8_t(x >> 8), 253, uint8_t(y & 255), uint8_t(y >> 8)};
}
Bytes Rule(int h, int w) { return {251, uint8_t(h & 255), uint8_t(h >> 8), uint8_t(w & 255), uint8_t(w >> 8)}; }
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const Bytes kEnd = {255};

class GraphicOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qfil_graphic_XXXXXX";
    dir_ = mkdtemp(pattern);
    g_printRun = PrintRunState{};
    g_printRun.destination = kDestinationFile;
    ASSERT_TRUE(OpenPrintOutput((dir_ / "OUT.PRN").c_str(), "wb"));
  }
  void TearDown() override {
    AbandonPrintOutput();
    EndGraphicRun();
    fs::remove_all(dir_);
  }
  // Ends the output and hands back what was written.
  std::string Output() {
    ClosePrintOutput();
    std::ifstream in(dir_ / "OUT.PRN", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Begins page `page` of an open run with `image` in place of the stored
  // page image; the bytes so far are taken out of the output.
  void Page(const Bytes& image, int page = 1) {
    image_ = image;
    BeginGraphicPage(page);
    g_graphic.image = image_.data();
  }
  static int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  }

  fs::path dir_;
  Bytes image_;
};

TEST_F(GraphicOutputTest, EachKindSetsUpItsRunAndPages) {
  struct Case {
    GraphicsKind kind;
    std::string bytes;
  } cases[] = {
      {kGraphicsLaserJet,
       std::string("\033E\033&a1L\033*c0F\033&l0o1e0L") + "\033*p1x1Y\033*r1A" + "\r\f" + "\033E"},
      {kGraphicsDeskJet,
       std::string("\033E\033*t300R\033&l1X\033&a1L\033&l1E") + "\033*p1x1Y\033*r1A" + "\033*rB\r\f" + "\033E"},
      {kGraphicsEpson9Pin, "\r\r\f"},
      {kGraphicsEpson24Pin, "\r\r\f"},
  };
  for (const Case& c : cases) {
    if (&c != cases) {  // a fresh output for each kind
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(BeginGraphicRun(c.kind));
    Page(kEnd);
    EndGraphicPage();
    EndGraphicRun();
    EXPECT_EQ(Output(), c.bytes) << int(c.kind);
  }
}

TEST_F(GraphicOutputTest, AnAbortedLaserJetPageGoesBackToThePrimaryFont) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  Page(kEnd);
  AbortGraphicPage();
  std::string out = Output();
  EXPECT_EQ(out.substr(out.size() - 5), "\033(3@\x0f");
}

TEST_F(GraphicOutputTest, TheNoneKindCannotBeginARun) { EXPECT_FALSE(BeginGraphicRun(kGraphicsNone)); }

// A LaserJet downloads a glyph the first time it is drawn in a run, with
// its font's header first, and then only sends its code, even on the next
// page of the run.
TEST_F(GraphicOutputTest, LaserJetDownloadsEachGlyphOncePerRun) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  Bytes text = At(3600, 3600) + Bytes{224, 'A', 'A', 'B'} + kEnd;
  for (int page = 1; page <= 2; ++page) {
    Page(text, page);
    EndGraphicPage();
  }
  EndGraphicRun();
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));  // a new run downloads again
  Page(text);
  EndGraphicPage();
  std::string out = Output();
  EXPECT_EQ(Count(out, "\033*c0d4F\033)s26W"), 2);
  EXPECT_EQ(Count(out, "\033*c0d65E"), 2);
  EXPECT_EQ(Count(out, "\033*c0d66E"), 2);
  EXPECT_EQ(Count(out, "\033(0X"), 2) << "the font is selected once per run";
  // Column (3600 + 6) / 12 - 58, row (3600 + 6) / 12 - 66.
  EXPECT_EQ(Count(out, "\033*p242x234Y"), 3);
}

// The character descriptor of a glyph that reaches below the baseline and
// is wider than 64 dots: every 16-bit field is whole.
TEST_F(GraphicOutputTest, CharacterDescriptorsFillTheirSixteenBitFields) {
  const uint8_t* stored = kGraphicFontSets[kFontSet300Dpi][2].glyphs['0'];
  ASSERT_NE(stored, nullptr);
  GlyphInfo big = ReadGlyph(stored);
  GlyphInfo under = ReadGlyph(kGraphicFontSets[kFontSet300Dpi][0].glyphs['_']);
  ASSERT_LT(under.top, 0) << "the underscore lies below the baseline";
  ASSERT_GE((big.escapement + 6) / 12, 64);
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  Page(At(3600, 3600) + Bytes{226, '0', 224, '_'} + kEnd);
  EndGraphicPage();
  std::string out = Output();
  auto descriptor = [&](const std::string& head) {
    size_t at = out.find(head);
    EXPECT_NE(at, std::string::npos) << head;
    size_t w = out.find('W', at + head.size());
    return out.substr(w + 1, 16);
  };
  auto field = [](const std::string& d, int at) {
    return static_cast<int16_t>(uint8_t(d[at]) << 8 | uint8_t(d[at + 1]));
  };
  std::string d0 = descriptor("\033*c2d48E");
  EXPECT_EQ(field(d0, 6), -big.left);
  EXPECT_EQ(field(d0, 8), big.top);
  EXPECT_EQ(field(d0, 10), big.width);
  EXPECT_EQ(field(d0, 12), big.height);
  EXPECT_EQ(field(d0, 14), (big.escapement + 6) / 12 * 4);
  std::string d1 = descriptor("\033*c0d95E");
  EXPECT_EQ(field(d1, 8), under.top);
  EXPECT_EQ(uint8_t(d1[8]), 0xff) << "a negative top offset keeps its sign";
}

TEST_F(GraphicOutputTest, LaserJetPositionsAbsolutelyOnANewRowAndRelativelyOnTheSameRow) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  // At the page's left edge the offset would make the column negative, at
  // its top the row.
  Page(At(0, 3600) + Bytes{224, 'A', 252, 0x10, 0x0e, 'A', 252, 0x08, 0x07, 'A'} + At(0, 0) + Bytes{'A'} + kEnd);
  g_graphic.slot = 60000;  // no data lines on the way
  EndGraphicPage();
  std::string out = Output();
  EXPECT_NE(out.find("\033*p0x234Y"), std::string::npos);
  EXPECT_NE(out.find("\033*p0x0Y"), std::string::npos);
  EXPECT_EQ(out.find("x-"), std::string::npos) << "no negative absolute column";
  EXPECT_EQ(out.find("Y-"), std::string::npos);
  EXPECT_EQ(out.find("x-"), std::string::npos);
  // 'A' at column 0 is held at PCL column 0 = device column 58; after it the
  // printer stands at 58 + 25. The next 'A' at x 3600 is device column 300.
  EXPECT_NE(out.find("\033*p+217X"), std::string::npos) << "300 - (58 + 25)";
  // x 1800: device column 150, from 300 + 25.
  EXPECT_NE(out.find("\033*p-175X"), std::string::npos);
}

TEST_F(GraphicOutputTest, LaserJetRulesAreRectanglesFromTheirTopEdge) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  Page(At(3600, 4800) + Rule(1200, 180) + kEnd);
  EndGraphicPage();
  std::string out = Output();
  // Top at 4800 - 1200: row 300 - 66; 16 dots by 101 rows.
  EXPECT_NE(out.find("\033*p242x234Y\033*c16a101b0P"), std::string::npos);
  EXPECT_EQ(g_graphic.y, 4800) << "the position is back on the rule's bottom edge";
}

// The raster kinds: a DeskJet row of zeros is sent with one byte; a rule
// 16 dots wide covers exactly 16 dots, from its column on.
TEST_F(GraphicOutputTest, DeskJetRowsDropTrailingZerosButKeepOneByte) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsDeskJet));
  // Device column (x + 6) / 12 = 75, raster column 14; bottom row 63.
  Page(At(900, 63 * 12) + Rule(0, 180) + kEnd);
  EndGraphicPage();
  std::string out = Output();
  size_t start = out.find("\033*r1A") + 5;
  std::string rows = out.substr(start);
  std::string zero = std::string("\033*b1W") + '\0';
  std::string bar = std::string("\033*b4W") + '\0' + char(0x03) + char(0xff) + char(0xfc);
  EXPECT_EQ(rows.substr(0, 2 * zero.size() + bar.size()), zero + zero + bar);
  EXPECT_EQ(rows.substr(rows.size() - 6), "\033*rB\r\f");
}

TEST_F(GraphicOutputTest, EpsonBandsPrintThreeInterleavedPasses) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsEpson9Pin));
  // Rows 61 to 63 (y 3 x 50 / 3 - ...), columns 61 and 62: raster columns 0-1.
  int y = (63 * 50 + 2) / 3;  // device row 63 at 216 per inch
  Page(At(61 * 15, y) + Rule(2 * 50 / 3, 15) + kEnd);
  EndGraphicPage();
  std::string out = Output();
  std::string pass = std::string("\033L") + char(1) + '\0' + char(0x80) + "\r" + "\033Z" + char(1) + '\0' + '\0' +
                     "\033L" + char(1) + '\0' + char(0x80) + "\r";
  std::string feed1 = std::string("\033J") + char(1);
  EXPECT_EQ(out, "\r" + pass + feed1 + pass + feed1 + pass + "\r\f");
}

TEST_F(GraphicOutputTest, EpsonFeedsAreMergedAndSentInPiecesOf255) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsEpson9Pin));
  // Ink in row 61 and again two bands later: one feed of 48 between.
  int row61 = (61 * 50 + 2) / 3, row109 = (109 * 50 + 2) / 3;
  Page(At(61 * 15, row61) + Rule(0, 0) + At(61 * 15, row109) + Rule(0, 0) + kEnd);
  g_graphic.pendingFeed = 300;
  EndGraphicPage();
  std::string out = Output();
  EXPECT_EQ(out.substr(0, 7), std::string("\r\033J") + char(255) + "\033J" + char(45));
  EXPECT_EQ(Count(out, "\033J"), 3);
  EXPECT_NE(out.find(std::string("\033J") + char(48)), std::string::npos);
}

// Rows at 216 per inch: 11 inches of the page are 2376 rows of the 9-pin
// printer, 1980 of the 24-pin printer.
TEST_F(GraphicOutputTest, EpsonRowsFollowThePrintersLineFeed) {
  for (auto [kind, rows] : {std::pair{kGraphicsEpson9Pin, 2376}, std::pair{kGraphicsEpson24Pin, 1980}}) {
    g_graphic.device = kGraphicDevices[kind];
    EXPECT_EQ(DeviceRow(39600), rows);
    EXPECT_EQ(DeviceColumn(30600), 2040);
  }
}

// Data lines go on the text slots; a move that passes two slots ends where
// it was aimed; lines after the image's end are dropped; a form feed in a
// line ends the text of the page.
TEST_F(GraphicOutputTest, DataLinesLandOnTheTextSlots) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsLaserJet));
  // From 1700 down by 1200 passes the slots 1728 and 2328.
  Page(At(0, 1700) + Bytes{208 + 4, 0xb0} + Bytes{224, 'B', 208 + 3, 0xe8} + kEnd);
  RenderGraphicLine("1");
  EXPECT_EQ(g_graphic.y, 1728);
  RenderGraphicLine("  2");
  EXPECT_EQ(g_graphic.y, 2900) << "the rest of the move is made to its target";
  RenderGraphicLine("3\f4");
  EXPECT_TRUE(g_graphic.textFinished);
  EndGraphicPage();
  EXPECT_TRUE(g_graphic.pageFinished);
  RenderGraphicLine("5");
  std::string out = Output();
  // '1' at column 0: x 1800, row (1728 + 6) / 12 = 144; '2' at column 2:
  // x 2520, row 194. Rows and columns less the offsets.
  EXPECT_NE(out.find("\033*p92x78Y"), std::string::npos);
  EXPECT_NE(out.find("\033*p152x128Y"), std::string::npos);
  EXPECT_NE(out.find("\033*c0d49E"), std::string::npos);
  EXPECT_NE(out.find("\033*c0d51E"), std::string::npos) << "the text before the form feed";
  EXPECT_EQ(out.find("\033*c0d52E"), std::string::npos);
  EXPECT_EQ(out.find("\033*c0d53E"), std::string::npos) << "a line after the end";
}

TEST_F(GraphicOutputTest, ACharacterWithoutAGlyphDrawsNothingAndDoesNotMove) {
  ASSERT_TRUE(BeginGraphicRun(kGraphicsDeskJet));
  Page(At(3600, 3600) + Bytes{226, 'A'} + kEnd);
  RenderGraphicLine("");
  EXPECT_EQ(g_graphic.x, 3600);
  EndGraphicPage();
  std::string out = Output();
  EXPECT_EQ(out.find("\033*b2W"), std::string::npos) << "every row blank";
}

}  // namespace
