// The field tables and handlers of Schedules D and E, named by the table of
// screens. Each table is declared in reading order and joined with its
// screen's field marks at compile time (screens/field_decl.h).
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

// Schedule D: short-term part "D010" (screens DS, DS2), long-term part
// "D020" (DL, DL2), summary "D030" (DSUM), carryover worksheet "D060" (DW).
extern std::array<FieldEntry, kScreenMarks_DS.size()> g_fields_DS;
extern std::array<FieldEntry, kScreenMarks_DL.size()> g_fields_DL;
extern std::array<FieldEntry, kScreenMarks_DSUM.size()> g_fields_DSUM;
extern std::array<FieldEntry, kScreenMarks_DS2.size()> g_fields_DS2;
extern std::array<FieldEntry, kScreenMarks_DL2.size()> g_fields_DL2;
extern std::array<FieldEntry, kScreenMarks_DW.size()> g_fields_DW;
// Mode 0 sets the erase text and, on the first two Schedule D entries of a
// run, the pending-law note; mode 3 computes the record and posts it to the
// summary. Every mode returns 1.
int ScheduleDShortHandler(int mode);
int ScheduleDLongHandler(int mode);
int ScheduleDSummaryHandler(int mode);
int ScheduleDCarryoverHandler(int mode);

// Schedule E: one rental or royalty property per letter "E010" (ER), Part I
// totals "E020" (ET), partnerships "E030" (EP), estates and trusts "E040"
// (EE), REMICs and the summary "E050" (ES).
extern std::array<FieldEntry, kScreenMarks_ER.size()> g_fields_ER;
extern std::array<FieldEntry, kScreenMarks_ET.size()> g_fields_ET;
extern std::array<FieldEntry, kScreenMarks_EP.size()> g_fields_EP;
extern std::array<FieldEntry, kScreenMarks_EE.size()> g_fields_EE;
extern std::array<FieldEntry, kScreenMarks_ES.size()> g_fields_ES;
// The property: the instance protocol first (its result for every mode),
// mode 0 names instances by line 1, mode 2 borrows the line 18 descriptions
// of the other properties of its page, mode 3 computes and posts, mode 5
// gives the borrowed descriptions back.
int ScheduleEPropertyHandler(int mode);
// Mode 3 computes and posts; the partnership handler also checks the P/S
// letter in mode 4 (check code 1). Every mode returns 1.
int ScheduleETotalsHandler(int mode);
int ScheduleEPartnershipHandler(int mode);
int ScheduleEEstateHandler(int mode);
int ScheduleESummaryHandler(int mode);
