// Starting the tty backend on given streams, for tests and benchmarks that
// run it on a pty or a pipe instead of the process's terminal.
#pragma once
#include <cstdio>

namespace plat::tty {

// Starts ncurses on in/out with terminal type `term` (nullptr: $TERM) and
// makes the tty backend the active one. `process` marks the process's own
// terminal (xterm meta mode, no freeing at stop). StopBackend() ends it.
bool StartOn(std::FILE* in, std::FILE* out, const char* term, bool process);

}  // namespace plat::tty
