// The field tables and handlers of Schedule C (screens CN, CI, CD, CC, CV,
// CO, record "C010 "), Schedule F (FN, FI, FE, FT, FA, record "F010 ") and
// Form 8829 (8829, 8829B, 8829C, 8829D, record "8829A"), named by the table
// of screens. All three have lettered instances; a Form 8829 belongs to the
// Schedule C of its letter. Each table is declared in reading order and
// joined with its screen's field marks at compile time.
#pragma once
#include <array>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_CN.size()> g_fields_CN;
extern std::array<FieldEntry, kScreenMarks_CI.size()> g_fields_CI;
extern std::array<FieldEntry, kScreenMarks_CD.size()> g_fields_CD;
extern std::array<FieldEntry, kScreenMarks_CC.size()> g_fields_CC;
extern std::array<FieldEntry, kScreenMarks_CV.size()> g_fields_CV;
extern std::array<FieldEntry, kScreenMarks_CO.size()> g_fields_CO;

extern std::array<FieldEntry, kScreenMarks_FN.size()> g_fields_FN;
extern std::array<FieldEntry, kScreenMarks_FI.size()> g_fields_FI;
extern std::array<FieldEntry, kScreenMarks_FE.size()> g_fields_FE;
extern std::array<FieldEntry, kScreenMarks_FT.size()> g_fields_FT;
extern std::array<FieldEntry, kScreenMarks_FA.size()> g_fields_FA;

extern std::array<FieldEntry, kScreenMarks_8829.size()> g_fields_8829;
extern std::array<FieldEntry, kScreenMarks_8829B.size()> g_fields_8829B;
extern std::array<FieldEntry, kScreenMarks_8829C.size()> g_fields_8829C;
extern std::array<FieldEntry, kScreenMarks_8829D.size()> g_fields_8829D;

// Schedule C: the instance protocol first; mode 0 names instances by the
// business name, 2 takes line 30 from the Form 8829 of the same letter, 3
// takes back the business's last contribution to the per-owner sums,
// computes and adds the new one, 10 takes the contribution back before the
// record is erased. Complete calculation: 11 clears summary fields 130-139,
// 12 links, computes, posts and writes the loaded instance.
int ScheduleCHandler(int mode);
// Schedule F: the same protocol with summary fields 140-143; mode 12
// computes and posts without writing the record.
int ScheduleFHandler(int mode);
// Form 8829: mode 2 copies the business name, owner and line 29 from the
// Schedule C of the same letter, 3 computes; mode 12 links, computes and
// writes the loaded instance.
int Form8829Handler(int mode);
