// The layout interpreter: which lines a section prints, what the variable
// letters read, the picture that stays in force, the end of a layout, and
// the message for a letter that nothing is bound to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "layout_print_fixture.h"
#include "platform/headless.h"
#include "print/print_pager.h"
#include "storage/preparer.h"
#include "storage/record.h"
#include "ui/terminal.h"

namespace {

const std::string kMargin = "     ";

class Interpreter : public PrintToFile {
 protected:
  void SetUp() override {
    PrintToFile::SetUp();
    g_printRun.useBold = g_printRun.useUnderline = false;  // one pass a line
  }
  // Three sections of one line each.
  static void ThreeSections(LayoutStream& s) {
    s.Text("zero").EndSection().Text("one").EndSection().Text("two").EndSection().EndLayout();
  }
};

TEST_F(Interpreter, SectionPrintsOnlyItsOwnLines) {
  LayoutStream s;
  ThreeSections(s);
  struct Case {
    int section;
    std::string text;
  } cases[] = {{0, "zero"}, {1, "one"}, {2, "two"}, {3, ""}, {-1, ""}};
  for (const Case& c : cases) {
    g_printRun.firstLine = true;
    g_printRun.printedInForm = false;
    std::string expected = c.text.empty() ? "" : kMargin + c.text + "\r";
    EXPECT_EQ(Print(s, c.section), expected) << c.section;
    EXPECT_EQ(g_printRun.printedInForm, !c.text.empty()) << c.section;
  }
}

TEST_F(Interpreter, SectionOfSeveralLinesEndsAtItsMark) {
  LayoutStream s;
  s.Text("a").EndLine().Text("b").EndSection().Text("c").EndLine().Text("d").EndSection()
      .EndLayout();
  EXPECT_EQ(Print(s, 1), kMargin + "c\r\n" + kMargin + "d\r");
}

TEST_F(Interpreter, EndOfLayoutDropsTheUnfinishedLine) {
  LayoutStream s;
  s.Text("kept").EndLine().Text("dropped").EndLayout();
  EXPECT_EQ(Print(s), kMargin + "kept\r");
}

TEST_F(Interpreter, PictureStaysInForceIntoLaterSections) {
  g_printWork.n[0] = 7;
  g_printWork.n[1] = 8;
  LayoutStream s;
  s.Picture("##0").Num('W', 0).EndSection().Num('W', 1).EndSection().EndLayout();
  EXPECT_EQ(Print(s, 0), kMargin + "  7\r");
  EXPECT_EQ(Print(s, 1), "\n" + kMargin + "  8\r");
}

TEST_F(Interpreter, LettersReadTheirAreas) {
  ClearRecord(&g_taxpayerRecord);
  ClearRecord(&g_screenRecord);
  ClearRecord(&g_workRecord);
  ClearRecord(&g_workRecord2);
  memcpy(g_taxpayerRecord.text + 20, "TAX", 3);
  memcpy(g_taxpayerRecord.text + 415, "STA", 3);
  memcpy(g_preparer.text + 5, "PRP", 3);
  memcpy(g_screenRecord.text + 900, "FFF", 3);
  memcpy(g_workRecord.text + 1, "GGG", 3);
  memcpy(g_workRecord2.text + 2, "HHH", 3);
  memcpy(g_printHeader + 21, "OWN", 3);
  SetWork(197, "WWW");
  g_taxpayerRecord.values[250] = 101;
  g_taxpayerRecord.values[12] = 102;
  g_preparer.numbers[3] = 103;
  g_screenRecord.values[199] = 104;
  g_workRecord.values[0] = 105;
  g_workRecord2.values[7] = 106;
  g_printWork.n[127] = 107;
  struct Case {
    char letter;
    int offset;
    const char* text;
    int index;
    int value;
  } cases[] = {
      {'A', 20, "TAX", 250, 101}, {'B', 3, "STA", 2, 102},   {'D', 5, "PRP", 3, 103},
      {'F', 900, "FFF", 199, 104}, {'G', 1, "GGG", 0, 105},  {'H', 2, "HHH", 7, 106},
      {'N', 21, "OWN", -1, 0},     {'W', 197, "WWW", 127, 107},
  };
  for (const Case& c : cases) {
    LayoutStream s;
    s.Str(3, c.letter, c.offset);
    if (c.index >= 0) s.Text(" ").Picture("###").Num(c.letter, c.index);
    s.EndSection();
    g_printRun.firstLine = true;
    std::string expected = kMargin + c.text + (c.index >= 0 ? " " + std::to_string(c.value) : "");
    EXPECT_EQ(Print(s), expected + "\r") << c.letter;
  }
}

TEST_F(Interpreter, EndOfTextAreaPrintsAsBlank) {
  memset(g_printHeader, 0, sizeof g_printHeader);
  memcpy(g_printHeader, "AB", 2);
  LayoutStream s;
  s.Str(4, 'N', 0).Text("|").EndSection();
  EXPECT_EQ(Print(s), kMargin + "AB  |\r");
}

TEST_F(Interpreter, StopEndsTheSectionBeforeItsNextLine) {
  LayoutStream s;
  s.Text("one").EndLine().Text("two").EndSection();
  StopPrinting();
  EXPECT_EQ(Print(s), "");
  EXPECT_FALSE(g_printRun.printedInForm);

  g_printRun.stopped = false;
  g_printRun.firstLine = true;
  g_capturedBytes.clear();
  g_printRun.layout = &s.Layout();
  // Stopped while the first line goes out, as by Ctrl-Break.
  SetPrintByteSink([](uint8_t b) {
    g_capturedBytes += char(b);
    if (b == '\r') StopPrinting();
  });
  PrintSection(0);
  EXPECT_EQ(g_capturedBytes, kMargin + "one\r");
}

struct ScriptExhausted {};

class UnboundLetter : public Interpreter {
 protected:
  void SetUp() override {
    Interpreter::SetUp();
    plat::headless::Start([] { throw ScriptExhausted{}; });
    InitScreen();
  }
};

TEST_F(UnboundLetter, ShowsMessageWaitsForKeyAndPrintsBlanks) {
  struct Case {
    bool numeric;
    char letter;
    const char* message;
  } cases[] = {
      {false, 'C', "Undefined String Variable: C"},
      {true, 'N', "Undefined Numeric Variable: N"},
      {true, 'Z', "Undefined Numeric Variable: Z"},
  };
  for (const Case& c : cases) {
    LayoutStream s;
    s.Text("[");
    if (c.numeric) s.Picture("###").Num(c.letter, 0, true);
    else s.Str(3, c.letter, 0);
    s.Text("]").EndSection();
    plat::headless::Feed("x");
    g_printRun.firstLine = true;
    EXPECT_EQ(Print(s), kMargin + "[   ]\r") << c.message;
    EXPECT_TRUE(plat::headless::ScriptDone()) << c.message;
    EXPECT_EQ(plat::headless::Screen()[22].substr(0, strlen(c.message)), c.message);
  }
}

}  // namespace

namespace {

class OnScreen : public UnboundLetter {};

TEST_F(OnScreen, LinesShowAsTheirSevenBitCharacters) {
  g_printRun.destination = kDestinationScreen;
  g_printRun.useBold = g_printRun.useUnderline = true;
  StartScreenOutput();
  g_printWork.s[0] = 'A';
  g_printWork.s[1] = char(kBlankFillDots);
  g_printWork.s[2] = 'B';
  LayoutStream s;
  s.Text("Name ").Str(3, 'W', 0).EndLine().Rule(0, 9).Text("next").EndSection();
  EXPECT_EQ(Print(s), "");  // nothing goes to the printer path
  std::vector<std::string> screen = plat::headless::Screen();
  EXPECT_EQ(screen[21].substr(0, 10), "Name A.B  ");
  EXPECT_EQ(screen[22].substr(0, 10), "next      ");
}

}  // namespace
