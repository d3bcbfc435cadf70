// The field tables and handlers of Forms 2106, 2119, 3903, 4562 and 8606,
// named by the table of screens. Each table is declared in reading order and
// joined with its screen's field marks at compile time (screens/field_decl.h).
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

// Form 2106, record "2106A" with "T" or "S": Part I, the reimbursements and
// result, vehicle information, vehicle expenses, vehicle depreciation.
extern std::array<FieldEntry, kScreenMarks_2106.size()> g_fields_2106;
extern std::array<FieldEntry, kScreenMarks_2106B.size()> g_fields_2106B;
extern std::array<FieldEntry, kScreenMarks_2106C.size()> g_fields_2106C;
extern std::array<FieldEntry, kScreenMarks_2106D.size()> g_fields_2106D;
extern std::array<FieldEntry, kScreenMarks_2106E.size()> g_fields_2106E;
// The taxpayer/spouse instance protocol; mode 0 sets the erase text, mode 3
// computes and posts the expenses to Form 1040 line 30 or Schedule A and the
// excess reimbursement to the wages.
int Form2106Handler(int mode);

// Form 2119, record "2119A": Parts I-II, III, IV. Mode 0 sets the erase
// text; mode 3 computes and posts the taxable gain for Schedule D.
extern std::array<FieldEntry, kScreenMarks_2119.size()> g_fields_2119;
extern std::array<FieldEntry, kScreenMarks_2119B.size()> g_fields_2119B;
extern std::array<FieldEntry, kScreenMarks_2119C.size()> g_fields_2119C;
int Form2119Handler(int mode);

// Form 3903, record "3903A". Mode 0 sets the erase text; mode 3 computes and
// posts the deduction (line 24) and the excess reimbursement (line 7).
extern std::array<FieldEntry, kScreenMarks_3903.size()> g_fields_3903;
int Form3903Handler(int mode);

// Form 4562 with the letters A-Z: the front "4562A" (screens 4562, 4562B,
// 4562C), the listed property "4562B" (4562D), the vehicles and amortization
// "4562C" (4562E, 4562F). Writing the listed property page carries its
// totals to the front of the same letter (mode 8).
extern std::array<FieldEntry, kScreenMarks_4562.size()> g_fields_4562;
extern std::array<FieldEntry, kScreenMarks_4562B.size()> g_fields_4562B;
extern std::array<FieldEntry, kScreenMarks_4562C.size()> g_fields_4562C;
extern std::array<FieldEntry, kScreenMarks_4562D.size()> g_fields_4562D;
extern std::array<FieldEntry, kScreenMarks_4562E.size()> g_fields_4562E;
extern std::array<FieldEntry, kScreenMarks_4562F.size()> g_fields_4562F;
int Form4562FrontHandler(int mode);
int Form4562ListedHandler(int mode);
int Form4562VehicleHandler(int mode);

// Form 8606, record "8606A" with "T" or "S": the instance protocol; mode 0
// sets the erase text; mode 3 computes the basis and the taxable IRA
// distributions and posts them with the presence bit of the person.
extern std::array<FieldEntry, kScreenMarks_8606.size()> g_fields_8606;
int Form8606Handler(int mode);
