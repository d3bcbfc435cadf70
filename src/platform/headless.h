// The headless backend: a scripted user for tests.
//
// Script syntax: plain characters are typed as themselves; names in angle
// brackets are keys: <Enter> <Esc> <Tab> <S-Tab> <BS> <C-BS> <F1>..<F10>
// <Home> <End> <PgUp> <PgDn> <Ins> <Del> <Up> <Down> <Left> <Right>
// <C-Left> <C-Right> <C-Home> <C-End> <C-PgUp> <C-PgDn> <C-C>, <A-x> for an
// Alt-letter or Alt-digit, <click:COL,ROW> for a left click on a text cell,
// <lt> for a literal "<", and <dump> to append the current screen to the
// dump file. White space between tokens is typed too, so scripts spell a
// blank as a space; line breaks (CR, LF) are not typed, so a script may be
// split over lines. Names are case-insensitive; <C-x> with a letter x is the
// Ctrl-letter (<C-C> is character 3, a break while a break routine is
// installed), <Space> and <C-Enter> exist too.
//
// Keys are typed when the program waits: in BiosReadKey, or in a key check
// that follows a mouse poll (the wait loop of the terminal layer). A key
// check on its own (a keyboard flush, a busy loop) sees no scripted key,
// except <C-C> as a break, until 100000 such checks in a row show that the
// program is spinning on the check to wait. A click is taken by the next mouse poll; a key
// read that meets a click skips it.
//
// The real program runs headless when QFIL95_SCRIPT names a script file;
// dumps are appended to the file QFIL95_DUMP names, or written to standard
// error when it is unset.
//
// When the script runs out while the program waits for a key, the backend
// dumps the screen and ends the process with status 124 (real program:
// through the terminate routine when one is set, see TerminateStatus), or
// calls the exhausted routine (tests in-process).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat::headless {

struct Event {
  bool click = false;
  uint16_t key = 0;       // BIOS code when !click
  int column = 0, row = 0;
  bool dump = false;      // <dump>: neither key nor click
};

// Parses a script; an unknown name in brackets returns false with a reason.
bool ParseScript(const std::string& script, std::vector<Event>* events, std::string* error);

// In-process use (unit tests): start the headless backend with an empty
// screen and script; Feed appends events. `exhausted` is called when a key
// is needed and none is left; it must not return (tests throw from it).
void Start(std::function<void()> exhausted);
void Feed(const std::string& script);
bool ScriptDone();

// The whole screen as 25 lines of 80 characters, with the cursor position.
std::vector<std::string> Screen();
// The dump format: 25 lines of 80 raw code-page-437 bytes (character 0 as a
// blank), 25 lines of 160 hex digits (the attribute of each cell), a line
// "cursor COLUMN ROW SHAPE" (shape in hex), then a line "----". Every line
// ends in "\n"; character 10 on the screen is written as a blank so that a
// dump always has 52 lines.
std::string DumpText();

// In-process use: the dumps taken by <dump> since Start, in order.
std::vector<std::string> TakenDumps();

}  // namespace plat::headless
