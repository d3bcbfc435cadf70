// The headless backend: a scripted user for tests.
//
// Script syntax: plain characters are typed as themselves; names in angle
// brackets are keys: <Enter> <Esc> <Tab> <S-Tab> <BS> <C-BS> <F1>..<F10>
// <Home> <End> <PgUp> <PgDn> <Ins> <Del> <Up> <Down> <Left> <Right>
// <C-Left> <C-Right> <C-Home> <C-End> <C-PgUp> <C-PgDn> <C-C>, <A-x> for an
// Alt-letter or Alt-digit, <click:COL,ROW> for a left click on a text cell,
// <lt> for a literal "<", and <dump> to append the current screen to the
// dump file. White space between tokens is typed too, so scripts spell a
// blank as a space.
//
// When the script runs out while the program waits for a key, the backend
// dumps the screen and ends the process with status 124 (real program), or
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
// "cursor COLUMN ROW SHAPE" (shape in hex), then a line "----".
std::string DumpText();

}  // namespace plat::headless
