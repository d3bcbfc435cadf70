// The rest of the machine: DOS version, clock, the program file's path, the
// Ctrl-Break vector, and orderly termination on signals.
#pragma once
#include <ctime>
#include <string>

namespace plat {

// DOS function 30h. The platform reports 6.22: mouse and self-check apply.
void DosVersion(int* major, int* minor);

// Local date and time. QFIL95_CLOCK="YYYY-MM-DD HH:MM" fixes it (tests).
std::tm LocalTime();

// The file the running program was started from (not argv[0], which may be a
// bare name found through PATH).
std::string ProgramPath();

// Interrupt 1Bh: the routine called on Ctrl-Break. Ctrl-C typed in the
// terminal and SIGINT both count as a break while a routine is installed;
// with none installed Ctrl-C is an ordinary key (character 3) and SIGINT is
// ignored. The routine runs from the input poll, never inside a signal
// handler: a loop that must be breakable calls BiosKeyWaiting now and then.
// Returns the previous routine.
using BreakRoutine = void (*)();
BreakRoutine SetBreakVector(BreakRoutine routine);
BreakRoutine GetBreakVector();

// True when what the program writes on standard error appears on the screen
// it draws (the terminal the backend draws on), as it would on the original
// machine's console; false for the headless backend, a file or a pipe.
bool StandardErrorOnScreen();

// Called (from the input poll) when SIGTERM or SIGHUP arrives, so that the
// program can close its files and end in order. Without one the process
// restores the terminal and exits with status 1.
using TerminateRoutine = void (*)();
void SetTerminateRoutine(TerminateRoutine routine);

// Why the process is being ended, for the terminate routine to pass to
// exit(): 0 while running normally, 1 after SIGTERM or SIGHUP, 124 when the
// headless script ran out while a key was awaited. The routine should end
// the process; if it returns, the backend is stopped and the process exits
// with this status.
int TerminateStatus();

}  // namespace plat
