// The complete calculation screen "CALC" after the calculation: the outcome
// below the list of diagnostics (the total tax and the refund or the amount
// owed), a highlight the user moves over the diagnostics, and the screen on
// which each diagnostic is mended.
#pragma once
#include <cstdint>

// Index in the table of screens of the screen where the diagnostic `code` is
// mended, or -1 when no form screen mends it.
int DiagnosticScreenIndex(int code);

// The answers of CalcScreenKey.
enum CalcScreenAnswer : int {
  kCalcKeyNotMine = 0,   // not a key of the list: the usual keys of the screen
  kCalcKeyHandled = 1,   // the highlight moved, or Enter on a diagnostic no screen mends
  kCalcKeyOpen = 2,      // Enter on a diagnostic: *screen is where it is mended
};

// A key on the calculation screen after RunCalculationScreen: Up and Down,
// Tab and Shift-Tab move the highlight over the listed diagnostics (round
// the ends); Enter picks the highlighted one. A click on a diagnostic
// (kKeyFieldClick from CalcScreenClick) highlights it, and a click on the
// highlighted one picks it. With nothing listed every key is
// kCalcKeyNotMine.
int CalcScreenKey(uint16_t key, int* screen);

// The click routine of the calculation screen, offered the clicks that the
// legend and the menu bar do not take: kKeyFieldClick for a click on a
// listed diagnostic, 0 (ignored) elsewhere.
uint16_t CalcScreenClick(int row, int column);

// Whether the last calculation listed any diagnostic (the arrows then act).
bool CalcScreenHasList();
