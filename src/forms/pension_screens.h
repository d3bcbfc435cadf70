// The field tables and handlers of the retirement worksheets named by the
// table of screens: pensions and annuities (WP, WP2, record "W040"), taxable
// social security benefits (WS, "W050") and the IRA deduction (WI, WI1, WI2,
// WI2N, "W060"). Each handler computes in mode 3 and posts its results to
// the return summary; every other mode returns 1.
#pragma once
#include <array>
#include <cstdint>

#include "screen_definitions.h"
#include "screens/field_entry.h"

extern std::array<FieldEntry, kScreenMarks_WP.size()> g_fields_WP;
extern std::array<FieldEntry, kScreenMarks_WP2.size()> g_fields_WP2;
extern std::array<FieldEntry, kScreenMarks_WS.size()> g_fields_WS;
extern std::array<FieldEntry, kScreenMarks_WI.size()> g_fields_WI;
extern std::array<FieldEntry, kScreenMarks_WI1.size()> g_fields_WI1;
extern std::array<FieldEntry, kScreenMarks_WI2.size()> g_fields_WI2;
extern std::array<FieldEntry, kScreenMarks_WI2N.size()> g_fields_WI2N;

int PensionHandler(int mode);
int SocialSecurityHandler(int mode);
int IraHandler(int mode);

// Months of expected payments by the age at the annuity starting date
// (simplified general rule table; 0 for an age of 0).
int32_t PensionMonthsByAge(int32_t age);
// x rounded up to a multiple of u (u > 0; exact for positive x).
int32_t RoundUpTo(int32_t x, int32_t u);
