// Choosing and running the backend that stands in for the display, keyboard
// and mouse hardware.
//
// - tty: a real terminal through ncursesw. The cell array is drawn whenever
//   the program waits for input, sending only the cells that changed; code
//   page 437 is shown as Unicode and CGA colours as terminal colours.
// - headless: keys and clicks come from a script; the screen can be read
//   back as text. Selected by QFIL95_SCRIPT (a file holding the script) for
//   the real program, or by StartHeadless() in tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

// Starts the backend named by the environment (headless when QFIL95_SCRIPT
// is set, else tty). Returns false, with a message on stderr, when no
// usable terminal is there.
bool StartBackend();
// Restores the terminal (idempotent; also run at exit and on fatal signals).
void StopBackend();
// Draws the cell array now (normally done when input is awaited).
void Present();

// Reads the screen back: one row as 80 characters (code page 437 bytes,
// character 0 read as a blank).
std::string ScreenRow(int row);
uint8_t ScreenAttr(int column, int row);

}  // namespace plat
