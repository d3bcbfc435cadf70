// The system services that are the same on every system: the DOS version,
// the clock (QFIL95_CLOCK fixes it), the break vector and orderly
// termination. Signals, the program's path and where standard error goes
// are each system's own (system.cpp, win32_system.cpp).
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/backend_impl.h"
#include "platform/system.h"

namespace plat {

namespace {

BreakRoutine g_break = nullptr;
TerminateRoutine g_terminate = nullptr;
int g_terminateStatus = 0;

// Fills in the day of the week and of the year of a broken-down UTC time.
void Normalize(std::tm* t) {
#ifdef _WIN32
  _mkgmtime(t);
#else
  timegm(t);
#endif
}

}  // namespace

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
      Normalize(&normal);
      t.tm_wday = normal.tm_wday;
      t.tm_yday = normal.tm_yday;
      return t;
    }
  }
  std::time_t now = std::time(nullptr);
  std::tm t = {};
#ifdef _WIN32
  localtime_s(&t, &now);
#else
  localtime_r(&now, &t);
#endif
  return t;
}

BreakRoutine SetBreakVector(BreakRoutine routine) {
  BreakRoutine previous = g_break;
  g_break = routine;
  return previous;
}

BreakRoutine GetBreakVector() { return g_break; }

void SetTerminateRoutine(TerminateRoutine routine) { g_terminate = routine; }

int TerminateStatus() { return g_terminateStatus; }

namespace detail {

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
  ResetSignals();
}

}  // namespace detail

}  // namespace plat
