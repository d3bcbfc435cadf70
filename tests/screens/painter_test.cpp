// The painter's codes: the empty stream, dot runs, the left-margin rule,
// the header-line hook, and a stream that lacks its end code.
#include "screens/painter.h"

#include "platform/backend.h"
#include "platform/video.h"
#include "screen_test_support.h"
#include "ui/menu.h"

namespace {

class Painter : public HeadlessScreen {
 protected:
  // Row 0 as the menu bar draws it on its own.
  static std::string MenuBarRow() {
    ClearScreen();
    DrawMenuBar();
    return Rows()[0];
  }
  static std::string Blank() { return std::string(80, ' '); }
  static std::string VersionRow() { return std::string(71, ' ') + "1995 v2.1"; }
  // A row of blanks with text placed at column.
  static std::string At(int column, const std::string& text) {
    std::string row = Blank();
    row.replace(column, text.size(), text);
    return row;
  }
};

TEST_F(Painter, EndCodeAlonePaintsOnlyMenuBarAndVersion) {
  std::string menu = MenuBarRow();
  FillBlank(0, 0, plat::kCells, 0x07);
  for (int r = 0; r < 25; ++r) {
    GotoXY(0, r);
    PutString("garbage that painting must clear");
  }
  std::vector<uint8_t> stream = CodeWriter().End();
  ASSERT_EQ(stream[0], 0xFE);  // 127 in the first seven bits
  PaintScreen(stream.data());
  auto rows = Rows();
  EXPECT_EQ(rows[0], menu);
  EXPECT_EQ(rows[1], VersionRow());
  for (int r = 2; r < 25; ++r) EXPECT_EQ(rows[r], Blank()) << "row " << r;
  EXPECT_EQ(plat::ScreenAttr(71, 1), g_colourTable[kSlotNormal]);
}

TEST_F(Painter, DotCodesFromOneToTwentyFour) {
  // 7-bit part 31 and 2-bit part 3 make 255: 24 dots.
  CodeWriter w;
  w.Bits(31, 7).Bits(3, 2).Row(3).Dots(1).Text("x");
  PaintScreen(w.End().data());
  auto rows = Rows();
  EXPECT_EQ(rows[1].substr(0, 25), std::string(24, '.') + " ");
  EXPECT_EQ(rows[3], At(0, ".x"));
}

// Each case: the codes and the text expected on rows 3 to 6.
struct MarginCase {
  const char* name;
  std::vector<uint8_t> (*stream)();
  std::vector<std::string> rows;  // rows 3..6
};

class PainterMargin : public Painter, public ::testing::WithParamInterface<MarginCase> {};

std::string Row(int column, const std::string& text) {
  std::string row(80, ' ');
  row.replace(column, text.size(), text);
  return row;
}

const MarginCase kMarginCases[] = {
    {"RowCodeStartsAtMarginZero",
     [] { return CodeWriter().Row(3).Text("AB").Row(4).Text("CD").End(); },
     {Row(0, "AB"), Row(0, "CD"), Row(0, ""), Row(0, "")}},
    {"ColumnCodeAfterRowCodeMovesMargin",
     [] { return CodeWriter().Row(3).Column(20).Text("AB").Row(4).Text("CD").Row(6).Text("E").End(); },
     {Row(20, "AB"), Row(20, "CD"), Row(0, ""), Row(20, "E")}},
    {"OnlyTheFirstColumnCodeMovesMargin",
     [] {
       return CodeWriter().Row(3).Column(10).Text("A").Column(40).Text("B").Row(4).Text("C").End();
     },
     {Row(10, "A") .replace(40, 1, "B"), Row(10, "C"), Row(0, ""), Row(0, "")}},
    {"FirstColumnCodeAfterTextOnTheRowStillMovesMargin",
     [] { return CodeWriter().Row(3).Text("A").Column(30).Text("B").Row(4).Text("C").End(); },
     {Row(0, "A").replace(30, 1, "B"), Row(30, "C"), Row(0, ""), Row(0, "")}},
    {"ColumnCodeBeforeAnyRowCodeKeepsMargin",
     [] { return CodeWriter().Column(5).Text("v").Row(3).Text("A").End(); },
     {Row(0, "A"), Row(0, ""), Row(0, ""), Row(0, "")}},
    {"LaterRowsReturnToMovedMarginUntilMovedAgain",
     [] {
       return CodeWriter().Row(3).Column(8).Text("A").Row(4).Column(2).Text("B").Row(5).Text("C").End();
     },
     {Row(8, "A"), Row(2, "B"), Row(2, "C"), Row(0, "")}},
};

TEST_P(PainterMargin, PlacesTextAsTheCodesSay) {
  const MarginCase& c = GetParam();
  PaintScreen(c.stream().data());
  auto rows = Rows();
  for (int r = 0; r < 4; ++r) EXPECT_EQ(rows[3 + r], c.rows[r]) << "row " << 3 + r;
  EXPECT_EQ(plat::ScreenAttr(c.rows[0].find_first_not_of(' '), 3), g_colourTable[kSlotNormal]);
}

INSTANTIATE_TEST_SUITE_P(Codes, PainterMargin, ::testing::ValuesIn(kMarginCases),
                         [](const auto& info) { return std::string(info.param.name); });

int g_headerCalls = 0;

TEST_F(Painter, HeaderLineRoutineRunsAfterTheText) {
  g_headerCalls = 0;
  SetHeaderLineRoutine([] {
    ++g_headerCalls;
    GotoXY(0, 2);
    PutString("HEADER");
  });
  PaintScreen(CodeWriter().Row(2).Text("overwritten?").End().data());
  SetHeaderLineRoutine(nullptr);
  EXPECT_EQ(g_headerCalls, 1);
  EXPECT_EQ(Rows()[2].substr(0, 12), "HEADERitten?");
  PaintScreen(CodeWriter().End().data());
  EXPECT_EQ(g_headerCalls, 1);
}

TEST_F(Painter, SizedStreamWithoutEndCodeStops) {
  // Two characters and no end code; the bytes after it would decode as
  // endless column codes.
  std::vector<uint8_t> stream = CodeWriter().Row(5).Text("OK").End();
  stream.resize(3);  // 9 + 14 bits: the end code is cut off
  stream[2] &= 0xFE;
  PaintScreen(stream.data(), stream.size());
  EXPECT_EQ(Rows()[5], At(0, "OK"));
}

TEST_F(Painter, LongRunWithoutPositioningDoesNotOverflow) {
  CodeWriter w;
  w.Row(4);
  for (int i = 0; i < 4; ++i) w.Dots(24);
  w.Text("!");
  PaintScreen(w.End().data());
  // 97 characters from column 0 of row 4: the terminal wraps what passes
  // column 79; what matters is that all of them were written.
  auto rows = Rows();
  EXPECT_EQ(rows[4], std::string(80, '.'));
}

}  // namespace
