// DOS version, clock, program path, the break vector and orderly
// termination. Signal handlers only record what arrived; the input poll acts
// on it (ServiceSignals), outside any handler.
#include "platform/system.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/backend_impl.h"

namespace plat {

namespace {

volatile sig_atomic_t g_terminateSignal = 0;
volatile sig_atomic_t g_interruptSignal = 0;
void (*g_restore)() = nullptr;

BreakRoutine g_break = nullptr;
TerminateRoutine g_terminate = nullptr;
int g_terminateStatus = 0;

void OnTerminate(int) { g_terminateSignal = 1; }
void OnInterrupt(int) { g_interruptSignal = 1; }

constexpr int kFatal[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previousFatal[sizeof kFatal / sizeof kFatal[0]];

// Restores the terminal, then hands the signal to the handler that was there
// before (the default action, or a sanitizer's report).
void OnFatal(int sig) {
  if (g_restore) g_restore();
  g_restore = nullptr;
  for (size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i)
    if (kFatal[i] == sig) sigaction(sig, &g_previousFatal[i], nullptr);
  raise(sig);
}

void Handle(int sig, void (*handler)(int), struct sigaction* previous = nullptr) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read wakes up to act on it
  sigaction(sig, &action, previous);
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
      timegm(&normal);  // fills in the day of the week and of the year
      t.tm_wday = normal.tm_wday;
      t.tm_yday = normal.tm_yday;
      return t;
    }
  }
  std::time_t now = std::time(nullptr);
  std::tm t = {};
  localtime_r(&now, &t);
  return t;
}

std::string ProgramPath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer)) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

BreakRoutine SetBreakVector(BreakRoutine routine) {
  BreakRoutine previous = g_break;
  g_break = routine;
  return previous;
}

BreakRoutine GetBreakVector() { return g_break; }

bool StandardErrorOnScreen() {
  return &detail::Active() != &detail::HeadlessBackend() && detail::TtyDrawsOn(STDERR_FILENO);
}

void SetTerminateRoutine(TerminateRoutine routine) { g_terminate = routine; }

int TerminateStatus() { return g_terminateStatus; }

namespace detail {

void ServiceSignals() {
  if (g_terminateSignal) {
    g_terminateSignal = 0;
    Terminate(1);
  }
  if (g_interruptSignal) {
    g_interruptSignal = 0;
    if (g_break) g_break();
  }
}

void InstallSignalHandlers(void (*restore)()) {
  Handle(SIGTERM, OnTerminate);
  Handle(SIGHUP, OnTerminate);
  Handle(SIGINT, OnInterrupt);
  if (restore) {
    bool installed = g_restore != nullptr;
    g_restore = restore;
    if (!installed)
      for (size_t i = 0; i < sizeof kFatal / sizeof kFatal[0]; ++i) Handle(kFatal[i], OnFatal, &g_previousFatal[i]);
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
