// Windows, frames, the message line and key legend, and the help window.
#include <cstring>
#include <string>

#include "ui_fixture.h"

namespace {

class WindowsTest : public UiTest {};

TEST_F(WindowsTest, FrameSetsFollowTheStyleLetters) {
  struct Case {
    char h, v;
    int topLeft, horizontal, vertical, bottomRight;
  };
  for (Case c : {Case{'s', 's', 218, 196, 179, 217}, Case{'S', 'd', 214, 196, 186, 189},
                 Case{'d', 's', 213, 205, 179, 190}, Case{'D', 'D', 201, 205, 186, 188},
                 Case{'*', '!', '*', '*', '!', '*'}}) {
    SCOPED_TRACE(std::string(1, c.h) + c.v);
    DrawFrame(10, 5, 14, 8, c.h, c.v, 0xE, 0x1);
    EXPECT_EQ(Char(10, 5), c.topLeft);
    EXPECT_EQ(Char(11, 5), c.horizontal);
    EXPECT_EQ(Char(13, 8), c.horizontal);
    EXPECT_EQ(Char(10, 6), c.vertical);
    EXPECT_EQ(Char(14, 7), c.vertical);
    EXPECT_EQ(Char(14, 8), c.bottomRight);
    EXPECT_EQ(Attr(14, 8), 0x1E);
  }
}

TEST_F(WindowsTest, SaveAndRestoreGiveBackTheCoveredCells) {
  for (char method : {'1', '2', '3'}) {
    SCOPED_TRACE(method);
    UseMethod(method);
    ClearScreen();
    GotoXY(20, 10);
    g_attribute = 0x1F;
    PutString("underneath");
    uint16_t buffer[12 * 3];
    Window w;
    OpenBox(&w, buffer, 19, 9, 30, 11);
    PaintBox(&w, 0x70);
    EXPECT_EQ(Char(19, 9), 201);
    EXPECT_EQ(Text(20, 10, 10), std::string(10, ' '));
    EXPECT_EQ(Attr(25, 10), 0x70);
    RestoreWindow(&w);
    EXPECT_EQ(Text(20, 10, 10), "underneath");
    EXPECT_EQ(Attr(20, 10), 0x1F);
    EXPECT_EQ(Char(19, 9), ' ');
  }
}

TEST_F(WindowsTest, WindowTextCentresAndFits) {
  Window w{10, 2, 29, 6, nullptr};
  WindowText(&w, 99, 1, 0x07, "abcd");  // (29 - 4 - 10) / 2 = 7
  EXPECT_EQ(Text(17, 3, 4), "abcd");
  GotoXY(0, 4);
  PutString("################################");
  WindowTextFit(&w, 2, 0x07, "hi");
  EXPECT_EQ(Text(10, 4, 21), "#hi" + std::string(16, ' ') + "##");
  char read[4];
  WindowReadText(&w, 7, 1, read, 3);
  EXPECT_STREQ(read, "abc");
  EXPECT_EQ(InWindow(&w, 2, 10), 1);
  EXPECT_EQ(InWindow(&w, 6, 29), 1);
  EXPECT_EQ(InWindow(&w, 7, 29), 0);
  EXPECT_EQ(InWindow(&w, 2, 9), 0);
}

TEST_F(WindowsTest, ScrollWindowUpAndDownInEveryMethod) {
  for (char method : {'1', '3'}) {
    SCOPED_TRACE(method);
    UseMethod(method);
    ClearScreen();
    for (int r = 0; r < 4; ++r) {
      GotoXY(5, 10 + r);
      g_attribute = static_cast<uint8_t>(0x10 + r);
      PutString(std::string(3, char('a' + r)).c_str());
    }
    ScrollWindow(5, 10, 7, 13, 1);
    EXPECT_EQ(Text(5, 10, 3), "bbb");
    EXPECT_EQ(Text(5, 12, 3), "ddd");
    EXPECT_EQ(Text(5, 13, 3), "   ");
    EXPECT_EQ(Attr(5, 13), 0x13);  // the bottom row's attribute fills
    ScrollWindow(5, 10, 7, 13, -2);
    EXPECT_EQ(Text(5, 10, 3), "   ");
    EXPECT_EQ(Attr(5, 10), 0x11);  // the top row's attribute fills
    EXPECT_EQ(Text(5, 12, 3), "bbb");
    ScrollWindow(5, 10, 7, 13, 0);
    EXPECT_EQ(Text(5, 12, 3), "bbb");
  }
}

TEST_F(WindowsTest, MessageLineIsCentredInSlot8) {
  MessageLine("HELLO");
  EXPECT_EQ(Text(37, 23, 5), "HELLO");
  EXPECT_EQ(Attr(0, 23), g_colourTable[kSlotMessage]);
  EXPECT_EQ(std::string(g_messageLine).size(), 80u);
}

bool g_backReady = false;

TEST_F(WindowsTest, KeyLegendLaysOutTheFlaggedKeys) {
  SetLegendBackTest([] { return g_backReady; });
  g_backReady = false;
  EXPECT_EQ(KeyLegend(0), kLegendPage);
  EXPECT_EQ(g_legendShown, kLegendPage);
  std::string legend = "PGUP    PGDN    F8=INDEX    F10=MENU";
  EXPECT_EQ(Row(23), std::string((80 - legend.size()) / 2, ' ') + legend +
                         std::string(80 - legend.size() - (80 - legend.size()) / 2, ' '));
  g_backReady = true;
  EXPECT_EQ(KeyLegend(kLegendF3 | kLegendArrows), kLegendPage | kLegendF3 | kLegendArrows | kLegendF9);
  // 10 texts of 46 characters: gap (80 - 46) / 9 = 3.
  EXPECT_NE(Row(23).find("F3=ERASE   PGUP   PGDN   \x18   \x19   TAB   \x18TAB   F8=INDEX   F9=BACK   F10=MENU"),
            std::string::npos);
  g_backReady = false;
  KeyLegend(kLegendLater);
  EXPECT_NE(Row(23).find("Available in a later version"), std::string::npos);
  SetLegendBackTest(nullptr);
}

TEST_F(WindowsTest, LegendClickFindsTheKeyOfTheWordUnderTheClick) {
  MessageLine("F10=MENU F1=HELP \x18TAB \x18 \x19 ESC=CANCEL ENTER Available");
  std::string line = g_messageLine;
  auto at = [&](const char* word) { return static_cast<int>(line.find(word)); };
  struct Case {
    const char* word;
    int key;
  };
  for (Case c : {Case{"F10=MENU", kKeyF10}, Case{"F1=HELP", kKeyF1}, Case{"\x18TAB", kKeyShiftTab},
                 Case{" \x18 ", kKeyUp}, Case{"\x19", kKeyDown}, Case{"ESC=CANCEL", kKeyEsc},
                 Case{"ENTER", kKeyEnter}, Case{"Available", -1}}) {
    bool padded = c.word[0] == ' ';
    int column = at(c.word) + (padded ? 1 : 0);
    int length = static_cast<int>(std::strlen(c.word)) - (padded ? 2 : 0);
    EXPECT_EQ(LegendClick(23, column), c.key) << c.word;
    EXPECT_EQ(LegendClick(23, column + length - 1), c.key) << c.word;
  }
  EXPECT_EQ(LegendClick(23, 0), -1);   // a blank
  EXPECT_EQ(LegendClick(22, at("F10")), 0);
}

TEST_F(WindowsTest, HelpWindowIsMovedUpToEndOnRow21) {
  const char* lines[] = {"one", "two", "three", "four", "a line of twenty chr", nullptr};
  GotoXY(28, 15);
  PutString("before");
  HelpWindow(lines, 18);
  EXPECT_TRUE(HelpWindowOpen());
  // c = 20: columns 38 - 10 = 28 to 20 - 10 + 41 = 51, rows 15 to 21.
  EXPECT_EQ(Char(28, 15), 218);
  EXPECT_EQ(Char(51, 15), 191);
  EXPECT_EQ(Char(28, 21), 192);
  EXPECT_EQ(Char(51, 21), 217);
  EXPECT_EQ(Text(30, 16, 3), "one");
  EXPECT_EQ(Text(30, 20, 20), "a line of twenty chr");
  EXPECT_EQ(Attr(40, 18), g_colourTable[kSlotMessage]);
  CloseHelpWindow();
  EXPECT_FALSE(HelpWindowOpen());
  EXPECT_EQ(Text(28, 15, 6), "before");
  EXPECT_EQ(Char(51, 21), ' ');
}

TEST_F(WindowsTest, HelpWindowStaysWhereAskedWhenItFitsAndReplacesTheLastOne) {
  const char* first[] = {"abcdef", nullptr};
  const char* second[] = {"xy", "zw", nullptr};
  HelpWindow(first, 17);
  EXPECT_EQ(Char(35, 17), 218);  // 38 - 3
  EXPECT_EQ(Char(44, 19), 217);  // 6 - 3 + 41
  HelpWindow(second, 3);
  EXPECT_EQ(Char(35, 17), ' ');  // the first one is gone
  EXPECT_EQ(Char(37, 3), 218);
  EXPECT_EQ(Text(39, 5, 2), "zw");
  CloseHelpWindow();
  EXPECT_EQ(Char(37, 3), ' ');
}

}  // namespace
