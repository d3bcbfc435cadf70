// The screens outside any return: preparer setup (PREP), printer setup
// (PRSU, PRSU2), screen colour setup (COLOR) and the order blank (ORDER,
// ORD2). Their field tables, named by the table of screens, and handlers.
#pragma once
#include <array>
#include <cstdint>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_PREP.size()> g_fields_PREP;
extern std::array<FieldEntry, kScreenMarks_COLOR.size()> g_fields_COLOR;
extern std::array<FieldEntry, kScreenMarks_PRSU.size()> g_fields_PRSU;
extern std::array<FieldEntry, kScreenMarks_PRSU2.size()> g_fields_PRSU2;
extern std::array<FieldEntry, kScreenMarks_ORDER.size()> g_fields_ORDER;
extern std::array<FieldEntry, kScreenMarks_ORD2.size()> g_fields_ORD2;

// Screen handlers, called with mode 0 by the shell; each runs its screen
// until the user leaves it and returns 1.
int PreparerSetup(int mode);       // PREP
int PrinterSetup(int mode);        // PRSU
int PrinterSetupCodes(int mode);   // PRSU2
int ColourSetup(int mode);         // COLOR

// The common field loop of the printer and colour setup: the screen with
// this five-character ID, driven through `fields` (modes 0 load, 4 check,
// 9 store, 20 show, 21 edit). With the printer flag F2 picks a printer type.
// The options file is written when something changed.
int SetupLoop(int printerFlag, const char* screenId, int (*fields)(int mode));
int PrinterSetupFields(int mode);
int ColourSetupFields(int mode);
// The shell's handling of a key that leaves or may leave the screen (page
// keys, Back, manual, subject index, menu): 1 moved, 0 stay, 2 not such a
// key. The shell installs it at start-up; SetupNavigationKey calls it.
void SetSetupNavigation(int (*navigation)(uint16_t key));
int SetupNavigationKey(uint16_t key);
// Set by a field handler's mode 21 when it changed something without typing.
extern bool g_setupChanged;
// Copies printer type `type` of the printer table into the options record.
void ChoosePrinterType(int type);

// The order blank's record screen handler (modes 0, 3, 4, 9) on "TMISC.DAT".
int OrderBlankHandler(int mode);
