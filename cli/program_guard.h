// qf95 runs the program's own code without a terminal and without a user.
// The guard sets that up once at start: the headless screen (so that the
// code that draws, such as the diagnostics of the calculation, never
// touches the terminal), the return-files installation that puts the
// taxpayer screen into the table of screens, and the ends of every path
// that would wait for the user. A fatal storage error, a wait for a key or
// the program's exit routine print the error on standard error and end qf95
// with status 1, dropping the save under way; so a damaged return never
// hangs qf95 and a failed save never reaches the file.
#pragma once
#include <string>

void InstallProgramGuard();
