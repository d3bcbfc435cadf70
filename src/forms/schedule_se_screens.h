// The field tables and handlers of Schedule SE (screens SE, ST, SO, record
// "S010") and Form 4137 (screen 4137, record "4137A"), the taxpayer/spouse
// forms of self-employment tax and tax on unreported tips, named by the
// table of screens. Each table is joined with its screen's field marks at
// compile time (screens/field_decl.h).
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_SE.size()> g_fields_SE;
extern std::array<FieldEntry, kScreenMarks_ST.size()> g_fields_ST;
extern std::array<FieldEntry, kScreenMarks_SO.size()> g_fields_SO;
extern std::array<FieldEntry, kScreenMarks_4137.size()> g_fields_4137;

// Schedule SE of the person in text position 0 ("T" or "S"): the instance
// protocol first, mode 0 sets the erase text, mode 3 computes the tax and
// posts it to the summary.
int ScheduleSEHandler(int mode);
// Form 4137 of the person in text position 0: the instance protocol first,
// mode 3 computes the tips taxes and posts them to the summary.
int Form4137Handler(int mode);
