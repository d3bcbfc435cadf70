// What the shell calls of the return files: the return-file list shown when
// a screen of the return is reached without a selected return, the "Copy
// Return" and "Delete Return" menu commands, the write-back of the taxpayer
// record after a record was saved, and the start-up installation that ties
// these routines to the shell's state.
#pragma once
#include <cstdint>

// The shell's state that the return files read and change.
struct ReturnFilesShell {
  int32_t* returnSelected;  // the selected-return indicator
  int16_t* screenIndex;     // the current screen index
  // Finds a screen by its ID (remembered page first) and makes it current
  // through *index; 1 when found.
  int (*gotoScreen)(const char* id, int16_t* index);
};

// Installs the shell's state, the header line on row 2 of every screen, the
// instance list of the instance prompt, and the taxpayer screen's field
// table and handler in the table of screens. Call once at start-up.
void InstallReturnFiles(const ReturnFilesShell& shell);

// The return-file list: 1 when a return was selected (opened, its taxpayer
// record read; a new return makes "TPI" the current screen), 0 after ESC.
int RetList();
// Menu commands (menu action signature): copy or delete the selected return,
// then show the screen `screenId` (e.g. "TPI"). Nonzero when the shell must
// leave the current screen.
int CopyRet(const char* screenId);
int DelRet(const char* screenId);
// Writes the taxpayer record back when its summary amounts (10-309) or its
// status characters (412-511) changed since it was last read or written.
void SyncTpr();
