// The error box that shows one message until ESC, the fatal message that
// ends the program, and the way out through the shell's exit routine.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/terminal.h"
#include "ui/windows.h"

namespace {

constexpr int kMinimumWidth = 17;
constexpr int kLongestText = 76;  // a wider box would leave the screen

Window g_errorBox;
void (*g_exitRoutine)(int code) = nullptr;

uint16_t ErrorClick(int row, int column) {
  return InWindow(&g_errorBox, row, column) ? 0 : kKeyEsc;
}

}  // namespace

void ErrorBox(const char* text) {
  char message[kLongestText + 1];
  std::snprintf(message, sizeof message, "%s", text);
  int length = static_cast<int>(std::strlen(message));
  int w = length + 4;
  if (w < kMinimumWidth) w = kMinimumWidth;
  Window outer = g_errorBox;  // an error box from inside another one nests
  uint16_t saved[80 * 5];
  OpenBox(&g_errorBox, saved, 40 - w / 2, 9, w - w / 2 + 39, 13);
  PaintBox(&g_errorBox, g_colourTable[kSlotErrorFrame]);
  WindowText(&g_errorBox, 99, 1, g_colourTable[kSlotErrorFrame], " ERROR");
  WindowText(&g_errorBox, (w - length) / 2, 2, g_colourTable[kSlotErrorText], message);
  WindowText(&g_errorBox, 99, 3, g_colourTable[kSlotErrorFrame], " Press ESC key");
  Beep();
  FlushKeyboard();
  MessageLine("ESC");
  ClickRoutine previous = SetClickRoutine(ErrorClick);
  while (GetEvent() != kKeyEsc) {
  }
  SetClickRoutine(previous);
  RestoreWindow(&g_errorBox);
  g_errorBox = outer;
}

void ErrorBoxF(const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  ErrorBox(buffer);
}

void FatalMessage(const char* text) {
  Beep();
  GotoXY(0, 22);
  ClearToEndOfLine();
  PutString(text);
  ExitThroughShell(-1);
}

void FatalMessageF(const char* format, long value) {
  static char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, value);
  FatalMessage(buffer);
}

void SetExitRoutine(void (*routine)(int code)) { g_exitRoutine = routine; }

void ExitThroughShell(int code) {
  if (g_exitRoutine) g_exitRoutine(code);
  std::exit(code < 0 ? -code : 0);
}
