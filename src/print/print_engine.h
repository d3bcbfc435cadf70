// The print engine's entry points: a print run over a print list, the
// manual printout, and the print menu's commands.
#pragma once
#include "print/print_forms.h"

enum PrintMode : int {
  kPrintNormal = 0,    // graphic Form 1040 where the printer can, else plain text pages
  kPrintGraphic = 1,
  kPrintText = 2,
  kPrintDataOnly = 3,  // only the data, onto the official form in the printer
  kPrintFileable = 4,
};

// Prints the forms of `list` for the instance letter (a space: all
// instances) in `mode`, asking for the destination; redraws the screen.
void PrintRun(PrintList list, int mode, char instance);

// Prints the manual file "QFIL95.MAN" with page headings and footers.
void PrintManual();

// The print menu's commands and F4. `screenId` and `screenType` describe
// the current screen; each returns 1 when a run was made (the screen's
// record was used for printing and must be read again), else 0.
int PrintCurrentForm(const char* screenId, char screenType, bool returnSelected, char instance);
int PrintFullReturn(bool returnSelected);
int PrintGraphic1040(bool returnSelected);
int PrintFileable1040(bool returnSelected);
int PrintIrs1040(bool returnSelected);
