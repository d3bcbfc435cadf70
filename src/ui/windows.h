// Windows that save and restore what they cover, frames, the message line
// and key legend, help windows, prompt boxes, the error box, the fatal
// message, and the line editor that every typed input goes through.
#pragma once
#include <cstdint>

struct Window {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  uint16_t* buffer = nullptr;                    // (w) x (h) saved cells
};

void SaveWindow(Window* w);
void RestoreWindow(Window* w);
void OpenBox(Window* w, uint16_t* buffer, int left, int top, int right, int bottom);
void PaintBox(Window* w, uint8_t attribute);
void FrameBox(Window* w, char style, uint8_t attribute);
void DrawFrame(int left, int top, int right, int bottom, char horizontal, char vertical,
               int foreground, int background);
void FillWindow(Window* w, int inset, int foreground, int background, int character);
void WindowText(Window* w, int x, int y, uint8_t attribute, const char* text);
void WindowTextFit(Window* w, int y, uint8_t attribute, const char* text);
void WindowReadText(Window* w, int x, int y, char* buffer, int count);
int InWindow(const Window* w, int row, int column);
void ScrollWindow(int left, int top, int right, int bottom, int n);

// Message line (row 23) and key legend.
enum LegendFlag : int {
  kLegendPage = 1, kLegendF2 = 2, kLegendF3 = 4, kLegendF4 = 8, kLegendArrows = 0x10,
  kLegendLater = 0x20, kLegendF9 = 0x40,
};
extern char g_messageLine[81];
extern int g_legendShown;  // flags of the legend last shown
void MessageLine(const char* text);
int KeyLegend(int flags);
int LegendClick(int row, int column);
// Supplied by the shell: whether F9=BACK belongs in the legend (a return is
// selected and the Back history holds two entries).
void SetLegendBackTest(bool (*test)());

// Help window (at most one open).
void HelpWindow(const char* const* lines, int row);  // lines end with nullptr
void CloseHelpWindow();
bool HelpWindowOpen();

// Prompt boxes and the error box.
using AnswerRoutine = int (*)(int column, int row);
// Without an answer routine the answer is typed into g_inputBuffer (upper
// case, padded to length; empty when nothing was typed) and the result is the
// key that ended the edit (Enter or ESC); with one, the routine's result.
int PromptBox(int row, const char* title, const char* text, int length, AnswerRoutine answer);
int YesNoAnswer(int column, int row);
int YesNo(int row, const char* text);
void ErrorBox(const char* text);
void ErrorBoxF(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void FatalMessage(const char* text);
[[noreturn]] void FatalMessageF(const char* format, long value);
// Supplied by the shell: the orderly end of the program (ExitProgram).
void SetExitRoutine(void (*routine)(int code));
[[noreturn]] void ExitThroughShell(int code);

// The process-wide input buffer (prompt boxes and fields type into it).
constexpr int kInputBufferSize = 128;
extern char g_inputBuffer[kInputBufferSize];

// Line editor.
extern const uint16_t kFieldTerminators[];   // the standard field list
extern const uint16_t kPromptTerminators[];  // Enter, ESC
int LineEdit(char* buffer, int length, const uint16_t* terminators, const char* flags);
void EditText(int column, int row, char* buffer, int length, const uint16_t* terminators,
              const char* flags);
void WriteField(int column, int row, const char* text, int width);
