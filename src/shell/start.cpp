// Start-up in its fixed order and the orderly end of the program.
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shell/shell_state.h"
#include "ui/terminal.h"
#include "ui/windows.h"
#include "screens/screen_table.h"
#include "utility/manual.h"
#include "utility/return_files.h"
#include "utility/setup_screens.h"

namespace {

uint16_t g_savedCursorShape = 0;
bool g_screenStarted = false;
// How far an end of the program has come: a fatal error while the files
// are closed ends through here again and still waits; a hang-up or a
// termination during the wait ends at once, since no key will come.
enum class Ending { kNo, kClosing, kWaiting };
Ending g_ending = Ending::kNo;

constexpr const char* kWaitText = "Press any key to continue ...";

// The text of the wait at exit: on the message row, where the console shows
// standard error, and on standard error itself when that is not the screen.
void ShowWaitText() {
  GotoXY(0, 23);
  ClearToEndOfLine();
  SetColour(kSlotNormal);
  PutString(kWaitText);
  plat::Present();
  if (!plat::StandardErrorOnScreen()) {
    std::fputs(kWaitText, stderr);
    std::fflush(stderr);
  }
}

void ExitRoutine(int code) { ExitProgram(code); }

// SIGTERM or SIGHUP (or the end of a test script): end in order.
void Terminate() { ExitProgram(-plat::TerminateStatus()); }

}  // namespace

void ExitProgram(int code) {
  Ending before = g_ending;
  if (before == Ending::kNo) {
    g_ending = Ending::kClosing;
    CloseOpenFiles();
    g_echo = false;
  }
  if (g_screenStarted && before != Ending::kWaiting) {
    g_ending = Ending::kWaiting;
    GotoXY(0, 23);
    SetCursorShape(g_savedCursorShape);
    if (g_waitAtExit) {
      ShowWaitText();
      plat::BiosReadKey();
    }
    plat::Present();
  }
  if (code == 0) {
    g_ending = Ending::kNo;
    return;
  }
  plat::StopBackend();
  std::exit(code > 0 ? 0 : -code);
}

int ShellMain(int argc, char** argv) {
  int major = 0, minor = 0;
  DosVersion(&major, &minor);
  if (major >= 3) {
    std::string path = plat::ProgramPath();
    if (!SelfCheck(path.c_str())) {
      std::fprintf(stderr,
                   "Failure in checksum of \"%s\".\nEither there has been an error in duplication or a "
                   "virus is present.\nYou should check your system for viruses and proceed with "
                   "caution.\n",
                   path.c_str());
      return 2;
    }
  }
  if (ParseCommandLine(argc, argv, major)) return 0;
  if (!plat::StartBackend()) return 1;
  SetExitRoutine(ExitRoutine);
  SetLegendBackTest([] { return g_returnSelected != 0 && BackHistoryFull(); });
  plat::SetTerminateRoutine(Terminate);
  InitScreen();
  g_screenStarted = true;
  InitMouse();
  DisplayOptions options;
  LoadStartupOptions(&options);
  ApplyDisplayOptions(options);
  g_savedCursorShape = GetCursorShape();
  SetCursorShape(0);
  MakeDateTime();
  OpenStartupFiles();
  g_screenIndex = 0;
  g_returnSelected = 0;
  g_instanceLetter = ' ';
  InstallMenu();
  InstallReturnFiles({&g_returnSelected, &g_screenIndex, GotoScreenById});
  SetSetupNavigation(NavigationKey);
  InstallHelp({&g_screenIndex, g_screens, kScreenCount});
  for (;;) {
    if (g_exitFlag) ExitScreen(kModeSave);
    RunScreen();
  }
}
