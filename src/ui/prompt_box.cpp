// The prompt box: a question in a double-framed box with "|"-marked hot
// letters, answered by typing into the input buffer or by an answer routine
// (the yes/no answer). Clicks on a hot letter give that letter, clicks outside
// the box give ESC.
#include <cstdio>
#include <cstring>

#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr int kHotLetters = 21;

struct HotLetter {
  int row, column;
  char letter;
};

// State of the open prompt box, read by its click routine.
struct PromptState {
  Window box;
  HotLetter hot[kHotLetters];
  int hotCount = 0;
};
PromptState g_prompt;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

int VisibleLength(const char* text) {
  int length = 0;
  for (; *text; ++text)
    if (*text != '|') ++length;
  return length;
}

// Writes text at (column, row) in slot 6 with each "|"-marked letter in
// slot 7, recording the marked letters.
void DrawPromptText(const char* text, int column, int row) {
  GotoXY(column, row);
  bool marked = false;
  for (; *text; ++text) {
    if (*text == '|') {
      marked = true;
      continue;
    }
    if (marked) {
      SetColour(kSlotHot);
      if (g_prompt.hotCount < kHotLetters)
        g_prompt.hot[g_prompt.hotCount++] = {row, g_column, Upper(*text)};
    } else {
      SetColour(kSlotMenu);
    }
    PutChar(static_cast<unsigned char>(*text));
    marked = false;
  }
}

uint16_t PromptClick(int row, int column) {
  for (int i = 0; i < g_prompt.hotCount; ++i) {
    const HotLetter& h = g_prompt.hot[i];
    if (row == h.row && column >= h.column - 1 && column <= h.column + 1)
      return static_cast<unsigned char>(h.letter);
  }
  return InWindow(&g_prompt.box, row, column) ? 0 : kKeyEsc;
}

}  // namespace

int PromptBox(int row, const char* title, const char* text, int length, AnswerRoutine answer) {
  PromptState outer = g_prompt;  // a box opened from an answer routine nests
  int width = VisibleLength(text) + 4 + length + 2;
  int lines = 1;
  if (title) {
    int titleWidth = VisibleLength(title) + 4;
    if (titleWidth > width) width = titleWidth;
    lines = 2;
  }
  if (width > 80) width = 80;
  uint16_t saved[80 * 4];
  int left = (80 - width) / 2;
  Window* w = &g_prompt.box;
  OpenBox(w, saved, left, row, left + width - 1, row + lines + 1);
  PaintBox(w, g_colourTable[kSlotMenu]);
  g_prompt.hotCount = 0;
  if (title) DrawPromptText(title, left + 2, row + 1);
  DrawPromptText(text, left + 2, row + lines);
  int answerColumn = left + VisibleLength(text) + 4, answerRow = row + lines;
  SetColour(kSlotHot);
  g_inputBuffer[0] = 0;
  MessageLine("ESC=CANCEL");
  ClickRoutine previous = SetClickRoutine(PromptClick);
  int result;
  if (!answer) {
    SetColour(kSlotHot);
    EditText(answerColumn, answerRow, g_inputBuffer, length, kPromptTerminators, "u");
    result = g_lastKey;
  } else {
    GotoXY(answerColumn, answerRow);
    SetColour(kSlotHot);
    PutCharStay('_');
    result = answer(answerColumn, answerRow);
  }
  SetClickRoutine(previous);
  RestoreWindow(w);
  g_prompt = outer;
  return result;
}

int YesNoAnswer(int column, int row) {
  for (;;) {
    GotoXY(column, row);
    uint16_t key = GetKeyEcho();
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key == 'Y') return 1;
    if (key == 'N' || key == kKeyEsc) return 0;
    Beep();
  }
}

int YesNo(int row, const char* text) {
  char question[160];
  std::snprintf(question, sizeof question, "%s?  |Yes/|No?", text);
  return PromptBox(row, nullptr, question, 1, YesNoAnswer);
}
