// The fatal I/O report: help window of five lines at row 15, the error box
// with "File I/O error " and the message, then the exit routine with -1
// (exit status 1), which closes the open files and restores the screen.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "storage/block_file.h"
#include "storage/io_error.h"
#include "ui/windows.h"

namespace {

IoErrorHook g_hook = nullptr;
bool g_reporting = false;

const char* const kExplanation[] = {
    "In order to prevent incorrect results, data is thoroughly verified with",
    "checksums and other consistency tests.  File I/O has failed one of these",
    "checks.  This can be caused by power loss and other hardware failures.",
    "Even though some tax returns may still be accessible, it is recommended",
    "that any new returns be entered on a fresh installation of the program.",
    nullptr,
};

}  // namespace

IoErrorHook SetIoErrorHook(IoErrorHook hook) {
  IoErrorHook previous = g_hook;
  g_hook = hook;
  return previous;
}

void IoError(const char* format, ...) {
  // Nothing of a save that failed reaches the file.
  blkAbandon();
  // The whole text fits an 80-column error box; names are at most 12 characters.
  char text[96];
  int used = std::snprintf(text, sizeof text, "File I/O error ");
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + used, sizeof text - used, format, args);
  va_end(args);
  if (g_hook != nullptr) g_hook(text);
  // A file error while the report itself is ending the program: just end.
  if (g_reporting) std::exit(1);
  struct Reporting {
    Reporting() { g_reporting = true; }
    ~Reporting() { g_reporting = false; }  // reached only when a test unwinds
  } reporting;
  HelpWindow(kExplanation, 15);
  ErrorBox(text);
  CloseHelpWindow();
  ExitThroughShell(-1);
}
