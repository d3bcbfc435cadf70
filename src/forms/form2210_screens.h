// The field tables and the handler of Form 2210's six screens (2210 reasons
// for filing, 2210B last year's tax, 2210C required annual payment, 2210D
// payments, 2210E Section A, 2210F Section B), all editing record "2210A",
// named by the table of screens. Each table is declared in reading order and
// joined with its screen's field marks at compile time.
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_2210.size()> g_fields_2210;
extern std::array<FieldEntry, kScreenMarks_2210B.size()> g_fields_2210B;
extern std::array<FieldEntry, kScreenMarks_2210C.size()> g_fields_2210C;
extern std::array<FieldEntry, kScreenMarks_2210D.size()> g_fields_2210D;
extern std::array<FieldEntry, kScreenMarks_2210E.size()> g_fields_2210E;
extern std::array<FieldEntry, kScreenMarks_2210F.size()> g_fields_2210F;

// Mode 0 sets the erase text "ERASE ALL OF FORM 2210", mode 3 computes the
// whole form and posts the penalty; every mode returns 1.
int Form2210Handler(int mode);
