// The line editor: a table of keystroke cases with the buffer, the changed
// flag and the screen afterwards, plus the ways editing ends and the cursor.
#include <cstring>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

constexpr int kColumn = 10, kRow = 5;
const uint16_t kTabOnly[] = {kKeyTab, 0};  // ESC is then an editing key

struct Outcome {
  std::string buffer;
  int changed;
  uint16_t lastKey;
  std::string shown;
};

class LineEditTest : public UiTest {
 protected:
  Outcome Run(const char* initial, int length, const std::string& script, const char* flags = "",
              const uint16_t* terminators = kPromptTerminators) {
    char buffer[64];
    std::strcpy(buffer, initial);
    WriteField(kColumn, kRow, buffer, length);
    GotoXY(kColumn, kRow);
    plat::headless::Feed(script);
    int changed = LineEdit(buffer, length, terminators, flags);
    EXPECT_TRUE(plat::headless::ScriptDone());
    return {buffer, changed, g_lastKey, Text(kColumn, kRow, length)};
  }
};

TEST_F(LineEditTest, Keystrokes) {
  struct Case {
    const char* name;
    const char* initial;
    int length;
    const char* script;
    const char* flags;
    const uint16_t* terminators;
    const char* buffer;  // "" when nothing changed
    int changed;
    const char* shown;
  };
  const Case cases[] = {
      {"fresh key replaces all", "  123   ", 8, "4<Enter>", "", kPromptTerminators, "4       ", 1, "4       "},
      {"Home then overwrite", "  123   ", 8, "<Home>4<Enter>", "", kPromptTerminators, "  423   ", 1, "  423   "},
      {"starts on the first digit", "  123   ", 8, "<Del><Enter>", "", kPromptTerminators, "  23    ", 1, "  23    "},
      {"length 1 keeps one cell", "a", 1, "xyz<Enter>", "", kPromptTerminators, "z", 1, "z"},
      {"Del at the end of a full field", "ABCD", 4, "<End><Del><Enter>", "", kPromptTerminators, "ABC ", 1, "ABC "},
      {"Backspace at the start", "AB  ", 4, "<Home><BS><Enter>", "", kPromptTerminators, "", 0, "AB  "},
      {"Backspace deletes left", "ABC ", 4, "<End><BS><Enter>", "", kPromptTerminators, "AB  ", 1, "AB  "},
      {"Backspace in a full field", "ABCD", 4, "<End><BS><Enter>", "", kPromptTerminators, "ABC ", 1, "ABC "},
      {"Del closes the gap", "ABCD", 4, "<Home><Right><Del><Enter>", "", kPromptTerminators, "ACD ", 1, "ACD "},
      {"insert loses the last cell", "ABCDE", 5, "<Home><Ins>X<Enter>", "", kPromptTerminators, "XABCD", 1, "XABCD"},
      {"insert in the middle", "ABC  ", 5, "<Home><Right><Ins>XY<Enter>", "", kPromptTerminators, "AXYBC", 1, "AXYBC"},
      {"Ctrl-Left to the word start", "ONE TWO THREE  ", 15, "<End><C-Left>X<Enter>", "", kPromptTerminators, "ONE TWO XHREE  ", 1, "ONE TWO XHREE  "},
      {"Ctrl-Left twice", "ONE TWO THREE  ", 15, "<End><C-Left><C-Left>X<Enter>", "", kPromptTerminators, "ONE XWO THREE  ", 1, "ONE XWO THREE  "},
      {"Ctrl-Left from a word's middle", "ONE TWO", 7, "<End><Left><C-Left>X<Enter>", "", kPromptTerminators, "ONE XWO", 1, "ONE XWO"},
      {"Ctrl-Right to the next word", "ONE TWO THREE  ", 15, "<C-Right>X<Enter>", "", kPromptTerminators, "ONE XWO THREE  ", 1, "ONE XWO THREE  "},
      {"Ctrl-Right stops at the last cell", "ONE TWO THREE  ", 15, "<C-Right><C-Right><C-Right>X<Enter>", "", kPromptTerminators, "ONE TWO THREE X", 1, "ONE TWO THREE X"},
      {"ESC puts the old text back", "AB  ", 4, "X<Esc><Enter>", "", kTabOnly, "", 0, "AB  "},
      {"typing after ESC overwrites", "AB  ", 4, "X<Esc>Y<Enter>", "", kTabOnly, "YB  ", 1, "YB  "},
      {"u upper-cases", "    ", 4, "ab<Enter>", "u", kPromptTerminators, "AB  ", 1, "AB  "},
      {"without u case stays", "    ", 4, "ab<Enter>", "np", kPromptTerminators, "ab  ", 1, "ab  "},
      {"full field refuses more", "  ", 2, "xyz<Enter>", "", kPromptTerminators, "xy", 1, "xy"},
      {"a refused key keeps the text fresh", "123", 3, "<F5>9<Enter>", "", kPromptTerminators, "9  ", 1, "9  "},
      {"a moving key ends freshness", "123", 3, "<Right>9<Enter>", "", kPromptTerminators, "193", 1, "193"},
      {"Ctrl-Backspace blanks", "ABC", 3, "<End><C-BS><Enter>", "", kPromptTerminators, "   ", 1, "   "},
      {"Left from the end", "ABCD", 4, "<End><Left>X<Enter>", "", kPromptTerminators, "ABXD", 1, "ABXD"},
      {"Right stops at the last cell", "AB", 2, "<Right><Right><Right>X<Enter>", "", kPromptTerminators, "AX", 1, "AX"},
      {"End on a blank field", "    ", 4, "<End>Z<Enter>", "", kPromptTerminators, "Z   ", 1, "Z   "},
      {"nothing typed", "ABC", 3, "<Enter>", "", kPromptTerminators, "", 0, "ABC"},
      {"short text is padded", "A", 3, "<End>B<Enter>", "", kPromptTerminators, "AB ", 1, "AB "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = Run(c.initial, c.length, c.script, c.flags, c.terminators);
    EXPECT_EQ(o.buffer, c.buffer);
    EXPECT_EQ(o.changed, c.changed);
    EXPECT_EQ(o.shown, c.shown);
    EXPECT_EQ(o.lastKey, kKeyEnter);
  }
}

TEST_F(LineEditTest, RefusedKeysBeep) {
  int before = plat::BellCount();
  Run("  ", 2, "xyz<F5><Enter>");
  EXPECT_EQ(plat::BellCount(), before + 2);
}

TEST_F(LineEditTest, TerminatorsAndAltLettersEndEditing) {
  Outcome o = Run("    ", 4, "ab<A-f>");
  EXPECT_EQ(o.lastKey, 0x2100);
  EXPECT_EQ(o.changed, 1);
  EXPECT_EQ(o.buffer, "ab  ");
  o = Run("    ", 4, "<A-q>");  // also an Alt-letter that names no title
  EXPECT_EQ(o.lastKey, 0x1000);
  EXPECT_EQ(o.buffer, "");
  o = Run("12  ", 4, "9<PgDn>", "", kFieldTerminators);
  EXPECT_EQ(o.lastKey, kKeyPgDn);
  EXPECT_EQ(o.buffer, "9   ");
  o = Run("12  ", 4, "9<Esc>");
  EXPECT_EQ(o.lastKey, kKeyEsc);
  EXPECT_EQ(o.buffer, "9   ");  // ESC as a terminator does not restore
  o = Run("12  ", 4, "<C-Enter>");
  EXPECT_EQ(o.lastKey, kKeyEnter);
}

struct Probe {
  int column;
  uint16_t shape;
};
std::vector<Probe> g_probes;

// A click on row 0 records where the cursor is and how it looks.
uint16_t ProbeClick(int, int) {
  int column = 0, row = 0;
  uint16_t shape = 0;
  plat::BiosGetCursor(&column, &row, &shape);
  g_probes.push_back({column, shape});
  return 0;
}

TEST_F(LineEditTest, CursorPositionAndShapeWhileEditing) {
  g_probes.clear();
  SetClickRoutine(ProbeClick);
  Run("  123   ", 8, "<click:0,0><Ins><click:0,0><Ins><End><click:0,0><Enter>");
  ASSERT_EQ(g_probes.size(), 3u);
  EXPECT_EQ(g_probes[0].column, kColumn + 2);
  EXPECT_EQ(g_probes[0].shape, 0x0607);
  EXPECT_EQ(g_probes[1].shape, 0x0407);
  EXPECT_EQ(g_probes[2].shape, 0x0607);
  EXPECT_EQ(g_probes[2].column, kColumn + 5);
  EXPECT_EQ(CursorShape(), 0x2100);  // hidden again
  g_probes.clear();
  Run("ABCD", 4, "<End><click:0,0><Enter>");
  EXPECT_EQ(g_probes[0].column, kColumn + 3);  // a full field: on the last cell
}

TEST_F(LineEditTest, EditTextPadsTrimsAndShowsAgain) {
  char buffer[16] = "AB";
  plat::headless::Feed("<End>C<Enter>");
  EditText(20, 7, buffer, 6, kPromptTerminators, "t");
  EXPECT_STREQ(buffer, "ABC");
  EXPECT_EQ(Text(20, 7, 7), "ABC    ");

  std::strcpy(buffer, "ABCDEFGHIJ");  // longer than the field: cut to it
  plat::headless::Feed("<Enter>");
  EditText(20, 8, buffer, 4, kPromptTerminators, "");
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Text(20, 8, 5), "     ");  // shown again: nothing typed

  std::strcpy(buffer, "XY");
  plat::headless::Feed("<Enter>");
  EditText(20, 9, buffer, 4, kPromptTerminators, "n");
  EXPECT_EQ(Text(20, 9, 4), "XY  ");  // left to the caller
}

TEST_F(LineEditTest, WriteFieldPadsOrCuts) {
  WriteField(3, 3, "abcdef", 4);
  EXPECT_EQ(Text(3, 3, 5), "abcd ");
  WriteField(3, 4, "ab", 5);
  GotoXY(0, 4);
  PutString("#");
  WriteField(-1, 0, "zz", 0);
  EXPECT_EQ(Text(0, 4, 8), "#zzab   ");
}

}  // namespace
