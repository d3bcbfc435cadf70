// Signals, the program's path and where standard error goes on Windows. The console control handler runs on a thread of
// its own: it only records what arrived and wakes the input wait; the input
// poll acts on it (ServiceSignals).
#ifdef _WIN32
#include <windows.h>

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

std::string ProgramPath() {
  char buffer[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  if (n == 0 || n >= sizeof buffer) return std::string();
  return std::string(buffer, n);
}

bool StandardErrorOnScreen() {
  return &detail::Active() != &detail::HeadlessBackend() &&
         GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR;
}

namespace detail {

void ServiceSignals() {
  if (InterlockedExchange(&g_terminateSignal, 0)) Terminate(1);
  if (InterlockedExchange(&g_interruptSignal, 0))
    if (BreakRoutine routine = GetBreakVector()) routine();
}

void InstallSignalHandlers(void (*restore)()) {
  win32::SignalEvent();
  SetConsoleCtrlHandler(OnControl, TRUE);
  if (restore) {
    if (g_restore == nullptr) SetUnhandledExceptionFilter(OnCrash);
    g_restore = restore;
  }
}

void ResetSignals() {
  g_terminateSignal = 0;
  g_interruptSignal = 0;
}

}  // namespace detail

}  // namespace plat

#endif  // _WIN32
