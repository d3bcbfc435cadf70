// What the shell calls of the two helps: the manual viewer (F1 and the
// menu), the subject index (F8 and the menu), the field request the index
// leaves for the record screen, and the start-up installation that ties the
// index to the shell's state.
#pragma once
#include <cstdint>

struct ScreenEntry;

// The shell's state that the subject index reads and changes.
struct HelpShell {
  int16_t* screenIndex;         // the current screen index
  const ScreenEntry* screens;   // the table of screens
  int screenCount;
};

// Installs the shell's state. Call once at start-up.
void InstallHelp(const HelpShell& shell);

// Pages through "QFIL95.MAN" until ESC; always 0. A missing manual shows
// the error box and the viewer does not open.
int ViewManual();
// The permuted subject index: 1 when the user chose an entry with Enter
// (the current screen and the field request are then set), 0 after ESC.
int SubjectIndex();
// The field request left by the subject index when it was made for the
// screen with table index `screen`, else 0; the request is gone either way,
// so a screen it was not made for never starts on its field.
int TakeFieldRequest(int screen);
