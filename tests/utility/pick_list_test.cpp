// The pick list's movement in highlight and viewer mode, what it paints,
// and its mouse: the state after each key and the rows on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "utility/pick_list.h"
#include "utility_fixture.h"

namespace {

int g_items = 12;

void PaintNumber(int index, bool highlighted) {
  char text[32];
  if (index < g_items) std::snprintf(text, sizeof text, "%sitem %02d", highlighted ? "->" : "  ", index);
  else std::snprintf(text, sizeof text, " ");
  plWriteLine(index, highlighted, text);
}

// Five rows (9 to 13) between the separators, text columns 13 to 74.
const PickList kList = {{12, 6, 75, 16}, {12, 8, 75, 14}, &g_colourTable[kSlotMenu], PaintNumber,
                        "  Title", nullptr, 0, nullptr, 0, nullptr};

class PickListTest : public ReturnsTest {
 protected:
  void Open(int items, bool viewer = false) {
    g_items = items;
    plOpen(&kList, 0, 0, items - 1, viewer);
  }
  void Press(const std::string& keys, int count) {
    plat::headless::Feed(keys);
    for (int i = 0; i < count; ++i) plKey();
  }
  void TearDown() override {
    if (g_pick.list) plClose();
    ReturnsTest::TearDown();
  }
};

struct Step {
  const char* key;
  int first, current;
};

TEST_F(PickListTest, PagesAndLinesMoveAsDescribed) {
  Open(12);
  // PgDn finds a whole page, then only single lines; End, Home, PgUp.
  const Step steps[] = {{"<PgDn>", 5, 5}, {"<PgDn>", 6, 10}, {"<PgDn>", 7, 11}, {"<Down>", 7, 11},
                        {"<Up>", 7, 10},  {"<Home>", 0, 0},  {"<Up>", 0, 0},    {"<End>", 7, 11},
                        {"<PgUp>", 2, 6}, {"<PgUp>", 1, 1}};
  for (const Step& s : steps) {
    Press(s.key, 1);
    EXPECT_EQ(g_pick.first, s.first) << s.key;
    EXPECT_EQ(g_pick.current, s.current) << s.key;
  }
}

TEST_F(PickListTest, PaintsFrameMarksAndHighlightedRow) {
  Open(12);
  EXPECT_EQ(Row(7).substr(13, 7), "  Title");
  EXPECT_EQ(static_cast<uint8_t>(Row(8)[15]), 0x1E);
  EXPECT_EQ(Row(14).substr(22, 3), "\x1f\x1f\x1f");
  EXPECT_EQ(Row(9).substr(13, 9), "->item 00");
  EXPECT_EQ(plat::ScreenAttr(13, 9), g_colourTable[kSlotMenu + 1]);
  EXPECT_EQ(plat::ScreenAttr(13, 10), g_colourTable[kSlotMenu]);
  EXPECT_NE(Row(23).find("PGUP  PGDN  HOME  END  ESC  ENTER"), std::string::npos);
  Press("<Down><Down><Down><Down><Down>", 5);  // scrolls one row
  EXPECT_EQ(Row(9).substr(13, 9), "  item 01");
  EXPECT_EQ(Row(13).substr(13, 9), "->item 05");
  plClose();
  EXPECT_EQ(Row(9).substr(13, 9), std::string(9, ' '));
}

TEST_F(PickListTest, ShortListBlanksRowsPastTheEnd) {
  Open(2);
  EXPECT_EQ(Row(11).substr(13, 20), std::string(20, ' '));
  Press("<PgDn><End>", 2);
  EXPECT_EQ(g_pick.current, 1);
  EXPECT_EQ(g_pick.first, 0);
}

TEST_F(PickListTest, ViewerModeScrollsWithoutHighlight) {
  Open(12, true);
  EXPECT_EQ(Row(9).substr(13, 9), "  item 00");
  Press("<Up>", 1);
  EXPECT_EQ(g_pick.first, 0);
  for (int i = 0; i < 10; ++i) Press("<Down>", 1);
  EXPECT_EQ(g_pick.first, 7);  // stops with the last item on the bottom row
  EXPECT_EQ(Row(13).substr(13, 9), "  item 11");
}

TEST_F(PickListTest, CharacterKeysAreLeftToTheCaller) {
  Open(12);
  plat::headless::Feed("x<Enter>");
  EXPECT_EQ(plKey(), 0);
  EXPECT_EQ(g_lastKey, 'x');
  EXPECT_EQ(plKey(), 0);
  EXPECT_EQ(g_lastKey, kKeyEnter);
}

TEST_F(PickListTest, MouseLinesMarksAndOutside) {
  Open(12);
  plat::headless::Feed("<click:16,11>");  // third line: item 2, as Enter
  EXPECT_EQ(plKey(), 0);
  EXPECT_EQ(g_lastKey, kKeyEnter);
  EXPECT_EQ(g_pick.current, 2);
  plat::headless::Feed("<click:19,14>");  // bottom border, columns 5-8: PgDn
  EXPECT_EQ(plKey(), 1);
  EXPECT_EQ(g_pick.first, 5);
  plat::headless::Feed("<click:60,12><Esc>");  // empty space is ignored
  EXPECT_EQ(plKey(), 0);
  EXPECT_EQ(g_lastKey, kKeyEsc);
  plat::headless::Feed("<click:2,2>");  // outside the window
  EXPECT_EQ(plKey(), 0);
  EXPECT_EQ(g_lastKey, kKeyEsc);
}

}  // namespace
