// The DOS services the program uses directly: the version, the date and time
// texts made at start-up, and the one-shot Ctrl-Break hook (the handler
// unhooks itself, notes the break and calls the registered routine).
#include <cstdio>

#include "platform/system.h"
#include "ui/terminal.h"

volatile bool g_breakSeen = false;
char g_dateText[9] = "";
char g_timeText[6] = "";

namespace {

bool g_hooked = false;
plat::BreakRoutine g_savedVector = nullptr;
void (*g_breakRoutine)() = nullptr;

// A clock field as at most two digits.
unsigned Two(int value) { return static_cast<unsigned>(value) % 100u; }

void BreakHandler() {
  UnhookCtrlBreak();
  g_breakSeen = true;
  if (g_breakRoutine) g_breakRoutine();
}

}  // namespace

void HookCtrlBreak(void (*routine)()) {
  if (!g_hooked) {
    g_savedVector = plat::SetBreakVector(BreakHandler);
    g_hooked = true;
  }
  g_breakRoutine = routine;
  g_breakSeen = false;
}

void UnhookCtrlBreak() {
  if (!g_hooked) return;
  plat::SetBreakVector(g_savedVector);
  g_hooked = false;
}

void MakeDateTime() {
  std::tm now = plat::LocalTime();
  // Two-digit year: the year within its century keeps the text at 8 characters.
  unsigned year = static_cast<unsigned>(now.tm_year % 100 + 100) % 100u;
  std::snprintf(g_dateText, sizeof g_dateText, "%02u/%02u/%02u", Two(now.tm_mon + 1), Two(now.tm_mday),
                year);
  std::snprintf(g_timeText, sizeof g_timeText, "%02u:%02u", Two(now.tm_hour), Two(now.tm_min));
}

void DosVersion(int* major, int* minor) { plat::DosVersion(major, minor); }
