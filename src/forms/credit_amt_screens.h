// The field tables and handlers of Schedule R (RQ, RC, RW, record "R010 "),
// Form 2441 (2441 to 2441E, record "2441A"), Form 6251 (6251 to 6251C,
// record "6251A") and Form 8615 (8615 to 8615C, record "8615A"), named by
// the table of screens. Each table is declared in reading order and joined
// with its screen's field marks at compile time (screens/field_decl.h).
#pragma once
#include <array>
#include <cstdint>

#include "screen_definitions.h"
#include "screens/field_entry.h"

// Schedule R: mode 0 sets the erase text, mode 3 computes the credit; every
// mode returns 1.
extern std::array<FieldEntry, kScreenMarks_RQ.size()> g_fields_RQ;
extern std::array<FieldEntry, kScreenMarks_RC.size()> g_fields_RC;
extern std::array<FieldEntry, kScreenMarks_RW.size()> g_fields_RW;
int ScheduleRHandler(int mode);
// The credit for the elderly or the disabled of the current record, with its
// credit limit worksheet; posts it to summary field 80.
void ComputeElderlyCredit();

// Form 2441: mode 0 sets the erase text, mode 3 computes; every mode returns 1.
extern std::array<FieldEntry, kScreenMarks_2441.size()> g_fields_2441;
extern std::array<FieldEntry, kScreenMarks_2441B.size()> g_fields_2441B;
extern std::array<FieldEntry, kScreenMarks_2441C.size()> g_fields_2441C;
extern std::array<FieldEntry, kScreenMarks_2441D.size()> g_fields_2441D;
extern std::array<FieldEntry, kScreenMarks_2441E.size()> g_fields_2441E;
int Form2441Handler(int mode);
// The dependent care benefits exclusion and the child and dependent care
// credit of the current record with its limit worksheet; posts the taxable
// benefits (summary 102) and the credit (summary 96).
void ComputeCareCredit();
// The credit's whole percentage for an adjusted gross income: 30 up to
// 10,000, one less for each further 2,000 or part of it, 20 from 28,001 on;
// 0 when the income is not above 0.
int32_t CarePercentage(int32_t agi);

// Form 6251: mode 0 sets the erase text, mode 3 computes; every mode returns 1.
extern std::array<FieldEntry, kScreenMarks_6251.size()> g_fields_6251;
extern std::array<FieldEntry, kScreenMarks_6251B.size()> g_fields_6251B;
extern std::array<FieldEntry, kScreenMarks_6251C.size()> g_fields_6251C;
int Form6251Handler(int mode);
// The alternative minimum tax of the current record; posts summary 103-106
// and the Form 6251 presence bit.
void ComputeMinimumTax();

// Form 8615: mode 0 sets the erase text, mode 3 computes, mode 4 refuses a
// parent's filing status (check code 1) outside 1 to 5; every mode returns 1.
extern std::array<FieldEntry, kScreenMarks_8615.size()> g_fields_8615;
extern std::array<FieldEntry, kScreenMarks_8615B.size()> g_fields_8615B;
extern std::array<FieldEntry, kScreenMarks_8615C.size()> g_fields_8615C;
int Form8615Handler(int mode);
// The tax of a child under 14 at the parent's rate (the current record);
// posts it to summary field 107.
void ComputeKiddieTax();
