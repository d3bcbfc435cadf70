// The error box, the yes/no and typed prompt boxes, and the fatal message.
#include <cstring>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

struct ExitCalled {
  int code;
};

class PromptsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (int r = 0; r < 25; ++r) {
      GotoXY(0, r);
      PutString(std::string(80, static_cast<char>('a' + r % 26)).c_str());
    }
    before_ = plat::headless::Screen();
  }
  void ExpectScreenRestored(int lastRow = 22) {
    for (int r = 0; r <= lastRow; ++r) EXPECT_EQ(Row(r), before_[r]) << "row " << r;
  }
  std::vector<std::string> before_;
};

TEST_F(PromptsTest, ErrorBoxIsAtLeast17Wide) {
  plat::headless::Feed("");
  EXPECT_THROW(ErrorBox("SHORT"), ScriptExhausted);
  EXPECT_EQ(Char(31, 9), 'j');   // outside
  EXPECT_EQ(Char(32, 9), 201);
  EXPECT_EQ(Char(48, 13), 188);
  EXPECT_EQ(Char(49, 13), 'n');
  EXPECT_EQ(Text(38, 10, 5), "ERROR");
  EXPECT_EQ(Text(38, 11, 5), "SHORT");
  EXPECT_EQ(Attr(38, 11), g_colourTable[kSlotErrorText]);
  EXPECT_EQ(Attr(38, 10), g_colourTable[kSlotErrorFrame]);
  EXPECT_NE(Row(12).find(" Press ESC key"), std::string::npos);
  EXPECT_EQ(Text(38, 23, 3), "ESC");
}

TEST_F(PromptsTest, ErrorBoxFor60CharactersSpansColumns8To71) {
  std::string text(60, 'M');
  EXPECT_THROW(ErrorBox(text.c_str()), ScriptExhausted);
  EXPECT_EQ(Char(7, 9), 'j');
  EXPECT_EQ(Char(8, 9), 201);
  EXPECT_EQ(Char(71, 9), 187);
  EXPECT_EQ(Char(72, 9), 'j');
  EXPECT_EQ(Text(10, 11, 60), text);
}

TEST_F(PromptsTest, ErrorBoxOfAnOverlongMessageStaysOnTheScreen) {
  std::string text(100, 'L');
  plat::headless::Feed("<Esc>");
  ErrorBox(text.c_str());
  ExpectScreenRestored();
}

TEST_F(PromptsTest, OnlyEscClosesTheErrorBoxAndTypedAheadKeysAreDiscarded) {
  plat::BiosStuffKey(0x011B);  // an ESC typed before the box appeared
  plat::headless::Feed("q<Enter><F10> <Esc>");
  ErrorBox("NO SUCH FORM");
  EXPECT_TRUE(plat::headless::ScriptDone());
  ExpectScreenRestored();
}

TEST_F(PromptsTest, ClicksOnTheErrorBox) {
  // Inside is ignored; outside, or on "ESC" in the message line, closes.
  for (const char* script : {"<click:40,11><click:0,0>", "<click:40,11><click:39,23>"}) {
    SCOPED_TRACE(script);
    plat::headless::Feed(script);
    ErrorBoxF("BAD %s %d", "VALUE", 7);
    EXPECT_TRUE(plat::headless::ScriptDone());
    ExpectScreenRestored();
  }
}

// "Exit?  |Yes/|No?" at row 10: visible length 34, box columns 19 to 59,
// the question at column 21 of row 11, "Y" at 48, "N" at 52.
constexpr int kYesColumn = 48, kNoColumn = 52, kQuestionRow = 11;
const char* kQuestion = "Exit to Operating System";

TEST_F(PromptsTest, YesNoBoxLayout) {
  EXPECT_THROW(YesNo(10, kQuestion), ScriptExhausted);
  EXPECT_EQ(Char(19, 10), 201);
  EXPECT_EQ(Char(59, 12), 188);
  EXPECT_EQ(Text(21, 11, 34), "Exit to Operating System?  Yes/No?");
  EXPECT_EQ(Attr(kYesColumn, kQuestionRow), g_colourTable[kSlotHot]);
  EXPECT_EQ(Attr(kNoColumn, kQuestionRow), g_colourTable[kSlotHot]);
  EXPECT_EQ(Attr(kYesColumn + 1, kQuestionRow), g_colourTable[kSlotMenu]);
  EXPECT_EQ(Char(57, 11), '_');
  EXPECT_EQ(Text(35, 23, 10), "ESC=CANCEL");
}

TEST_F(PromptsTest, YesNoAnswers) {
  auto click = [](int column, int row) {
    return "<click:" + std::to_string(column) + "," + std::to_string(row) + ">";
  };
  struct Case {
    std::string script;
    int answer;
  };
  const Case cases[] = {
      {"y", 1},
      {"Y", 1},
      {"n", 0},
      {"<Esc>", 0},
      {"x<F1>y", 1},
      {click(kYesColumn, kQuestionRow), 1},
      {click(kYesColumn + 1, kQuestionRow), 1},
      {click(kNoColumn, kQuestionRow), 0},
      {click(30, kQuestionRow) + "y", 1},  // inside, off the letters: ignored
      {click(0, 0), 0},
      {click(40, 23), 0},  // "ESC=CANCEL" on the message line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    plat::headless::Feed(c.script);
    EXPECT_EQ(YesNo(10, kQuestion), c.answer);
    EXPECT_TRUE(plat::headless::ScriptDone());
    ExpectScreenRestored();
  }
}

TEST_F(PromptsTest, TypedPromptLayout) {
  EXPECT_THROW(PromptBox(5, "Title here", "File name:", 8, nullptr), ScriptExhausted);
  // width max(10 + 4 + 8 + 2, 10 + 4) = 24: columns 28 to 51, rows 5 to 8.
  EXPECT_EQ(Char(28, 5), 201);
  EXPECT_EQ(Char(51, 8), 188);
  EXPECT_EQ(Text(30, 6, 10), "Title here");
  EXPECT_EQ(Text(30, 7, 10), "File name:");
  EXPECT_EQ(Attr(42, 7), g_colourTable[kSlotHot]);
  EXPECT_EQ(Attr(41, 7), g_colourTable[kSlotMenu]);
  int column, row;
  Cursor(&column, &row);
  EXPECT_EQ(column, 42);
  EXPECT_EQ(row, 7);
}

TEST_F(PromptsTest, TypedPromptAnswers) {
  std::strcpy(g_inputBuffer, "OLD");
  plat::headless::Feed("abc<Enter>");
  EXPECT_EQ(PromptBox(5, nullptr, "File name:", 8, nullptr), kKeyEnter);
  EXPECT_STREQ(g_inputBuffer, "ABC     ");
  ExpectScreenRestored();

  plat::headless::Feed("<Enter>");
  EXPECT_EQ(PromptBox(5, nullptr, "File name:", 8, nullptr), kKeyEnter);
  EXPECT_STREQ(g_inputBuffer, "");

  plat::headless::Feed("<click:0,0>");
  EXPECT_EQ(PromptBox(5, nullptr, "File name:", 8, nullptr), kKeyEsc);
  EXPECT_EQ(g_lastKey, kKeyEsc);
  ExpectScreenRestored();
}

TEST_F(PromptsTest, PromptPutsThePreviousClickRoutineBack) {
  static int calls;
  calls = 0;
  SetClickRoutine([](int, int) -> uint16_t {
    ++calls;
    return 'k';
  });
  plat::headless::Feed("y<click:1,1>");
  EXPECT_EQ(YesNo(10, kQuestion), 1);
  EXPECT_EQ(GetEvent(), 'k');
  EXPECT_EQ(calls, 1);
}

void ThrowingExit(int code) { throw ExitCalled{code}; }

TEST_F(PromptsTest, FatalMessageWritesRow22AndEndsThroughTheShell) {
  SetExitRoutine(ThrowingExit);
  try {
    FatalMessage("Something broke");
    FAIL() << "returned";
  } catch (const ExitCalled& e) {
    EXPECT_EQ(e.code, -1);
  }
  EXPECT_EQ(Row(22), "Something broke" + std::string(65, ' '));
  try {
    FatalMessageF("File I/O error %ld", 1013);
  } catch (const ExitCalled&) {
  }
  EXPECT_EQ(Text(0, 22, 20), "File I/O error 1013 ");
  const char* huge[30];
  for (int i = 0; i < 29; ++i) huge[i] = "a line of help text that is long";
  huge[29] = nullptr;
  try {
    HelpWindow(huge, 2);
  } catch (const ExitCalled&) {
  }
  EXPECT_EQ(Text(0, 22, 15), "Help too large ");
  EXPECT_FALSE(HelpWindowOpen());
  SetExitRoutine(nullptr);
}

TEST_F(PromptsTest, ExitWithoutAShellRoutine) {
  SetExitRoutine(nullptr);
  EXPECT_EXIT(ExitThroughShell(-1), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(ExitThroughShell(-2), testing::ExitedWithCode(2), "");
  EXPECT_EXIT(ExitThroughShell(1), testing::ExitedWithCode(0), "");
  // A shell routine that returns (its code 0 does) still ends the process.
  SetExitRoutine([](int) {});
  EXPECT_EXIT(ExitThroughShell(0), testing::ExitedWithCode(0), "");
  SetExitRoutine(nullptr);
}

}  // namespace
