// The complete calculation: computes every form of the open return in one
// fixed order (each form after the forms whose summary fields it reads),
// writes the records it changed, collects the diagnostics the forms raise,
// stores them in the record "CALC" and clears the calculation status. The
// order is one table of steps; a form joins it through its row in the table
// of screens, whose handler the step reaches by the screen's ID. A step whose
// screen has no handler yet is passed over.
#pragma once

#include "screens/screen_table.h"

// Runs the calculation; returns the number of diagnostics collected (at most
// 20; the record "CALC" holds them in the order raised).
int CompleteCalculation();

// The steps' helpers, on the screen's record descriptor (the key is padded
// to six characters; its sixth character is the instance letter):
// LoadForCalc makes the screen record current, reads it and, when it was
// found, takes the saved copies (returns 1 when found).
int LoadForCalc(const char* key);
// Marks the record modified when it was found and differs from the saved
// copies, then writes it (PutRec with `force`).
void SaveAfterCalc(int force);
void CalcSingle(const char* key, ScreenHandler handler, int force);
// Taxpayer/spouse forms: the key's sixth character and text position 0 are
// "T" (person 0) or "S" (person 1).
void CalcPerson(const char* key, int person, ScreenHandler handler, int force);
// Lettered forms: mode 11, mode 12 with each instance loaded, mode 13.
void CalcAllInstances(const char* key, ScreenHandler handler);

// For the loader of a return: a return that has never been through a
// complete calculation (taxpayer text 415 not "1") needs one (text 412 "C").
void MarkUncalculatedReturn();

// Record traffic of the last CompleteCalculation: GetRec calls it made and
// records it wrote (those of the handlers themselves not counted).
struct CalcTraffic {
  int reads = 0;
  int writes = 0;
};
CalcTraffic LastCalcTraffic();
