// DOS version, clock, program path, the break vector and orderly
// termination on Windows. The console control handler runs on a thread of
// its own: it only records what arrived and wakes the input wait; the input
// poll acts on it (ServiceSignals).
#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/backend_impl.h"
#include "platform/system.h"
#include "platform/win32_system.h"

namespace plat {

namespace {

volatile LONG g_terminateSignal = 0;
volatile LONG g_interruptSignal = 0;
void (*g_restore)() = nullptr;
HANDLE g_signalEvent = nullptr;

BreakRoutine g_break = nullptr;
TerminateRoutine g_terminate = nullptr;
int g_terminateStatus = 0;

BOOL WINAPI OnControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      InterlockedExchange(&g_interruptSignal, 1);
      SetEvent(win32::SignalEvent());
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      InterlockedExchange(&g_terminateSignal, 1);
      SetEvent(win32::SignalEvent());
      // The process ends when this returns: give the main thread the time
      // the system allows to close the files.
      Sleep(4000);
      return TRUE;
    default:
      return FALSE;
  }
}

// A crash gives the console back before the system reports it.
LONG WINAPI OnCrash(EXCEPTION_POINTERS*) {
  if (g_restore) g_restore();
  g_restore = nullptr;
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

namespace win32 {

void* SignalEvent() {
  if (g_signalEvent == nullptr) g_signalEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return g_signalEvent;
}

}  // namespace win32

void DosVersion(int* major, int* minor) {
  if (major) *major = 6;
  if (minor) *minor = 22;
}

std::tm LocalTime() {
  if (const char* fixed = std::getenv("QFIL95_CLOCK")) {
    std::tm t = {};
    char tail = 0;
    if (std::sscanf(fixed, "%d-%d-%d %d:%d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &tail) == 5 &&
        t.tm_mon >= 1 && t.tm_mon <= 12 && t.tm_mday >= 1 && t.tm_mday <= 31 && t.tm_hour >= 0 &&
        t.tm_hour <= 23 && t.tm_min >= 0 && t.tm_min <= 59) {
      t.tm_year -= 1900;
      t.tm_mon -= 1;
      std::tm normal = t;
      _mkgmtime(&normal);  // fills in the day of the week and of the year
      t.tm_wday = normal.tm_wday;
      t.tm_yday = normal.tm_yday;
      return t;
    }
  }
  std::time_t now = std::time(nullptr);
  std::tm t = {};
  localtime_s(&t, &now);
  return t;
}

std::string ProgramPath() {
  char buffer[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  if (n == 0 || n >= sizeof buffer) return std::string();
  return std::string(buffer, n);
}

BreakRoutine SetBreakVector(BreakRoutine routine) {
  BreakRoutine previous = g_break;
  g_break = routine;
  return previous;
}

BreakRoutine GetBreakVector() { return g_break; }

bool StandardErrorOnScreen() {
  return &detail::Active() != &detail::HeadlessBackend() &&
         GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR;
}

void SetTerminateRoutine(TerminateRoutine routine) { g_terminate = routine; }

int TerminateStatus() { return g_terminateStatus; }

namespace detail {

void ServiceSignals() {
  if (InterlockedExchange(&g_terminateSignal, 0)) Terminate(1);
  if (InterlockedExchange(&g_interruptSignal, 0))
    if (g_break) g_break();
}

void InstallSignalHandlers(void (*restore)()) {
  win32::SignalEvent();
  SetConsoleCtrlHandler(OnControl, TRUE);
  if (restore) {
    if (g_restore == nullptr) SetUnhandledExceptionFilter(OnCrash);
    g_restore = restore;
  }
}

void Terminate(int status) {
  g_terminateStatus = status;
  if (TerminateRoutine routine = g_terminate) {
    g_terminate = nullptr;
    routine();
  }
  StopBackend();
  std::exit(status);
}

void ResetSystem() {
  g_break = nullptr;
  g_terminate = nullptr;
  g_terminateStatus = 0;
  g_terminateSignal = 0;
  g_interruptSignal = 0;
}

}  // namespace detail

}  // namespace plat

#endif  // _WIN32
