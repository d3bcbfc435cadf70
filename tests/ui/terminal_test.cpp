// The terminal layer: the three output methods, control characters, the
// display options, the key queue, GetEvent's keys and clicks, the Ctrl-Break
// hook and the date and time texts.
#include <cstdlib>
#include <vector>

#include "platform/mouse.h"
#include "platform/system.h"
#include "ui_fixture.h"

namespace {

class TerminalTest : public UiTest {};

TEST_F(TerminalTest, EveryMethodWritesTheSameCells) {
  for (char method : {'1', '2', '3'}) {
    SCOPED_TRACE(method);
    ClearScreen();
    UseMethod(method);
    g_attribute = 0x1E;
    GotoXY(5, 3);
    PutString("AB");
    PutChar('C');
    PutCharStay('D');
    EXPECT_EQ(Text(5, 3, 5), "ABCD ");
    EXPECT_EQ(Attr(6, 3), 0x1E);
    EXPECT_EQ(g_column, 8);
    uint16_t cells[3] = {0x2141, 0x2142, 0x2143};
    WriteCells(cells, 77, 4, 3);
    uint16_t back[4] = {};
    ReadCells(back, 77, 4, 3);
    EXPECT_EQ(back[0], 0x2141);
    EXPECT_EQ(back[2], 0x2143);
    char text[6];
    ReadScreenText(5, 3, text, 4);
    EXPECT_STREQ(text, "ABCD");
  }
}

TEST_F(TerminalTest, BiosMethodMovesTheCursorWithEachCharacter) {
  UseMethod('1');
  GotoXY(10, 2);
  PutString("xyz");
  int column, row;
  Cursor(&column, &row);
  EXPECT_EQ(column, 13);
  EXPECT_EQ(row, 2);
}

TEST_F(TerminalTest, DirectMethodsMoveOnlyTheSoftwareColumn) {
  for (char method : {'2', '3'}) {
    SCOPED_TRACE(method);
    UseMethod(method);
    GotoXY(10, 2);
    PutChar('a');
    PutString("bc");
    int column, row;
    Cursor(&column, &row);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(g_column, 13);
    EXPECT_EQ(Text(10, 2, 3), "abc");
    GotoXY(20, 4);
    Cursor(&column, &row);
    EXPECT_EQ(column, 20);
    EXPECT_EQ(row, 4);
  }
}

TEST_F(TerminalTest, WritesPastTheRightEdgeAreDropped) {
  UseMethod('3');
  GotoXY(78, 5);
  PutString("abcd");
  EXPECT_EQ(Text(78, 5, 2), "ab");
  EXPECT_EQ(Text(0, 6, 2), "  ");
}

TEST_F(TerminalTest, NewLineOnRow23ScrollsRowsZeroTo23Only) {
  GotoXY(0, 0);
  PutString("top");
  GotoXY(0, 23);
  PutString("message");
  GotoXY(0, 24);
  PutString("bottom");
  GotoXY(4, 23);
  PutChar(10);
  EXPECT_EQ(g_row, 23);
  EXPECT_EQ(g_column, 0);
  EXPECT_EQ(Text(0, 22, 7), "message");
  EXPECT_EQ(Text(0, 23, 7), "       ");
  EXPECT_EQ(Text(0, 24, 6), "bottom");
  EXPECT_EQ(Text(0, 0, 3), "   ");
  GotoXY(3, 5);
  PutChar(10);
  EXPECT_EQ(g_row, 6);
  EXPECT_EQ(g_column, 0);
}

TEST_F(TerminalTest, BackspaceMovesLeftWithoutErasingAndStopsAtColumnZero) {
  GotoXY(1, 4);
  PutString("ab");
  PutChar(8);
  EXPECT_EQ(g_column, 2);
  EXPECT_EQ(Text(1, 4, 2), "ab");
  GotoXY(0, 4);
  PutChar(8);
  EXPECT_EQ(g_column, 0);
  EXPECT_EQ(g_row, 4);
}

TEST_F(TerminalTest, BellRingsWithoutWriting) {
  int before = plat::BellCount();
  GotoXY(0, 0);
  Beep();
  EXPECT_EQ(plat::BellCount(), before + 1);
  EXPECT_EQ(g_column, 0);
}

TEST_F(TerminalTest, ClearingWritesCharacterZeroInEveryMethod) {
  for (char method : {'1', '3'}) {
    UseMethod(method);
    GotoXY(0, 7);
    PutString("xxxxxxxx");
    GotoXY(3, 7);
    ClearToEndOfLine();
    EXPECT_EQ(plat::VideoBuffer()[7 * 80 + 2] & 0xFF, 'x');
    EXPECT_EQ(plat::VideoBuffer()[7 * 80 + 3], g_colourTable[kSlotNormal] << 8);
    EXPECT_EQ(plat::VideoBuffer()[7 * 80 + 79], g_colourTable[kSlotNormal] << 8);
    EXPECT_EQ(plat::VideoBuffer()[8 * 80], 0x0700);  // from the clear at start
  }
}

TEST_F(TerminalTest, DisplayOptionsChooseTheMethod) {
  struct Case {
    char method;
    bool bios, retrace;
  };
  for (Case c : {Case{'1', true, true}, Case{'2', false, true}, Case{'3', false, false},
                 Case{'x', true, true}}) {
    UseMethod(c.method);
    EXPECT_EQ(g_biosOutput, c.bios) << c.method;
    EXPECT_EQ(g_retraceWait, c.retrace) << c.method;
  }
}

TEST_F(TerminalTest, DisplayOptionsSkipSlotsWhoseTextWouldBeInvisible) {
  DisplayOptions options;
  options.colour[0] = 0x08;  // dark grey on black counts as black on black
  options.colour[2] = 0x87;  // white on black, blinking: taken
  options.colour[4] = 0x11;  // blue on blue
  options.colour[6] = 0x1E;
  uint8_t before0 = g_colourTable[0], before4 = g_colourTable[4];
  ApplyDisplayOptions(options);
  EXPECT_EQ(g_colourTable[0], before0);
  EXPECT_EQ(g_colourTable[2], 0x87);
  EXPECT_EQ(g_colourTable[4], before4);
  EXPECT_EQ(g_colourTable[6], 0x1E);
  EXPECT_FALSE(g_monoColourSet);
}

TEST_F(TerminalTest, MonochromeTableIsUsedForBlackAndWhiteOrDisplayTypeTwo) {
  DisplayOptions options;
  options.colour[6] = 0x1E;
  options.mono[6] = 0x07;
  options.displayType = '2';
  ApplyDisplayOptions(options);
  EXPECT_TRUE(g_monoColourSet);
  EXPECT_EQ(g_colourTable[6], 0x07);
  options.displayType = '1';
  ApplyDisplayOptions(options);
  EXPECT_EQ(g_colourTable[6], 0x1E);
  g_blackAndWhite = true;
  ApplyDisplayOptions(options);
  EXPECT_EQ(g_colourTable[6], 0x07);
}

TEST_F(TerminalTest, CursorShapeZeroHides) {
  SetCursorShape(0);
  EXPECT_EQ(CursorShape(), 0x2100);
  SetCursorShape(0x0407);
  EXPECT_EQ(GetCursorShape(), 0x0407);
}

TEST_F(TerminalTest, QueuedKeysComeFirstInTheirOrder) {
  plat::headless::Feed("a");
  PushKey(kKeyF2);
  PushKey('x');
  EXPECT_EQ(GetEvent(), kKeyF2);
  EXPECT_EQ(GetEvent(), 'x');
  EXPECT_EQ(GetEvent(), 'a');
  EXPECT_EQ(PopKey(), 0);
}

TEST_F(TerminalTest, KeyCodesFromTheKeyboard) {
  plat::headless::Feed("<Enter><c-enter><F1><A-f><Esc><C-BS>");
  EXPECT_EQ(GetEvent(), kKeyEnter);
  EXPECT_EQ(GetEvent(), kKeyEnter);
  EXPECT_EQ(GetEvent(), kKeyF1);
  EXPECT_EQ(GetEvent(), 0x2100);
  EXPECT_EQ(GetEvent(), kKeyEsc);
  EXPECT_EQ(GetEvent(), kKeyCtrlBackspace);
}

TEST_F(TerminalTest, WithoutAMouseClicksAreNotSeen) {
  g_mouseOff = true;
  InitMouse();
  EXPECT_FALSE(g_mousePresent);
  int calls = 0;
  static int* counter;
  counter = &calls;
  SetClickRoutine([](int, int) -> uint16_t {
    ++*counter;
    return 'c';
  });
  plat::headless::Feed("<click:5,5>k");
  EXPECT_EQ(GetEvent(), 'k');
  EXPECT_EQ(calls, 0);
}

// Records which click routines were offered a click.
std::vector<char> g_offered;

TEST_F(TerminalTest, ClicksGoToLegendThenRegisteredRoutineThenMenuThenFields) {
  g_offered.clear();
  SetMenuClickRoutine([](int row, int) -> uint16_t {
    g_offered.push_back('m');
    return row == 0 ? kKeyPgDn : 0;
  });
  SetFieldClickRoutine([](int, int) -> uint16_t {
    g_offered.push_back('f');
    return kKeyFieldClick;
  });
  MessageLine("F1=HELP");
  int helpColumn = (80 - 7) / 2;
  plat::headless::Feed("<click:" + std::to_string(helpColumn) + ",23><click:0,0><click:4,9>");
  EXPECT_EQ(GetEvent(), kKeyF1);
  EXPECT_TRUE(g_offered.empty());
  EXPECT_EQ(GetEvent(), kKeyPgDn);
  EXPECT_EQ(GetEvent(), kKeyFieldClick);
  EXPECT_EQ(g_offered, (std::vector<char>{'m', 'm', 'f'}));

  // A registered routine takes every click; its 0 means ignore and read on.
  g_offered.clear();
  SetClickRoutine([](int row, int) -> uint16_t {
    g_offered.push_back('r');
    return row == 2 ? 'Y' : 0;
  });
  plat::headless::Feed("<click:1,1><click:1,2>");
  EXPECT_EQ(GetEvent(), 'Y');
  EXPECT_EQ(g_offered, (std::vector<char>{'r', 'r'}));
}

TEST_F(TerminalTest, ClickOnABlankOfTheMessageLineIsIgnored) {
  g_offered.clear();
  SetFieldClickRoutine([](int, int) -> uint16_t {
    g_offered.push_back('f');
    return kKeyFieldClick;
  });
  MessageLine("ESC");
  plat::headless::Feed("<click:2,23>q");
  EXPECT_EQ(GetEvent(), 'q');
  EXPECT_TRUE(g_offered.empty());
}

TEST_F(TerminalTest, GetKeyEchoEchoesPrintableKeysWithTheCursorShown) {
  GotoXY(3, 3);
  plat::headless::Feed("q<F1>");
  EXPECT_EQ(GetKeyEcho(), 'q');
  EXPECT_EQ(Char(3, 3), 'q');
  EXPECT_EQ(GetKeyEcho(), kKeyF1);
  EXPECT_EQ(g_column, 4);
  EXPECT_EQ(CursorShape(), 0x2100);
  g_echo = false;
  plat::headless::Feed("r");
  EXPECT_EQ(GetKeyEcho(), 'r');
  EXPECT_EQ(Char(4, 3), ' ');
}

TEST_F(TerminalTest, FlushKeyboardDiscardsTypedKeys) {
  plat::BiosStuffKey('a');
  plat::BiosStuffKey('b');
  FlushKeyboard();
  EXPECT_FALSE(plat::BiosKeyWaiting());
}

int g_breaks = 0;

TEST_F(TerminalTest, CtrlBreakHookCatchesOneBreak) {
  g_breaks = 0;
  HookCtrlBreak([] { ++g_breaks; });
  EXPECT_FALSE(g_breakSeen);
  plat::BreakRoutine vector = plat::GetBreakVector();
  ASSERT_NE(vector, nullptr);
  vector();
  EXPECT_TRUE(g_breakSeen);
  EXPECT_EQ(g_breaks, 1);
  EXPECT_EQ(plat::GetBreakVector(), nullptr);
  HookCtrlBreak([] { ++g_breaks; });
  EXPECT_FALSE(g_breakSeen);
  UnhookCtrlBreak();
  EXPECT_EQ(plat::GetBreakVector(), nullptr);
  UnhookCtrlBreak();
}

TEST_F(TerminalTest, CtrlCTypedWhileHookedIsABreak) {
  g_breaks = 0;
  HookCtrlBreak([] { ++g_breaks; });
  plat::headless::Feed("<C-C>z");
  EXPECT_EQ(GetEvent(), 'z');
  EXPECT_EQ(g_breaks, 1);
  EXPECT_TRUE(g_breakSeen);
}

TEST_F(TerminalTest, DateTextHasTwoDigitYearsAfter1999) {
  struct Case {
    const char* clock;
    const char* date;
    const char* time;
  };
  for (Case c : {Case{"1995-04-15 09:05", "04/15/95", "09:05"},
                 Case{"2000-01-02 23:59", "01/02/00", "23:59"},
                 Case{"2026-12-31 00:00", "12/31/26", "00:00"}}) {
    setenv("QFIL95_CLOCK", c.clock, 1);
    MakeDateTime();
    EXPECT_STREQ(g_dateText, c.date) << c.clock;
    EXPECT_STREQ(g_timeText, c.time) << c.clock;
  }
  unsetenv("QFIL95_CLOCK");
}

TEST_F(TerminalTest, DosVersionComesFromThePlatform) {
  int major = 0, minor = 0;
  DosVersion(&major, &minor);
  EXPECT_GE(major, 3);
}

}  // namespace
