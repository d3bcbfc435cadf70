// The field tables and handlers of Schedules A and B and of the complete
// calculation screen (CALC), named by the table of screens. Each table is
// declared in reading order and joined with its screen's field marks at
// compile time (screens/field_decl.h).
#pragma once
#include <array>
#include <cstdint>

#include "screens/field_entry.h"

// Schedule A, record "A010 ", screens AM, AT, AI, AC, AO, AW.
extern std::array<FieldEntry, 12> g_fields_AM;
extern std::array<FieldEntry, 8> g_fields_AT;
extern std::array<FieldEntry, 8> g_fields_AI;
extern std::array<FieldEntry, 38> g_fields_AC;
extern std::array<FieldEntry, 21> g_fields_AO;
extern std::array<FieldEntry, 12> g_fields_AW;
// Mode 0 sets the erase text, mode 3 computes, mode 4 checks a contribution's
// kind (check code 1) and AGI limit (check code 2); every mode returns 1.
int ScheduleAHandler(int mode);
// The itemized deductions worksheet (fields 101-110) on the current record,
// from its line 28 total before the limit (field 48): returns line 28 and
// posts the reduction to the summary.
int32_t ItemizedLimit();

// Schedule B, screens BI ("B010 "), BD ("B020 "), BF ("B030 "); mode 3 only.
extern std::array<FieldEntry, 38> g_fields_BI;
extern std::array<FieldEntry, 44> g_fields_BD;
extern std::array<FieldEntry, 3> g_fields_BF;
int ScheduleBInterestHandler(int mode);
int ScheduleBDividendHandler(int mode);
int ScheduleBForeignHandler(int mode);

// The complete calculation screen: no fields; its handler is never called
// with modes (it only marks the screen as built). RunCalculationScreen is what
// the shell runs for the screen of type "C" once it is painted: the complete
// calculation, whose diagnostics appear on rows 3 to 22 as they are raised.
extern std::array<FieldEntry, 0> g_fields_CALC;
int CalcScreenHandler(int mode);
void RunCalculationScreen();
