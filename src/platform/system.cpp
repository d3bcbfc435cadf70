// Signals, the program's path and where standard error goes on a POSIX
// system. Signal handlers only record what arrived; the input poll acts on it
// (ServiceSignals), outside any handler.
#include "platform/system.h"

#include <signal.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/backend_impl.h"

namespace plat {

namespace {

volatile sig_atomic_t g_terminateSignal = 0;
volatile sig_atomic_t g_interruptSignal = 0;
void (*g_restore)() = nullptr;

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

std::string ProgramPath() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer)) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

bool StandardErrorOnScreen() {
  return &detail::Active() != &detail::HeadlessBackend() && detail::TtyDrawsOn(STDERR_FILENO);
}

namespace detail {

void ServiceSignals() {
  if (g_terminateSignal) {
    g_terminateSignal = 0;
    Terminate(1);
  }
  if (g_interruptSignal) {
    g_interruptSignal = 0;
    if (BreakRoutine routine = GetBreakVector()) routine();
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

void ResetSignals() {
  g_terminateSignal = 0;
  g_interruptSignal = 0;
}

}  // namespace detail

}  // namespace plat
